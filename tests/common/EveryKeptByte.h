// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

// A message-of-the-day file of every byte from 0x00 to 0xFF that the field
// reader keeps within a line (all but CR, LF and the comma), twenty to a
// line, each line beginning with 0xA0: Quake II's highlighted blank, which
// must not become a blank on the way through the editor. Then NUL alone on a
// line, and NUL ending the last line, where a decoder that takes it for a
// string's end would drop it. It reads back unchanged: no line begins with a
// blank or a quote.
inline QByteArray everyKeptByte()
{
    QByteArray kept;
    for (int b = 0x00; b <= 0xFF; ++b)
        if (b != '\r' && b != '\n' && b != ',')
            kept += char(b);
    QByteArray file;
    for (qsizetype at = 0; at < kept.size(); at += 20)
        file += '\xA0' + kept.mid(at, 20) + "\r\n";
    return file + QByteArray("\0\r\nend\0\r\n", 9);
}
