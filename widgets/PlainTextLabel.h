// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

namespace zorvix {

// A label for text from outside the program (a command line, a path): shown
// exactly as it is, never as markup, and reachable with Tab so that it can be
// read and copied from the keyboard, with the focus drawn around it.
class PlainTextLabel : public QLabel {
public:
    explicit PlainTextLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvix
