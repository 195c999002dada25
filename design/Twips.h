// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The unit the windows are designed in, shared by the option table's places
// (launch/), the controls (widgets/) and the windows (app/), below all three.
#include <QRect>

namespace zorvix {

// A place on the window in twips (1/1440 inch): left, top, width, height.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Twips&) const = default;
};

// Places are designed in twips; Qt works in logical pixels and scales those
// for high DPI itself. 15 twips make a pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

inline QRect pixels(const Twips& t) { return {pixels(t.left), pixels(t.top), pixels(t.width), pixels(t.height)}; }

} // namespace zorvix
