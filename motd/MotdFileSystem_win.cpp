// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MotdFileSystem_win.h"
#include "MotdFileSystem.h"
#include "SystemError.h"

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

// What _get_osfhandle's failure means, which sets no Windows error: the file
// has no handle Windows knows.
QString noHandle() { return SystemError(ERROR_INVALID_HANDLE).text(); }

// What Windows tells of the file a path leads to, or, where it cannot tell,
// why not. Only its attributes are asked for, which another program holding
// the file open does not refuse.
bool describe(const QString& path, BY_HANDLE_FILE_INFORMATION& info, SystemError* error = nullptr)
{
    const HANDLE file = CreateFileW(wide(shown(path)), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error)
            *error = SystemError::last();
        return false;
    }
    const bool known = fileCalls().information(file, &info);
    // Before the handle is closed, which may set an error code of its own.
    if (!known && error)
        *error = SystemError::last();
    fileCalls().close(file);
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
    FILE_BASIC_INFO now;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandleEx(handle, FileBasicInfo, &now, sizeof now))
        return false;
    // Only the attributes change. A time given here, even the one just read,
    // would stay fixed for every later write through this handle, and the
    // saved file would keep the moment it was made; zero leaves each time
    // as the system keeps it.
    FILE_BASIC_INFO changed{};
    changed.FileAttributes = (now.FileAttributes & ~(keptAttributes | FILE_ATTRIBUTE_NORMAL)) | kept;
    return fileCalls().setInformation(handle, FileBasicInfo, &changed, sizeof changed);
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
    SystemError unreachable(0);
    if (!describe(target.path, file, &unreachable))
        return SaveTarget::refused(motdPath,
                                   QStringLiteral("%1 cannot be reached: %2").arg(shown(motdPath), unreachable.text()));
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
        fileCalls().close(replaceable);
    else if (SystemError::last().code() == ERROR_SHARING_VIOLATION)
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

SaveStep NewFile::open(const SaveTarget* kept)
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

namespace {

// What keeps a new file from its place is most often a program that opened
// it the moment it was closed (a virus scanner, the search indexer, a sync
// client) and lets go of it soon: the move is tried again, this often, this
// long apart.
constexpr int moveTries = 16;
constexpr DWORD moveWait = 100; // milliseconds

bool moveInto(const QString& fresh, const QString& target)
{
    // No MOVEFILE_REPLACE_EXISTING: a file made there meanwhile is not
    // written over.
    return MoveFileExW(wide(fresh), wide(target), MOVEFILE_WRITE_THROUGH);
}

bool isFile(const QString& path, const FileIdentity& identity)
{
    BY_HANDLE_FILE_INFORMATION info;
    return describe(path, info) && sameFile(identityOf(info), identity);
}

} // namespace

SaveStep NewFile::commit()
{
    // A new file the flush fails on must not take the old one's place.
    if (const SaveStep synced = syncToDisk(*d->file); !synced.done())
        return synced;
    // Closed for good: QTemporaryFile keeps its file open past close().
    d->closed = shown(d->file->fileName());
    d->file->setAutoRemove(false);
    d->file.reset();
    const QString fresh = d->closed;
    const QString target = shown(d->path);
    if (!d->replaced) {
        if (!moveInto(fresh, target))
            return failed(SystemError::last().text());
        d->closed.clear();
        return done();
    }
    // The new file takes the old one's ACL, creation time, alternate data
    // streams, object ID, compression and encryption, none of which a rename
    // over it would keep. Without flags, what cannot be merged fails the
    // call rather than being lost. The old file goes by a name of this
    // save's own on its way out, so that, should the call stop half-way,
    // where it is can be told.
    const QString backup = fresh + QStringLiteral(".old");
    BY_HANDLE_FILE_INFORMATION freshInfo;
    const bool freshKnown = describe(fresh, freshInfo);
    if (fileCalls().replace(wide(target), wide(fresh), wide(backup), 0, nullptr, nullptr)) {
        d->closed.clear();
        DeleteFileW(wide(backup));
        return done();
    }
    SystemError error = SystemError::last();
    const QString old = isFile(backup, *d->replaced->identity) ? backup : QString();
    const auto inPlace = [&] {
        d->closed.clear();
        if (!old.isEmpty())
            DeleteFileW(wide(old));
        return done();
    };
    // Where the old file could not give all of that, it is still in place
    // and can be written over, which keeps everything.
    if (stillThere(*d->replaced))
        return notHere();
    // Still in place, though held open now in a way that stops a rewrite.
    if (isFile(target, *d->replaced->identity))
        return failed(error.text());
    // Failed, and yet the new file is where it was to go.
    if (freshKnown && isFile(target, identityOf(freshInfo)))
        return inPlace();
    // The call took the old file from its place and could not put the new
    // one there (ERROR_UNABLE_TO_MOVE_REPLACEMENT, _2): while the place is
    // empty, the new text takes it; the new file is not dropped.
    for (int tried = 0; !QFileInfo::exists(target) && QFileInfo::exists(fresh);) {
        if (moveInto(fresh, target))
            return inPlace();
        error = SystemError::last();
        if (++tried == moveTries)
            break;
        fileCalls().wait(moveWait);
    }
    // Neither text is lost: each stays where it is, and the user is told.
    d->closed.clear();
    const QString place = QFileInfo::exists(target)
                              ? QStringLiteral("%1 is now another file, put there meanwhile.").arg(target)
                              : QStringLiteral("There is no %1 now.").arg(target);
    const QString oldText = old.isEmpty() ? QStringLiteral("The old text is gone.")
                                          : QStringLiteral("The old text is in %1.").arg(old);
    const QString newText = QFileInfo::exists(fresh) ? QStringLiteral("The new text is in %1.").arg(fresh)
                                                     : QStringLiteral("The new text is gone.");
    return failedLeaving(error.text(), place + u' ' + oldText + u' ' + newText);
}

SaveStep openInPlace(const SaveTarget& target, QFile& file)
{
    file.setFileName(target.path);
    // Read and write: write alone would truncate it.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    const HANDLE handle = handleOf(file);
    if (handle == INVALID_HANDLE_VALUE) {
        file.close();
        return failed(noHandle());
    }
    BY_HANDLE_FILE_INFORMATION opened;
    if (!fileCalls().information(handle, &opened)) {
        const QString reason = SystemError::last().text();
        file.close();
        return failed(reason);
    }
    if (!sameFile(identityOf(opened), *target.identity)) {
        file.close();
        return failed(replacedMeanwhile(target.path));
    }
    return done();
}

SaveStep syncToDisk(QFileDevice& file)
{
    // Some failures of a write, on network disks for one, show only here.
    const HANDLE handle = handleOf(file);
    if (handle == INVALID_HANDLE_VALUE)
        return failed(noHandle());
    if (!fileCalls().flush(handle))
        return failed(SystemError::last().text());
    return done();
}

} // namespace zorvix::motdfs
