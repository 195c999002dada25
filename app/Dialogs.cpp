// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Dialogs.h"

#include "FileDialog.h"
#include "KeyRepeats.h"

namespace zorvix {
namespace {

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
        return chooseFileToOpen(parent, title, filter, selected);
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
