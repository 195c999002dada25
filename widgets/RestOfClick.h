#pragma once

#include <QPointF>
#include <Qt>

namespace zorvix {

// Once a click has done its work, keeps the rest of its gesture from every
// window of the program: the release of its button if that is still held,
// and a second click that would make it a double-click, pressed within the
// system's double-click interval and distance (with its release). A window
// that opens under the pointer at the click is not clicked by the same
// gesture. The press is given by its event timestamp, global position and
// button.
void ignoreRestOfClick(quint64 pressedAt, QPointF at, Qt::MouseButton button);

} // namespace zorvix
