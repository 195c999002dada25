// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>

namespace zorvix {

// The names the game program may have in the application folder, the one
// that stands when none is there first: GamePath_win.cpp, GamePath_unix.cpp.
QStringList gameProgramNames();

} // namespace zorvix
