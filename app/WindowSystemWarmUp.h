// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace zorvix {

// Once the splash has been drawn, does what the window system does before
// the program's first ordinary window shows, so that the main window comes
// at once when the splash hands over. The splash waits for the player
// anyway. Where the window system has nothing of the kind, it does nothing.
void warmUpWindowSystem(QWidget& splash);

} // namespace zorvix
