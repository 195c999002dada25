// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "KeyRepeats.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace zorvix {
namespace {

// Tells a held key's repeats from fresh presses and withholds them from windows and shortcuts that
// refuse them. One application-wide event filter remembers the last key release and judges later
// presses against it. The free functions share it through a guarded pointer; until it is
// installed, isRepeat goes by Qt's mark alone.
constexpr char dropsRepeats[] = "dropsKeyRepeats";

class KeyWatch : public QObject {
public:
    KeyWatch(QCoreApplication& app, Repeats repeats) : QObject(&app), repeats_(repeats)
    {
        app.installEventFilter(this);
    }

    // Under AsReleaseAndPress, a key released at 5000 and pressed again at 5000 repeats; pressed
    // at 5001, it counts as new unless Qt marked it.
    bool isRepeat(const QKeyEvent& press) const
    {
        // A timestamp of 0 is no moment at all (an event made up in code).
        return press.isAutoRepeat() || (repeats_ == Repeats::AsReleaseAndPress && press.timestamp() != 0 &&
                                        press.timestamp() == releasedAt_ && press.key() == releasedKey_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* to = qobject_cast<QWidget*>(watched);
            // True ends the event before the widget sees it. The property is read from the
            // top-level window, so one flag covers its child controls.
            return to && to->window()->property(dropsRepeats).toBool() &&
                   isRepeat(*static_cast<QKeyEvent*>(event));
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            releasedKey_ = key->key();
            releasedAt_ = key->timestamp();
            break;
        }
        case QEvent::ShortcutOverride:
            // Offered to the focus first, a press reaches the shortcuts
            // afterwards as a Shortcut event.
            shortcutIsRepeat_ = isRepeat(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::Shortcut: {
            // An object without this property gives an invalid variant, and its shortcut goes
            // through.
            const QVariant repeats = watched->property("autoRepeat");
            if (shortcutIsRepeat_ && repeats.isValid() && !repeats.toBool())
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    const Repeats repeats_;
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    bool shortcutIsRepeat_ = false;
};

QPointer<KeyWatch> watch;

} // namespace

Repeats repeatsOf(QStringView platformName)
{
    return platformName == u"xcb" ? Repeats::AsReleaseAndPress : Repeats::Marked;
}

void watchKeyRepeats(QCoreApplication& app, Repeats repeats)
{
    // Deleting the old watch also removes its filter; the new one starts with no release
    // remembered.
    delete watch.data();
    watch = new KeyWatch(app, repeats);
}

void watchKeyRepeats(QGuiApplication& app) { watchKeyRepeats(app, repeatsOf(QGuiApplication::platformName())); }

void dropKeyRepeats(QWidget& window) { window.setProperty(dropsRepeats, true); }

bool isRepeat(const QKeyEvent& press) { return watch ? watch->isRepeat(press) : press.isAutoRepeat(); }

} // namespace zorvix
