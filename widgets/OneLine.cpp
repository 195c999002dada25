// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "OneLine.h"

#include <algorithm>

namespace zorvix {
namespace {

bool endsLineOrTab(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

OneLineText oneLine(const QString& before, const QString& after, qsizetype cursor, qsizetype maxLength)
{
    OneLineText result;
    result.text.reserve(after.size());
    result.cursor = cursor;
    for (qsizetype i = 0; i < after.size(); ++i) {
        // CR LF is one line break: its LF alone becomes the blank. A NUL
        // would end the game's line, or its word, where the box shows more.
        const bool crBeforeLf = after[i] == u'\r' && i + 1 < after.size() && after[i + 1] == u'\n';
        if (crBeforeLf || after[i] == u'\0') {
            if (i < cursor)
                --result.cursor;
            continue;
        }
        result.text += endsLineOrTab(after[i]) ? QChar(u' ') : after[i];
    }

    const qsizetype excess = result.text.size() - maxLength;
    if (excess <= 0)
        return result;
    // What the edit inserted begins after the text it kept from before.
    qsizetype kept = 0;
    const qsizetype keptLimit = std::min(before.size(), result.cursor);
    while (kept < keptLimit && before[kept] == result.text[kept])
        ++kept;
    qsizetype cut = std::max(kept, result.cursor - excess);
    if (cut > kept && cut < result.text.size() && result.text[cut - 1].isHighSurrogate() &&
        result.text[cut].isLowSurrogate())
        --cut;
    result.text.remove(cut, result.cursor - cut);
    result.cursor = cut;
    return result;
}

} // namespace zorvix
