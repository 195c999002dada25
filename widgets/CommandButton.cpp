// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CommandButton.h"

#include "KeyRepeats.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace zorvix {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // An auto-default button would become the default while it has the
    // focus, and say so to screen readers; the key is handled here instead.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter || event->key() == Qt::Key_Space) {
        // A held key presses once: at a repeat of Space the button stays up,
        // so the key's last release clicks nothing more.
        if (isRepeat(*event)) {
            event->accept();
            return;
        }
        if (enter) {
            click();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}

QRect CommandButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int line = fontMetrics().size(Qt::TextShowMnemonic, text()).height();
    if (room.height() >= line)
        return room;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inside = rect().adjusted(frame, frame, -frame, -frame);
    const int height = std::min(line, inside.height());
    return {room.left(), inside.top() + (inside.height() - height) / 2, room.width(), height};
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = captionRect();
    if (caption == style()->subElementRect(QStyle::SE_PushButtonContents, &option, this)) {
        QPushButton::paintEvent(event);
        return;
    }
    // As the style draws a button, but with the caption in its taller place:
    // the style would clip it to its own.
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton label = option;
    label.rect = caption;
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace zorvix
