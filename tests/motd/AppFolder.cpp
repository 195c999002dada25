#include "AppFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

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

QMap<QString, QByteArray> AppFolder::snapshot() const
{
    QMap<QString, QByteArray> all;
    QDirIterator it(path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(path());
    while (it.hasNext()) {
        const QString name = it.next();
        all.insert(root.relativeFilePath(name), it.fileInfo().isDir() ? QByteArray("<folder>") : read(root.relativeFilePath(name)));
    }
    return all;
}
