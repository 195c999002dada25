#include "EightBit.h"
#include "Motd.h"
#include "MotdFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorvix {

namespace {

using motdfs::SaveTarget;

// The box's lines as the file has them: CR LF between, and one at the end.
QString fileLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines + QStringLiteral("\r\n");
}

MotdSave failed(const QString& reason) { return {false, reason}; }
MotdSave failedPartway(const QString& reason) { return {false, reason, true}; }

// Writes all of the bytes to an unbuffered file, or says why not.
bool writeAll(QFileDevice& file, QByteArrayView bytes, QString& reason)
{
    // A short write leaves Qt without the system's reason; the write of the
    // rest that follows fails with it (a full disk, a size limit).
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            reason = file.errorString();
            if (reason.isEmpty() || reason == QFile().errorString())
                reason = QStringLiteral("Not all of it could be written; the disk may be full");
            return false;
        }
        done += written;
    }
    return true;
}

enum class Replaced { Done, Failed, NotHere };

// A new file put in place of the old once complete: a full disk or a size
// limit never leaves half a message behind. NotHere when the new file
// cannot keep what the old one has (the folder takes no new file, or its
// owner or group cannot be given), so the save must go another way.
Replaced replace(const QString& path, const SaveTarget* kept, const QByteArray& bytes, MotdSave& result)
{
    QSaveFile file(path);
    // Unbuffered, so that every failure of a write shows in writeAll(): a
    // buffer flushed inside commit() could fail there and the short file
    // still be put in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (kept)
            return Replaced::NotHere;
        result = failed(file.errorString());
        return Replaced::Failed;
    }
    if (kept && !motdfs::takeOver(file, *kept)) {
        file.cancelWriting();
        return Replaced::NotHere;
    }
    QString reason;
    if (!writeAll(file, bytes, reason)) {
        file.cancelWriting();
        result = failed(reason);
        return Replaced::Failed;
    }
    // The last look before the rename: what was checked must still be there.
    if (kept && !motdfs::stillThere(*kept)) {
        file.cancelWriting();
        result = failed(QStringLiteral("%1 was replaced while it was being saved").arg(QDir::toNativeSeparators(path)));
        return Replaced::Failed;
    }
    if (!file.commit()) {
        result = failed(file.errorString());
        return Replaced::Failed;
    }
    result = {true, {}};
    return Replaced::Done;
}

// The old file written over, as an editor does when a new file would lose
// its owner or links. Its new end goes first: should that not fit (a full
// disk, a size limit), the file is cut back and left as it was. Only then
// are the old bytes overwritten, which needs no more room.
MotdSave rewriteInPlace(const SaveTarget& target, const QByteArray& bytes)
{
    QString reason;
    const std::unique_ptr<QFile> file = motdfs::openInPlace(target, reason);
    if (!file)
        return failed(reason);
    const qint64 oldSize = file->size();
    const qint64 newSize = bytes.size();
    if (newSize > oldSize) {
        if (!file->seek(oldSize) || !writeAll(*file, QByteArrayView(bytes).sliced(oldSize), reason)) {
            if (reason.isEmpty()) // the seek
                reason = file->errorString();
            if (!file->resize(oldSize))
                return failedPartway(reason);
            return failed(reason);
        }
    }
    if (!file->seek(0) || !writeAll(*file, QByteArrayView(bytes).first(std::min(oldSize, newSize)), reason) ||
        (newSize < oldSize && !file->resize(newSize))) {
        return failedPartway(reason.isEmpty() ? file->errorString() : reason);
    }
    if (!motdfs::syncToDisk(*file, reason))
        return failedPartway(reason);
    return {true, {}};
}

} // namespace

MotdSave saveMotd(const QString& applicationFolder, const QString& text)
{
    const QString path = motdPath(applicationFolder);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return failed(QStringLiteral("The folder %1 does not exist").arg(folderName));
    if (!folder.isDir())
        return failed(QStringLiteral("%1 is not a folder").arg(folderName));

    const EightBit bytes = toEightBit(fileLines(text));
    if (bytes.unstorable) {
        if (bytes.unstorable->isEmpty())
            return failed(QStringLiteral("The text holds characters the file cannot store"));
        if (bytes.unreadable)
            return failed(QStringLiteral("The text holds \u201C%1\u201D, which stands for bytes of the file that the "
                                         "system's code page has no character for; saved, they would be lost")
                              .arg(unreadableByte));
        return failed(QStringLiteral("The file cannot store the character \u201C%1\u201D").arg(*bytes.unstorable));
    }

    const SaveTarget target = motdfs::saveTarget(path);
    MotdSave result;
    switch (target.kind) {
    case SaveTarget::Kind::Refused:
        return failed(target.reason);
    case SaveTarget::Kind::Missing:
        // Deleted since the load: made anew, as a new file is made.
        replace(path, nullptr, bytes.bytes, result);
        return result;
    case SaveTarget::Kind::Regular:
        // A new file cannot share the old one's other names.
        if (!target.shared && replace(target.path, &target, bytes.bytes, result) != Replaced::NotHere)
            return result;
        return rewriteInPlace(target, bytes.bytes);
    }
    return result;
}

} // namespace zorvix
