#include "PlatformGame.h"

#include "GameStart.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorvix {

QStringList gameProgramNames()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("quake2.exe")};
#else
    // Linux ports of Quake II (Yamagi, id's own) install the game without ".exe".
    return {QStringLiteral("quake2.exe"), QStringLiteral("quake2")};
#endif
}

void prepareGameProcess(QProcess& process, const QString& gamePath, const QString& commandLine)
{
    process.setProgram(gamePath);
#ifdef Q_OS_WIN
    // The Windows game parses its own command line, so it gets the shown text
    // itself; from split words QProcess would build another, escaping quotes.
    process.setNativeArguments(windowsArguments(gamePath, commandLine));
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
#else
    process.setArguments(gameCommand(gamePath, commandLine).arguments);
#endif
}

} // namespace zorvix
