#include "EightBit.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zorvix {

namespace {

// The one place that knows the platform: Windows keeps such text in the
// system code page, elsewhere each byte is read as its Latin-1 character.
#ifdef Q_OS_WIN
QString decode(QByteArrayView bytes) { return QStringDecoder(QStringConverter::System).decode(bytes); }
QByteArray encode(QStringView text) { return QStringEncoder(QStringConverter::System).encode(text); }
#else
QString decode(QByteArrayView bytes) { return QString::fromLatin1(bytes); }
QByteArray encode(QStringView text) { return text.toLatin1(); }
#endif

} // namespace

QString fromEightBit(QByteArrayView bytes) { return decode(bytes); }

EightBit toEightBit(QStringView text)
{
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
