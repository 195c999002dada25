// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QFontInfo>

// Whether the face that really draws a font has Arial's metrics, the ones the
// windows were laid out in: Arial itself or Liberation Sans.
inline bool arialMetrics(const QFont& font)
{
    const QString face = QFontInfo(font).family();
    return face == "Arial" || face == "Liberation Sans";
}
