// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zorvix {

// The message of the day is 8-bit text: every byte is one character, and a
// loaded text saved unchanged gives back the same bytes. Quake II gives the
// upper 128 codes meanings of its own, so none of them may be lost.
//
// On Windows the text is in the system code page. Where that has bytes that
// are no character (in a code page of two-byte characters, say), each such
// byte reads as `unreadableByte`, which no save writes: the save is then
// refused rather than the file quietly changed.
QString fromEightBit(QByteArrayView bytes);

inline constexpr QChar unreadableByte = QChar::ReplacementCharacter;

// A text as the file's bytes, or why it cannot be.
struct EightBit {
    enum class Kind {
        Stored,     // `bytes` hold the text
        Unstorable, // `character` is the first one the file cannot hold
        Unreadable, // the text holds `unreadableByte`, read from a file
        Altered,    // the whole reads back as another text, though no one character does
    };
    Kind kind = Kind::Stored;
    QByteArray bytes;
    QString character;
};
EightBit toEightBit(QStringView text);

} // namespace zorvix
