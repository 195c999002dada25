// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "WindowSystemWarmUp.h"

namespace zorvix {

// Qt's X11 and Wayland platforms open an ordinary window as cheaply as the
// splash: nothing to pay ahead.
void warmUpWindowSystem(QWidget&) {}

} // namespace zorvix
