// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace zorvix {

// What a single-line box holds after an edit (typing, a paste, a drop, an
// input method). Line breaks (CR LF, CR, LF and the other Unicode line ends)
// and tabs become one blank each: the game would read them as separators or
// as the end of a command inside a single value. A NUL is dropped, as the
// line or the word the game is handed would end there. The other control
// characters stay; the argument count takes them for blanks. The box's
// maximum length then holds for the converted text; when it is exceeded,
// the end of what the edit inserted is cut off, never between the two
// halves of a surrogate pair, and what the box held before is kept.
struct OneLineText {
    QString text;
    qsizetype cursor = 0;
    bool operator==(const OneLineText&) const = default;
};

// before: the box's text before the edit; after and cursor: the text and the
// cursor position the edit left, the cursor at the end of what it inserted.
OneLineText oneLine(const QString& before, const QString& after, qsizetype cursor, qsizetype maxLength);

} // namespace zorvix
