// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdFileCalls_win.h"
#include "MotdFileSystem.h"
#include "SystemText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <io.h>
#include <windows.h>

// No FIFOs or devices under a folder here; attributes instead of owners and
// modes, and ReplaceFileW to keep what a file has beyond its bytes.
namespace zorvix::motdfs {

struct FileIdentity {
    DWORD volumeSerial;
    quint64 fileIndex;
    DWORD attributes;
};

FileCalls& fileCalls()
{
    static FileCalls calls;
    return calls;
}

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
const wchar_t* wide(const QString& path) { return reinterpret_cast<const wchar_t*>(path.utf16()); }

// The system's own words for the last error.
QString lastError() { return systemText(GetLastError()); }

// What Windows tells of the file a path leads to. Only its attributes are
// asked for, which another program holding the file open does not refuse.
bool describe(const QString& path, BY_HANDLE_FILE_INFORMATION& info)
{
    const HANDLE file = CreateFileW(wide(shown(path)), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return known;
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    return {info.dwVolumeSerialNumber, quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
            info.dwFileAttributes};
}

HANDLE handleOf(QFileDevice& file) { return reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())); }

// The attributes a player sets that a new file in the old one's place must
// carry too, whatever ReplaceFileW merges (Wine's merges nothing).
// Read-only is refused before any new file is made; archive is left as a
// new file has it, set: the file has changed.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool takeOver(QFileDevice& fresh, const FileIdentity& old)
{
    const DWORD kept = old.attributes & keptAttributes;
    if (!kept)
        return true;
    const HANDLE handle = handleOf(fresh);
    FILE_BASIC_INFO basic;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic))
        return false;
    basic.FileAttributes = (basic.FileAttributes & ~(keptAttributes | FILE_ATTRIBUTE_NORMAL)) | kept;
    return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
}

// QTemporaryFile opens buffered unless asked otherwise, which only its
// subclasses may.
class UnbufferedFile : public QTemporaryFile {
public:
    using QTemporaryFile::QTemporaryFile;
    bool open() { return QTemporaryFile::open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
};

} // namespace

bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.volumeSerial == b.volumeSerial && a.fileIndex == b.fileIndex;
}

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
            return SaveTarget::notRegular(motdPath, info.symLinkTarget(), {});
        if (!info.isFile())
            return SaveTarget::notRegular(motdPath, info.symLinkTarget(), QStringLiteral("something else"));
    } else if (!info.exists()) {
        return SaveTarget::missing(motdPath);
    } else if (!info.isFile()) {
        return SaveTarget::notRegular(motdPath, {},
                                      info.isDir() ? QStringLiteral("a folder") : QStringLiteral("something else"));
    }
    SaveTarget target;
    target.kind = SaveTarget::Kind::Regular;
    target.name = motdPath;
    target.path = info.isSymLink() ? info.canonicalFilePath() : motdPath;
    BY_HANDLE_FILE_INFORMATION file;
    if (!describe(target.path, file))
        return SaveTarget::refused(motdPath, QStringLiteral("%1 cannot be reached: %2").arg(shown(motdPath), lastError()));
    // Windows would refuse the write with no more than "Access is denied";
    // the player is told which attribute to clear.
    if (file.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return SaveTarget::refused(motdPath, QStringLiteral("%1 is read-only").arg(shown(target.path)));
    // A program that holds the file open and shares no deleting keeps any
    // other file from its place, and Windows would say no more at the end
    // than "Access is denied".
    const HANDLE replaceable = CreateFileW(wide(shown(target.path)), DELETE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (replaceable != INVALID_HANDLE_VALUE)
        CloseHandle(replaceable);
    else if (GetLastError() == ERROR_SHARING_VIOLATION)
        return SaveTarget::refused(motdPath, QStringLiteral("%1 is in use by another program").arg(shown(target.path)));
    // NTFS hard links: a new file would take only this one name.
    target.shared = file.nNumberOfLinks > 1;
    target.identity = std::make_shared<const FileIdentity>(identityOf(file));
    return target;
}

struct NewFile::Private {
    QString path;
    std::unique_ptr<UnbufferedFile> file;
    QString closed; // the file once closed, until it is in place
    const SaveTarget* replaced = nullptr;

    ~Private()
    {
        if (!closed.isEmpty())
            DeleteFileW(wide(closed));
    }
};

NewFile::NewFile(const QString& path) : d(std::make_unique<Private>())
{
    d->path = path;
    d->file = std::make_unique<UnbufferedFile>(path + QStringLiteral(".XXXXXX"));
}

NewFile::~NewFile() = default;

Outcome NewFile::open(const SaveTarget* kept)
{
    // Unbuffered, so that every failure of a write shows where it happens.
    if (!d->file->open())
        return kept ? notHere() : failed(d->file->errorString());
    if (kept && !takeOver(*d->file, *kept->identity))
        return notHere();
    d->replaced = kept;
    return done();
}

QFileDevice& NewFile::device() { return *d->file; }

Outcome NewFile::commit()
{
    // A new file the flush fails on must not take the old one's place.
    if (const Outcome synced = syncToDisk(*d->file); !synced.done())
        return synced;
    // Closed for good: QTemporaryFile keeps its file open past close().
    d->closed = shown(d->file->fileName());
    d->file->setAutoRemove(false);
    d->file.reset();
    const QString fresh = d->closed;
    const QString target = shown(d->path);
    const auto moved = [&] {
        if (!MoveFileExW(wide(fresh), wide(target), MOVEFILE_WRITE_THROUGH))
            return false;
        d->closed.clear();
        return true;
    };
    if (!d->replaced) {
        // Nothing to replace: a file made there meanwhile is not written over.
        return moved() ? done() : failed(lastError());
    }
    // The new file takes the old one's ACL, creation time, alternate data
    // streams, object ID, compression and encryption, none of which a rename
    // over it would keep. Without flags, what cannot be merged fails the
    // call rather than being lost.
    if (fileCalls().replace(wide(target), wide(fresh), nullptr, 0, nullptr, nullptr)) {
        d->closed.clear();
        return done();
    }
    const QString reason = lastError();
    // Where the old file could not give all of that, it is still in place
    // and can be written over, which keeps everything.
    if (stillThere(*d->replaced))
        return notHere();
    // ReplaceFileW may fail with the old file gone and the new one where it
    // was written: the new text, whole, takes the empty place.
    if (!QFileInfo::exists(d->path) && moved())
        return done();
    return failed(reason);
}

Outcome openInPlace(const SaveTarget& target, QFile& file)
{
    file.setFileName(target.path);
    // Read and write: write alone would truncate it.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    BY_HANDLE_FILE_INFORMATION opened;
    const HANDLE handle = handleOf(file);
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &opened) ||
        !sameFile(identityOf(opened), *target.identity)) {
        file.close();
        return failed(replacedMeanwhile(target.path));
    }
    return done();
}

Outcome syncToDisk(QFileDevice& file)
{
    // Some failures of a write, on network disks for one, show only here.
    const HANDLE handle = handleOf(file);
    if (handle != INVALID_HANDLE_VALUE && fileCalls().flush(handle))
        return done();
    return failed(lastError());
}

} // namespace zorvix::motdfs
