// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QGroupBox>

namespace zorvix {

// A frame whose caption sits on its border line, as the design places its
// controls: they begin right below the line, not below a caption row.
class ClassicFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvix
