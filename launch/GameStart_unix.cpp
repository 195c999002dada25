// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameStart_p.h"

#include <QProcess>

#include <filesystem>
#include <system_error>

namespace zorvix {

QByteArray executableFolderName()
{
    // Linux's record of the executable, links resolved, whatever the start
    // went through; its bytes as they are, where Qt would give up on a name
    // that is not UTF-8 and answer with nothing.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute())
        return {};
    return QByteArray::fromStdString(executable.parent_path().native());
}

QStringList gameProgramNames()
{
    // Linux ports of Quake II (Yamagi, id's own) install the game without ".exe".
    return {QStringLiteral("quake2.exe"), QStringLiteral("quake2")};
}

// Linux starts a program without a prompt of its own.
GameStart startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder, quintptr)
{
    QProcess process;
    const GameCommand command = gameCommand(gamePath, commandLine);
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(folder);
    if (process.startDetached())
        return {true, {}};
    return {false, process.errorString()};
}

} // namespace zorvix
