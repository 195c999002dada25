#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace zorvix {

// Where finding and starting the game differs between Windows and the rest.

// The names the game program may have in the application folder, the one
// that stands when none is there first.
QStringList gameProgramNames();

// Gives the process the game program, its arguments and, where the platform
// lets the starter choose, a maximized and active window.
void prepareGameProcess(QProcess& process, const QString& gamePath, const QString& commandLine);

} // namespace zorvix
