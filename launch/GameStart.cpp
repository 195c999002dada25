// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameStart.h"

#include "GameStart_p.h"

#include <QFileInfo>

namespace zorvix {

// Turns the shown line into a program with separate words or into one raw line, and starts the
// game from its own folder. Both forms cut the program off by the length of gamePath, so a path
// with blanks stays whole, but the line must begin with exactly that path.
GameCommand gameCommand(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath));
    // The rest begins with a blank, which would otherwise give an empty first argument.
    return {gamePath, commandLine.mid(gamePath.size()).split(u' ', Qt::SkipEmptyParts)};
}

QString windowsCommandLine(const QString& gamePath, const QString& commandLine)
{
    Q_ASSERT(commandLine.startsWith(gamePath + u' '));
    const QString program = gamePath.contains(u' ') ? u'"' + gamePath + u'"' : gamePath;
    return program + commandLine.mid(gamePath.size());
}

GameStart startGame(const QString& gamePath, const QString& commandLine, quintptr ownerWindow)
{
    // Quake II finds its data relative to its own folder.
    return startGameProcess(gamePath, commandLine, QFileInfo(gamePath).absolutePath(), ownerWindow);
}

QString launchFailureText(const QString& gamePath, const QString& reason)
{
    return QStringLiteral("Error launching Quake2\n\n%1\n%2").arg(gamePath, reason);
}

} // namespace zorvix
