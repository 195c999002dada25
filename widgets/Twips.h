// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "OptionTable.h"

#include <QRect>

namespace zorvix {

// Places are designed in twips; Qt works in logical pixels and scales those
// for high DPI itself. 15 twips make a pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

inline QRect pixels(const Twips& t) { return {pixels(t.left), pixels(t.top), pixels(t.width), pixels(t.height)}; }

} // namespace zorvix
