// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorvix {
namespace {

// Centres a window, and again as it first shows if its frame turned out
// otherwise: an X11 window manager frames a window only as it shows.
class FrameCentring : public QObject {
    Q_OBJECT
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), window_(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

    void centre()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The window's, not the widget's copy, which can lag behind.
        const QMargins frame = window_.windowHandle()->frameMargins();
        QRect place = QRect(window_.geometry().topLeft(), window_.size()).marginsAdded(frame);
        place.moveCenter(screen->availableGeometry().center());
        // Placed by its inner area, which no frame's size enters.
        window_.setGeometry(QRect(place.topLeft() + QPoint(frame.left(), frame.top()), window_.size()));
        centredFor_ = frame;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize) ||
            !window_.windowHandle()->isExposed())
            return false;
        // While the window is being framed, Qt can report negative margins
        // for a moment; the real ones follow.
        const QMargins frame = window_.windowHandle()->frameMargins();
        if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
            return false;
        watched->removeEventFilter(this);
        if (frame != centredFor_)
            centre();
        return false;
    }

private:
    QWidget& window_;
    QMargins centredFor_;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    window.winId(); // the native window, whose frame the platform may know already
    auto* centring = window.findChild<FrameCentring*>(QString(), Qt::FindDirectChildrenOnly);
    if (!centring)
        centring = new FrameCentring(window);
    centring->centre();
}

} // namespace zorvix

#include "Centre.moc"
