#include "MotdFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "SystemText.h"

#include <io.h>
#include <windows.h>
#endif

namespace zorvix::motdfs {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

SaveTarget refused(const QString& motdPath, const QString& reason)
{
    SaveTarget target;
    target.name = motdPath;
    target.reason = reason;
    return target;
}

SaveTarget missing(const QString& motdPath)
{
    SaveTarget target;
    target.kind = SaveTarget::Kind::Missing;
    target.name = target.path = motdPath;
    return target;
}

// Why a save will not write there; `what` is the kind of file found, empty
// for a link that leads nowhere.
SaveTarget notRegular(const QString& motdPath, const QString& linkTarget, const QString& what)
{
    if (linkTarget.isEmpty())
        return refused(motdPath, QStringLiteral("%1 is %2, not a regular file").arg(shown(motdPath), what));
    if (what.isEmpty())
        return refused(motdPath,
                       QStringLiteral("%1 is a link to %2, which does not exist").arg(shown(motdPath), shown(linkTarget)));
    return refused(motdPath, QStringLiteral("%1 is a link to %2, which is %3, not a regular file")
                                 .arg(shown(motdPath), shown(linkTarget), what));
}

} // namespace

bool stillThere(const SaveTarget& target)
{
    const SaveTarget now = saveTarget(target.name);
    return now.kind == target.kind && now.path == target.path && now.device == target.device &&
           now.inode == target.inode && now.nameDevice == target.nameDevice && now.nameInode == target.nameInode;
}

#ifdef Q_OS_UNIX

namespace {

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
        if (errno == ENOENT)
            return missing(motdPath);
        return refused(motdPath, QStringLiteral("%1 cannot be reached: %2").arg(shown(motdPath), qt_error_string(errno)));
    }
    SaveTarget target;
    target.name = target.path = motdPath;
    struct stat file = entry;
    if (S_ISLNK(entry.st_mode)) {
        // Written through to the file that the link names, so the link stays.
        target.path = info.canonicalFilePath();
        if (target.path.isEmpty() || ::stat(QFile::encodeName(target.path).constData(), &file) != 0)
            return notRegular(motdPath, info.symLinkTarget(), {});
        if (!S_ISREG(file.st_mode))
            return notRegular(motdPath, target.path, kindOf(file.st_mode));
    } else if (!S_ISREG(entry.st_mode)) {
        return notRegular(motdPath, {}, kindOf(entry.st_mode));
    }
    target.kind = SaveTarget::Kind::Regular;
    target.shared = file.st_nlink > 1;
    target.device = file.st_dev;
    target.inode = file.st_ino;
    target.nameDevice = entry.st_dev;
    target.nameInode = entry.st_ino;
    target.owner = file.st_uid;
    target.group = file.st_gid;
    target.mode = file.st_mode & 07777;
    return target;
}

bool takeOver(QSaveFile& fresh, const SaveTarget& target)
{
    const int fd = fresh.handle();
    struct stat now;
    if (fd < 0 || ::fstat(fd, &now) != 0)
        return false;
    // Only root, or an owner giving the file to a group of its own, may
    // change these; anyone else leaves them to a rewrite in place.
    if ((now.st_uid != target.owner || now.st_gid != target.group) && ::fchown(fd, target.owner, target.group) != 0)
        return false;
    // After the owner: a change of owner may clear the set-id bits.
    return ::fchmod(fd, target.mode) == 0;
}

std::unique_ptr<QFile> openInPlace(const SaveTarget& target, QString& reason)
{
    const int fd = ::open(QFile::encodeName(target.path).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return nullptr;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != target.device ||
        opened.st_ino != target.inode) {
        ::close(fd);
        reason = QStringLiteral("%1 was replaced while it was being saved").arg(shown(target.path));
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        reason = file->errorString();
        return nullptr;
    }
    return file;
}

