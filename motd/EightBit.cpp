#include "EightBit.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorvix {

namespace {

// The one place that knows the platform: Windows keeps such text in the
// system code page, elsewhere each byte is read as its Latin-1 character.
#ifdef Q_OS_WIN

QString systemText(QByteArrayView bytes) { return QStringDecoder(QStringConverter::System).decode(bytes); }
QByteArray systemBytes(QStringView text) { return QStringEncoder(QStringConverter::System).encode(text); }

QString decode(QByteArrayView bytes)
{
    QString text = systemText(bytes);
    if (systemBytes(text) == bytes)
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
            character = systemText(piece);
            if (!character.isEmpty() && systemBytes(character) == piece)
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

QByteArray encode(QStringView text) { return systemBytes(text); }

// Only here does a file's byte read as the mark.
bool marksUnreadable(QStringView text) { return text.contains(unreadableByte); }

#else

QString decode(QByteArrayView bytes) { return QString::fromLatin1(bytes); }
QByteArray encode(QStringView text) { return text.toLatin1(); }
bool marksUnreadable(QStringView) { return false; }

#endif

} // namespace

QString fromEightBit(QByteArrayView bytes) { return decode(bytes); }

EightBit toEightBit(QStringView text)
{
    // Where a code page writes the mark as bytes of its own (UTF-8 does),
    // a save would put them in place of the file's unreadable ones.
    if (marksUnreadable(text))
        return {{}, QString(unreadableByte), true};
    EightBit result{encode(text), std::nullopt};
    // An encoder puts a stand-in for what it cannot write; only reading the
    // bytes back tells for sure that nothing was replaced.
    if (decode(result.bytes) == text)
        return result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (decode(encode(character)) != character) {
            result.unstorable = character.toString();
            break;
        }
        i += length - 1;
    }
    if (!result.unstorable) // the whole differs but no single character does
        result.unstorable = QString();
    return result;
}

} // namespace zorvix
