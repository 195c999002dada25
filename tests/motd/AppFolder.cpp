#include "AppFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

AppFolder::AppFolder() { valid_ = dir_.isValid() && QDir(dir_.path()).mkdir(QStringLiteral("zorvix")); }

AppFolder::~AppFolder()
{
    QDirIterator it(path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool AppFolder::write(const QByteArray& bytes, const QString& relative)
{
    QFile f(file(relative));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool AppFolder::writeRepeated(const QByteArray& pattern, qint64 size, const QString& relative)
{
    QFile f(file(relative));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += pattern;
    for (qint64 left = size; left > 0;) {
        const qint64 n = std::min<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

QByteArray AppFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool AppFolder::openToOthers()
{
    return QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

QByteArray AppFolder::describe(const QString& relative) const
{
    // Only a regular file is read: a FIFO would wait and a device might never end.
    struct stat entry;
    if (lstat(QFile::encodeName(file(relative)).constData(), &entry) != 0)
        return "<missing>";
    if (S_ISLNK(entry.st_mode))
        return "<link to " + QFile::encodeName(QFile::symLinkTarget(file(relative))) + ">";
    if (S_ISDIR(entry.st_mode))
        return "<folder>";
    if (!S_ISREG(entry.st_mode))
        return "<special, mode " + QByteArray::number(entry.st_mode, 8) + ">";
    return read(relative);
}

QMap<QString, QByteArray> AppFolder::snapshot() const
{
    QMap<QString, QByteArray> all;
    QDirIterator it(path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(path());
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        all.insert(relative, describe(relative));
    }
    return all;
}
