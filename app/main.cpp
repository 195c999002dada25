// Start-up: the splash window and nothing else; it hands over to the main
// window. The program ends when its last window has closed.
#include "ClassicFont.h"
#include "Version.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName("Zorvix Launch");
    QApplication::setApplicationVersion(zorvix::version::text);
    QApplication::setWindowIcon(QIcon(":/zorvix.ico"));
    zorvix::registerClassicFonts();

    auto* splash = new zorvix::frmSplash([] { zorvix::showMainWindow(); });
    splash->show();
    splash->activateWindow();
    return app.exec();
}
