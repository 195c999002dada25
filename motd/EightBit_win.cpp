// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EightBit_p.h"

#include "EightBit.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <windows.h>

// Windows keeps such text in the system code page.
namespace zorvix::eightbit {

namespace {

QString fromCodePage(QByteArrayView bytes) { return QStringDecoder(QStringConverter::System).decode(bytes); }
QByteArray toCodePage(QStringView text) { return QStringEncoder(QStringConverter::System).encode(text); }

// A stretch of the file without NUL.
QString decodeRun(QByteArrayView bytes)
{
    QString text = fromCodePage(bytes);
    if (toCodePage(text) == bytes)
        return text; // always so in a code page of one byte a character, such as 1252
    // Some bytes are no character of the code page: a code it leaves
    // undefined, or the first byte of a pair without its second. The
    // decoder drops them or puts in what writes back as other bytes; here
    // each becomes the mark for an unreadable byte, which a save refuses.
    CPINFO codePage;
    const qsizetype longest = GetCPInfo(CP_ACP, &codePage) ? qsizetype(codePage.MaxCharSize) : 4;
    text.clear();
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype length = 1;
        QString character;
        for (; length <= longest && at + length <= bytes.size(); ++length) {
            const QByteArrayView piece = bytes.sliced(at, length);
            character = fromCodePage(piece);
            if (!character.isEmpty() && toCodePage(character) == piece)
                break;
            character.clear();
        }
        if (character.isEmpty()) {
            text += unreadableByte;
            ++at;
        } else {
            text += character;
            at += length;
        }
    }
    return text;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    // NUL is a character of every code page, and never part of another one.
    // Qt's decoder takes a last NUL for the string's end, and reads a NUL
    // alone as nothing, so the stretches between them are decoded apart.
    QString text;
    qsizetype at = 0;
    for (qsizetype nul; (nul = bytes.indexOf('\0', at)) >= 0; at = nul + 1)
        text += decodeRun(bytes.sliced(at, nul - at)) + QChar(u'\0');
    return text + decodeRun(bytes.sliced(at));
}

QByteArray encode(QStringView text) { return toCodePage(text); }

// Only here does a file's byte read as the mark.
bool marksUnreadable(QStringView text) { return text.contains(unreadableByte); }

} // namespace zorvix::eightbit
