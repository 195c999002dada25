// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ClassicFrame.h"

#include <QPainter>
#include <QStyle>

namespace zorvix {

// Draws the border with its top edge at half the font's height, then the caption over a background
// patch that breaks that edge.
void ClassicFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRect(0, line, width() - 1, height() - line - 1));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect text(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption);
}

} // namespace zorvix
