// Start-up: the splash window and nothing else; it hands over to the main
// window. The program ends when its last window has closed. In a folder it
// cannot use it says so and ends, before anything is read or started.
#include "ApplicationFolder.h"
#include "ClassicFont.h"
#include "Dialogs.h"
#include "KeyRepeats.h"
#include "Version.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QIcon>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

int main(int argc, char* argv[])
{
#ifdef Q_OS_UNIX
    // Under a file-size limit a write past it would end the program, and the
    // text in the box with it; ignored, the write fails with an error and
    // the save reports it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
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
