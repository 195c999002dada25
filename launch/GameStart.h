// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorvix {

// What is started for a command line: exactly the game program, and the rest
// of the line split at blanks, each word one literal argument. No shell sees
// it, so nothing typed into an option can run a command or pick another
// program, whatever the folder's path holds.
struct GameCommand {
    QString program;
    QStringList arguments;
    bool operator==(const GameCommand&) const = default;
};

GameCommand gameCommand(const QString& gamePath, const QString& commandLine);

// The raw command line Windows hands the game: the shown line as it stands,
// its program in double quotes only when the path holds a blank, so that
// Windows finds the program's name where the path has one.
QString windowsCommandLine(const QString& gamePath, const QString& commandLine);

// What became of a start of the game.
struct GameStart {
    bool started = false;
    QString reason; // why not, in the system's words
};

// Starts the game detached, in its own folder, without waiting and keeping
// nothing of it; its window is shown maximized where the platform allows.
// `ownerWindow` is the native handle (a WId) of the launcher's window that a
// prompt the system shows for the start belongs to, 0 for none.
GameStart startGame(const QString& gamePath, const QString& commandLine, quintptr ownerWindow = 0);

// The report of a start that failed: the fixed first line, then the program
// that was tried and the system's reason.
QString launchFailureText(const QString& gamePath, const QString& reason);

} // namespace zorvix
