// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RestOfClick.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

namespace zorvix {
namespace {

class RestOfClick : public QObject {
public:
    RestOfClick(quint64 pressedAt, QPointF at, Qt::MouseButton button)
        : QObject(QCoreApplication::instance()), pressedAt_(pressedAt), at_(at), button_(button),
          held_(QGuiApplication::mouseButtons())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A mouse event reaches its window before any widget in it; taken
        // there, it reaches none.
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                                         type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        bool ignore = false;
        switch (type) {
        case QEvent::MouseButtonPress:
            if (!pressesOver_ && partOfDoubleClick(*mouse)) {
                held_ |= mouse->button();
                ignore = true;
            }
            pressesOver_ = true; // a double-click has two clicks
            break;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            ignore = held_.testFlag(mouse->button());
            if (type == QEvent::MouseButtonRelease)
                held_.setFlag(mouse->button(), false);
            break;
        case QEvent::MouseMove:
            if (!partOfDoubleClick(*mouse))
                pressesOver_ = true;
            break;
        default:
            break;
        }
        if (pressesOver_ && !held_)
            finish();
        return ignore;
    }

private:
    // Within the interval and distance that make two clicks a double-click,
    // as Qt counts them: from press to press, each way on the screen.
    bool partOfDoubleClick(const QMouseEvent& mouse) const
    {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = mouse.globalPosition() - at_;
        const quint64 after = mouse.timestamp() - pressedAt_; // an earlier time wraps round to a great one
        return after < quint64(hints->mouseDoubleClickInterval()) &&
               qAbs(moved.x()) <= hints->mouseDoubleClickDistance() &&
               qAbs(moved.y()) <= hints->mouseDoubleClickDistance() &&
               (mouse.type() != QEvent::MouseButtonPress || mouse.button() == button_);
    }

    void finish()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
    }

    const quint64 pressedAt_;
    const QPointF at_;
    const Qt::MouseButton button_;
    Qt::MouseButtons held_;
    bool pressesOver_ = false;
};

QPointer<RestOfClick> current;

} // namespace

void ignoreRestOfClick(quint64 pressedAt, QPointF at, Qt::MouseButton button)
{
    delete current.data();
    current = new RestOfClick(pressedAt, at, button);
}

} // namespace zorvix
