// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPushButton>

namespace zorvix {

// A command button that Enter presses while it has the focus, as Space does,
// without ever being the window's default button: Enter anywhere else does
// not reach it.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

    // Where the caption is drawn: the style's place for it, made as tall as
    // one line of the caption where the style's margins leave less (Windows'
    // do on a button of the designed 17 pixels), up to the button's frame.
    QRect captionRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvix
