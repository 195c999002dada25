// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the splash window and nothing else; it hands over to the main
// window. The program ends when its last window has closed. In a folder it
// cannot use it says so and ends, before anything is read or started.
#include "ApplicationFolder.h"
#include "ClassicFont.h"
#include "Dialogs.h"
#include "KeyRepeats.h"
#include "ProcessSetup.h"
#include "Version.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    zorvix::setUpProcess();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName("Zorvix Launch");
    QApplication::setApplicationVersion(zorvix::version::text);
    QApplication::setWindowIcon(QIcon(":/zorvix.ico"));
    zorvix::registerClassicFonts();
    zorvix::watchKeyRepeats(app);

    const zorvix::ApplicationFolder folder = zorvix::findApplicationFolder();
    if (folder.path.isEmpty()) {
        const zorvix::FolderReport report = zorvix::unusableFolderReport(folder);
        zorvix::showError(nullptr, report.title, report.text);
        return 1;
    }
    auto* splash = new zorvix::frmSplash([path = folder.path] { zorvix::showMainWindow(path); });
    splash->show();
    splash->activateWindow();
    return app.exec();
}
