// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "WindowSystemWarmUp.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zorvix {
namespace {

// Qt's Windows platform places the first ordinary top-level window
// (Qt::Window) of a process only after asking Direct3D 9 which graphics
// adapter drives which display: a workaround for OpenGL windows on machines
// with two GPUs (QTBUG-50371), which Qt runs whether it draws with OpenGL or
// not, and keeps until a display or a system setting changes. Starting
// Direct3D loads the graphics driver: under Wine that was 140 of the 180 ms
// between the key on the splash and the main window. A hidden window of that
// kind, made and dropped while the splash shows, pays it there; the splash
// is a tool window, which Qt opens without asking.
void askForTheAdapter()
{
    QWindow hidden;
    hidden.create();
}

// Waits for the splash's first paint, then asks on the event loop's next
// turn, once the splash is on the screen.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget& splash) : QObject(&splash) { splash.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                askForTheAdapter();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void warmUpWindowSystem(QWidget& splash) { new AfterFirstPaint(splash); }

} // namespace zorvix
