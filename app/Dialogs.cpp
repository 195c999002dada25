// SPDX-License-Identifier: GPL-2.0-or-later
#include "Dialogs.h"

#include "KeyRepeats.h"

#include <QApplication>
#include <QFileDialog>
#include <QSettings>

namespace zorvix {
namespace {

// Qt's file dialog keeps its history in the user's settings (QtProject.conf);
// the launcher keeps nothing between runs, so they go below the executable
// file, where no folder can be made.
void keepNoSettings()
{
    const QString nowhere = QCoreApplication::applicationFilePath() + QStringLiteral("/settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

class RealDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        // Messages carry paths and the system's reasons, which may hold
        // anything; none of it is markup.
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(defaultButton);
        // A key held from before the box came up would repeat into it, where
        // Enter or Space would press its focused button unasked.
        dropKeyRepeats(box);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString openFile(QWidget* parent, const QString& title, const QString& filter, const QString& selected) override
    {
        keepNoSettings();
        return QFileDialog::getOpenFileName(parent, title, selected, filter);
    }
};

RealDialogs real;
Dialogs* installed = &real;

} // namespace

Dialogs& Dialogs::current() { return *installed; }

void Dialogs::install(Dialogs* dialogs) { installed = dialogs ? dialogs : &real; }

void showError(QWidget* parent, const QString& title, const QString& text)
{
    Dialogs::current().message(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    return Dialogs::current().message(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) == QMessageBox::Yes;
}

} // namespace zorvix
