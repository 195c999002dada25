#include "CommandButton.h"

#include "KeyRepeats.h"

#include <QKeyEvent>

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
        // A held key presses the button once. Where Qt took a repeat of Space
        // for a release and a new press, the button clicked at that release
        // and stays up, so the key's last release finds nothing to click.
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

} // namespace zorvix
