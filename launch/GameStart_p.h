// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "GameStart.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorvix {

// Where finding and starting the game differs between Windows and the rest:
// GameStart_win.cpp and GameStart_unix.cpp.

// The name of the folder that holds the running executable as the system
// gives it, in bytes, where that may be more than a path text can hold.
// Empty where Qt gets the name whole (Windows, through its wide API), or
// where the system does not tell.
QByteArray executableFolderName();

// The names the game program may have in the application folder, the one
// that stands when none is there first.
QStringList gameProgramNames();

// Starts the game in `folder`, detached and untracked, its window maximized
// and active where the platform lets the starter ask; a prompt the system
// shows for it belongs to `ownerWindow` (a native handle), where it has one.
GameStart startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder,
                           quintptr ownerWindow);

} // namespace zorvix
