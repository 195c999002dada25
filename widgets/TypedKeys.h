// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QKeyEvent>

namespace zorvix {

// Whether a key press is a command rather than typing, as Qt's text boxes
// decide: Ctrl, alone or with Shift. AltGr, which Windows reports as Ctrl and
// Alt, types characters like any other key.
inline bool isCommandKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Whether a key press types the text it carries into a text box.
inline bool typesText(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && !isCommandKey(key) && (text.front().isPrint() || text.front().isSurrogate());
}

} // namespace zorvix
