// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameStart_p.h"

#include <QProcess>

namespace zorvix {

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
