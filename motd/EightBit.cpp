// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EightBit.h"
#include "EightBit_p.h"

namespace zorvix {

using eightbit::decode;
using eightbit::encode;

QString fromEightBit(QByteArrayView bytes) { return decode(bytes); }

EightBit toEightBit(QStringView text)
{
    // Where a code page writes the mark as bytes of its own (UTF-8 does),
    // a save would put them in place of the file's unreadable ones.
    if (eightbit::marksUnreadable(text))
        return {EightBit::Kind::Unreadable, {}, QString(unreadableByte)};
    QByteArray bytes = encode(text);
    // An encoder puts a stand-in for what it cannot write; only reading the
    // bytes back tells for sure that nothing was replaced.
    if (decode(bytes) == text)
        return {EightBit::Kind::Stored, bytes, {}};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (decode(encode(character)) != character)
            return {EightBit::Kind::Unstorable, {}, character.toString()};
        i += length - 1;
    }
    return {EightBit::Kind::Altered, {}, {}};
}

} // namespace zorvix
