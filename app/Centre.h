#pragma once

class QWidget;

namespace zorvix {

// Moves a top-level window, frame included, to the middle of the screen.
void centreOnScreen(QWidget& window);

} // namespace zorvix
