#include "GameStart.h"

#include "PlatformGame.h"

#include <QFileInfo>
#include <QProcess>

namespace zorvix {

GameCommand gameCommand(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath));
    return {gamePath, commandLine.mid(gamePath.size()).split(u' ', Qt::SkipEmptyParts)};
}

QString windowsArguments(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath + u' '));
    return commandLine.mid(gamePath.size() + 1);
}

bool startGame(const QString& gamePath, const QString& commandLine, QString* error)
{
    QProcess process;
    prepareGameProcess(process, gamePath, commandLine);
    // Quake II finds its data relative to its own folder.
    process.setWorkingDirectory(QFileInfo(gamePath).absolutePath());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

QString launchFailureText(const QString& gamePath, const QString& reason)
{
    return QStringLiteral("Error launching Quake2\n\n%1\n%2").arg(gamePath, reason);
}

} // namespace zorvix
