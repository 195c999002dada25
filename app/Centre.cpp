#include "Centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zorvix {

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.winId(); // the frame's size is known once the native window exists
    QRect place = window.frameGeometry();
    place.moveCenter(screen->availableGeometry().center());
    window.move(place.topLeft());
}

} // namespace zorvix
