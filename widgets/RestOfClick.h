// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointF>
#include <Qt>

namespace zorvix {

// Once a click has done its work, keeps the rest of its gesture (its button's
// release, a second click that would make it a double-click) from every
// window, so that a window opening under the pointer is not clicked by it.
void ignoreRestOfClick(quint64 pressedAt, QPointF at, Qt::MouseButton button);

} // namespace zorvix