bool syncToDisk(QFile& file, QString& reason)
{
    // Some failures of a write, on network disks for one, show only here.
    if (::fsync(file.handle()) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}

#else // Windows: no FIFOs or devices under a folder; attributes instead of owners and modes.

namespace {

const wchar_t* wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

// What Windows tells of the file a path leads to. Only its attributes are
// asked for, which another program holding the file open does not refuse.
bool describe(const QString& path, BY_HANDLE_FILE_INFORMATION& info)
{
    const HANDLE file = CreateFileW(wide(QDir::toNativeSeparators(path)), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return known;
}

// The system's own words for the last error.
QString lastError() { return systemText(GetLastError()); }

quint64 fileIndex(const BY_HANDLE_FILE_INFORMATION& info)
{
    return quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
}

// The attributes a player sets that a new file in the old one's place must
// carry too. Read-only is refused before any new file is made; archive is
// left as a new file has it, set: the file has changed.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

} // namespace

std::unique_ptr<QFile> openRegular(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    return file;
}

SaveTarget saveTarget(const QString& motdPath)
{
    const QFileInfo info(motdPath);
    if (info.isSymLink()) {
        if (!info.exists())
            return notRegular(motdPath, info.symLinkTarget(), {});
        if (!info.isFile())
            return notRegular(motdPath, info.symLinkTarget(), QStringLiteral("something else"));
    } else if (!info.exists()) {
        return missing(motdPath);
    } else if (!info.isFile()) {
        return notRegular(motdPath, {}, info.isDir() ? QStringLiteral("a folder") : QStringLiteral("something else"));
    }
    SaveTarget target;
    target.kind = SaveTarget::Kind::Regular;
    target.name = motdPath;
    target.path = info.isSymLink() ? info.canonicalFilePath() : motdPath;
    BY_HANDLE_FILE_INFORMATION file;
    if (!describe(target.path, file))
        return refused(motdPath, QStringLiteral("%1 cannot be reached: %2").arg(shown(motdPath), lastError()));
    // Windows would refuse the write with no more than "Access is denied";
    // the player is told which attribute to clear.
    if (file.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return refused(motdPath, QStringLiteral("%1 is read-only").arg(shown(target.path)));
    // A program that holds the file open and shares no deleting keeps any
    // other file from its place, and Windows would say no more at the end
    // than "Access is denied".
    const HANDLE replaceable = CreateFileW(wide(QDir::toNativeSeparators(target.path)), DELETE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (replaceable != INVALID_HANDLE_VALUE)
        CloseHandle(replaceable);
    else if (GetLastError() == ERROR_SHARING_VIOLATION)
        return refused(motdPath, QStringLiteral("%1 is in use by another program").arg(shown(target.path)));
    // NTFS hard links: a new file would take only this one name.
    target.shared = file.nNumberOfLinks > 1;
    target.device = target.nameDevice = file.dwVolumeSerialNumber;
    target.inode = target.nameInode = fileIndex(file);
    target.mode = file.dwFileAttributes;
    return target;
}

bool takeOver(QSaveFile& fresh, const SaveTarget& target)
{
    const DWORD kept = target.mode & keptAttributes;
    if (!kept)
        return true;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fresh.handle()));
    FILE_BASIC_INFO basic;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        return false;
    basic.FileAttributes = (basic.FileAttributes & ~(keptAttributes | FILE_ATTRIBUTE_NORMAL)) | kept;
    return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
}

std::unique_ptr<QFile> openInPlace(const SaveTarget& target, QString& reason)
{
    auto file = std::make_unique<QFile>(target.path);
    // Read and write: write alone would truncate it.
    if (!file->open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        reason = file->errorString();
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION opened;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file->handle()));
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &opened) ||
        opened.dwVolumeSerialNumber != target.device || fileIndex(opened) != target.inode) {
        reason = QStringLiteral("%1 was replaced while it was being saved").arg(shown(target.path));
        return nullptr;
    }
    return file;
}

bool syncToDisk(QFile& file, QString& reason)
{
    // Some failures of a write, on network disks for one, show only here.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle))
        return true;
    reason = lastError();
    return false;
}

#endif

} // namespace zorvix::motdfs
