// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Windows-1252, the system code page of an English or Western European
// Windows (and of Wine's default locale), written out from its published
// table rather than asked of the system, so that a test can hold the
// program's reading of a file against it. Its upper half differs from
// Latin-1 only in 0x80 to 0x9F; the five codes it leaves undefined there
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) Windows reads as the control characters
// of the same number, and writes back as the same bytes.
#include <QByteArrayView>
#include <QString>

inline QString windows1252(QByteArrayView bytes)
{
    static const char16_t row80[32] = {
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
    };
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += b >= 0x80 && b < 0xA0 ? QChar(row80[b - 0x80]) : QChar(b);
    }
    return text;
}
