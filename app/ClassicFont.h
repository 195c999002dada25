#pragma once

#include <QFont>
#include <QStringList>

namespace zorvix {

// The windows were laid out for MS Sans Serif 8 pt; on systems without it
// the nearest Arial-metric face keeps every caption inside its box.
inline QFont classicFont(qreal points = 8.25, bool bold = false)
{
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace zorvix
