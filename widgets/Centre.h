#pragma once

class QWidget;

namespace zorvix {

// Moves a top-level window, frame included, to the middle of the screen, as
// Windows centres a window. Where the frame's size is known only once the
// window is shown (under an X11 window manager), the window is centred
// again when it first shows.
void centreOnScreen(QWidget& window);

} // namespace zorvix
