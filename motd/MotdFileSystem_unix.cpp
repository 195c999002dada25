// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdFileSystem.h"
#include "MotdFileSystem_unix.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvix::motdfs {

// The file, and motd.txt's own entry, a link or the file itself; and what a
// new file in the file's place must keep.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    dev_t nameDevice;
    ino_t nameInode;
    uid_t owner;
    gid_t group;
    mode_t mode; // the permission bits, set-id and sticky bits included
};

FileCalls& fileCalls()
{
    static FileCalls calls;
    return calls;
}

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something else");
}

// Only root, or an owner giving the file to a group of its own, may change
// these; anyone else leaves them to a rewrite in place.
bool takeOver(QSaveFile& fresh, const FileIdentity& kept)
{
    const int fd = fresh.handle();
    struct stat now;
    if (fd < 0 || ::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != kept.owner || now.st_gid != kept.group) && ::fchown(fd, kept.owner, kept.group) != 0)
        return false;
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(fd, kept.mode) == 0;
}

} // namespace

std::unique_ptr<QFile> openRegular(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device may wait or do something of its own.
    struct stat before;
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return nullptr;
    // Should it be swapped for one of those meanwhile, the open still
    // returns at once, and what was opened is looked at again.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat opened;
    auto file = std::make_unique<QFile>();
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

SaveTarget saveTarget(const QString& motdPath)
{
    const QFileInfo info(motdPath);
    struct stat entry;
    if (::lstat(QFile::encodeName(motdPath).constData(), &entry) != 0) {
        const SystemError error = SystemError::last();
        if (error.code() == ENOENT)
            return SaveTarget::missing(motdPath);
        return SaveTarget::refused(motdPath,
                                   QStringLiteral("%1 cannot be reached: %2").arg(shown(motdPath), error.text()));
    }
    SaveTarget target;
    target.name = target.path = motdPath;
    struct stat file = entry;
    if (S_ISLNK(entry.st_mode)) {
        // Written through to the file that the link names, so the link stays.
        target.path = info.canonicalFilePath();
        if (target.path.isEmpty() || ::stat(QFile::encodeName(target.path).constData(), &file) != 0)
            return SaveTarget::notRegular(motdPath, info.symLinkTarget(), {});
        if (!S_ISREG(file.st_mode))
            return SaveTarget::notRegular(motdPath, target.path, kindOf(file.st_mode));
    } else if (!S_ISREG(entry.st_mode)) {
        return SaveTarget::notRegular(motdPath, {}, kindOf(entry.st_mode));
    }
    target.kind = SaveTarget::Kind::Regular;
    target.shared = file.st_nlink > 1;
    target.identity = std::make_shared<const FileIdentity>(FileIdentity{
        file.st_dev, file.st_ino, entry.st_dev, entry.st_ino, file.st_uid, file.st_gid, file.st_mode & 07777});
    return target;
}

bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.device == b.device && a.inode == b.inode && a.nameDevice == b.nameDevice && a.nameInode == b.nameInode;
}

// QSaveFile's own new file beside the old one, renamed over it.
struct NewFile::Private {
    QSaveFile file;
};

NewFile::NewFile(const QString& path) : d(std::make_unique<Private>())
{
    d->file.setFileName(path);
}

NewFile::~NewFile() = default; // an uncommitted QSaveFile removes its file

SaveStep NewFile::open(const SaveTarget* kept)
{
    // Unbuffered, so that every failure of a write shows where it happens: a
    // buffer flushed inside commit() could fail there and the short file
    // still be put in place.
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return kept ? notHere() : failed(d->file.errorString());
    if (kept && !takeOver(d->file, *kept->identity)) {
        d->file.cancelWriting();
        return notHere();
    }
    return done();
}

QFileDevice& NewFile::device() { return d->file; }

SaveStep NewFile::commit()
{
    // QSaveFile's own flush ignores its result; a new file it fails on must
    // not take the old one's place.
    if (const SaveStep synced = syncToDisk(d->file); !synced.done())
        return synced;
    if (!d->file.commit())
        return failed(d->file.errorString());
    return done();
}

SaveStep openInPlace(const SaveTarget& target, QFile& file)
{
    const int fd = ::open(QFile::encodeName(target.path).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(SystemError::last().text());
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != target.identity->device ||
        opened.st_ino != target.identity->inode) {
        ::close(fd);
        return failed(replacedMeanwhile(target.path));
    }
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file.errorString());
    }
    return done();
}

SaveStep syncToDisk(QFileDevice& file)
{
    // Some failures of a write, on network disks for one, show only here.
    if (fileCalls().sync(file.handle()) == 0)
        return done();
    return failed(SystemError::last().text());
}

} // namespace zorvix::motdfs
