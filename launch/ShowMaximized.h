#pragma once

class QProcess;

namespace zorvix {

// Asks for the started program's window to open maximized and active. Only
// Windows lets the starter choose; elsewhere the game decides.
void showMaximized(QProcess& process);

} // namespace zorvix
