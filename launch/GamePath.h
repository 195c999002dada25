#pragma once

#include <QString>

namespace zorvix {

// The game program beside the launcher: the application folder and
// "quake2.exe", joined with the platform's separator.
QString gamePathIn(const QString& applicationFolder);

} // namespace zorvix
