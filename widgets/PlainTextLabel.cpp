// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PlainTextLabel.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zorvix {

PlainTextLabel::PlainTextLabel(QWidget* parent) : QLabel(parent)
{
    // Automatic detection would take "<b>" in a map name as bold, and an
    // "<img>" as a picture to load.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

void PlainTextLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace zorvix
