// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FileDialog.h"

#include <QCoreApplication>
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

} // namespace

QString chooseFileToOpen(QWidget* parent, const QString& title, const QString& filter, const QString& selected)
{
    keepNoSettings();
    return QFileDialog::getOpenFileName(parent, title, selected, filter);
}

} // namespace zorvix
