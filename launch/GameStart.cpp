#include "GameStart.h"

#include "ShowMaximized.h"

#include <QFileInfo>
#include <QProcess>

namespace zorvix {

GameCommand gameCommand(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath));
    return {gamePath, commandLine.mid(gamePath.size()).split(u' ', Qt::SkipEmptyParts)};
}

bool startGame(const GameCommand& command, QString* error)
{
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    // Quake II finds its data relative to its own folder.
    process.setWorkingDirectory(QFileInfo(command.program).absolutePath());
    showMaximized(process);
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace zorvix
