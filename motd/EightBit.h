#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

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

// The bytes for a text, or the first character the 8-bit text cannot hold.
struct EightBit {
    QByteArray bytes;
    std::optional<QString> unstorable;
    bool unreadable = false; // it is `unreadableByte`, read from a file
};
EightBit toEightBit(QStringView text);

} // namespace zorvix
