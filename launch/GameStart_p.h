// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "GameStart.h"

#include <QString>

namespace zorvix {

// Each platform's way of starting the game: GameStart_win.cpp,
// GameStart_unix.cpp.

// Starts the game in `folder`, detached and untracked, its window maximized
// and active where the platform lets the starter ask; a prompt the system
// shows for it belongs to `ownerWindow` (a native handle), where it has one.
GameStart startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder,
                           quintptr ownerWindow);

} // namespace zorvix
