// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>

class QLabel;

namespace zorvix {

// The windows were laid out for MS Sans Serif 8 pt and, on the splash, Arial.
// Liberation Sans has Arial's metrics and travels with the program, so every
// caption fits its box whatever fonts the system has; where the system has
// the designed faces, they come first.

// Makes the fonts that travel with the program known; before the first window.
void registerClassicFonts();

// The windows' font: MS Sans Serif, or an Arial-metric face.
QFont classicFont(qreal points = 8.25, bool bold = false);

// The splash's captions: Arial, or a face with its metrics.
QFont arialFont(qreal points, bool bold = false);

// A label whose caption is a little wider in this face than in the designed
// one is drawn a little smaller, so it shows whole in its designed place.
void fitCaption(QLabel& label);

} // namespace zorvix
