// Start-up: the splash window and nothing else; it hands over to the main
// window. The program ends when its last window has closed.
#include "ClassicFont.h"
#include "Version.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace {

// Qt's file dialog keeps its history and last folder in the user's settings
// (QtProject.conf) and reads them at the next start. The launcher keeps
// nothing between runs, so those settings are sent below the executable file
// itself, where no folder can be made: nothing is written or read back.
void keepNoSettings()
{
    const QString nowhere = QCoreApplication::applicationFilePath() + QStringLiteral("/settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    keepNoSettings();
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
