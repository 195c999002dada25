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

// Starts the game detached, without waiting and keeping nothing of it; its
// window is shown maximized where the platform allows. False, with the
// system's reason in *error, when the program could not be started.
bool startGame(const QString& gamePath, const QString& commandLine, QString* error = nullptr);

// The report of a start that failed: the fixed first line, then the program
// that was tried and the system's reason.
QString launchFailureText(const QString& gamePath, const QString& reason);

} // namespace zorvix
