#pragma once

#include <QPushButton>

namespace zorvix {

// A command button that Enter presses while it has the focus, as Space does,
// without ever being the window's default button: Enter anywhere else does
// not reach it.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zorvix
