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
QString fromEightBit(QByteArrayView bytes);

// The bytes for a text, or the first character the 8-bit text cannot hold.
struct EightBit {
    QByteArray bytes;
    std::optional<QString> unstorable;
};
EightBit toEightBit(QStringView text);

} // namespace zorvix
