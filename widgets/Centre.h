// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace zorvix {

// Centres a top-level window, frame included, on the screen, as Windows does;
// again as it first shows where only then is the frame known (X11).
void centreOnScreen(QWidget& window);

} // namespace zorvix
