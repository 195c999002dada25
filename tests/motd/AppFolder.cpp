// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AppFolder.h"

#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// Gives a test a temporary application folder, fills it with files and reads it back. The
// constructor only notes in valid_ whether the folders could be made, so a test asks valid()
// before anything else. Two snapshots, each built from describe for every entry, show whether a
// save changed anything. The destructor restores permissions first, because dir_ removes the tree
// only after its body has run.
AppFolder::AppFolder() { valid_ = dir_.isValid() && QDir(dir_.path()).mkdir(QStringLiteral("zorvix")); }

AppFolder::~AppFolder()
{
    // Folders come before files, as nothing inside a closed folder can be listed or changed.
    QDirIterator it(path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Windows removes no file that has the read-only attribute. Links are
    // passed over: what they lead to may lie outside the folder.
    QDirIterator files(path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext())
        QFile::setPermissions(files.next(), QFile::ReadOwner | QFile::WriteOwner);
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
    // Holds whole patterns only, so the sequence runs on unbroken from block to block. The pattern
    // must not be empty, or this loop would not end.
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += pattern;
    for (qint64 left = size; left > 0;) {
        // The last piece is cut to what is left, possibly in the middle of a pattern.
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
    const QFileInfo entry(file(relative));
    // Asked first, because exists() follows a link and would report a dangling one as missing.
    if (entry.isSymLink())
        return "<link to " + QFile::encodeName(entry.symLinkTarget()) + ">";
    if (!entry.exists())
        return "<missing>";
    if (entry.isDir())
        return "<folder>";
    if (!entry.isFile())
        return specialEntry(entry.filePath());
    return read(relative);
}

QMap<QString, QByteArray> AppFolder::snapshot() const
{
    QMap<QString, QByteArray> all;
    // System adds what the other filters leave out, such as FIFOs and dangling links.
    QDirIterator it(path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(path());
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        all.insert(relative, describe(relative));
    }
    return all;
}
