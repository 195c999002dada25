#include "Platform.h"

#include <QFile>

#include <sys/stat.h>

QString eightBitText(QByteArrayView bytes) { return QString::fromLatin1(bytes); }

QByteArray specialEntry(const QString& path)
{
    struct stat entry;
    if (lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return "<missing>";
    return "<special, mode " + QByteArray::number(entry.st_mode, 8) + ">";
}
