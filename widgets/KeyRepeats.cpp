#include "KeyRepeats.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

namespace zorvix {
namespace {

class KeyWatch : public QObject {
public:
    explicit KeyWatch(QCoreApplication& app) : QObject(&app) { app.installEventFilter(this); }

    bool isRepeat(const QKeyEvent& press) const
    {
        // A timestamp of 0 is no moment at all (an event made up in code).
        return press.isAutoRepeat() ||
               (press.timestamp() != 0 && press.timestamp() == releasedAt_ && press.key() == releasedKey_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            releasedKey_ = key->key();
            releasedAt_ = key->timestamp();
            break;
        }
        case QEvent::ShortcutOverride:
            // A key press is offered to the focus first, and then, unless
            // taken there, to the shortcuts as a Shortcut event.
            shortcutIsRepeat_ = isRepeat(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::Shortcut: {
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
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    bool shortcutIsRepeat_ = false;
};

QPointer<KeyWatch> watch;

KeyWatch* keyWatch()
{
    if (!watch && QCoreApplication::instance())
        watch = new KeyWatch(*QCoreApplication::instance());
    return watch;
}

} // namespace

bool isRepeat(const QKeyEvent& press)
{
    const KeyWatch* w = keyWatch();
    return w ? w->isRepeat(press) : press.isAutoRepeat();
}

void keepRepeatsFromCommands() { keyWatch(); }

} // namespace zorvix
