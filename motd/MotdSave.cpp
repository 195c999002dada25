// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EightBit.h"
#include "Motd.h"
#include "MotdFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorvix {

namespace {

using motdfs::done;
using motdfs::failed;
using motdfs::SaveStep;
using motdfs::SaveTarget;

// The box's lines as the file has them: CR LF between, and one at the end.
QString fileLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines + QStringLiteral("\r\n");
}

MotdSave saved(const SaveStep& step) { return {step.done(), step.reason, false, step.left}; }
MotdSave failedPartway(const QString& reason) { return {false, reason, true}; }

// Writes all of the bytes to an unbuffered file.
SaveStep writeAll(QFileDevice& file, QByteArrayView bytes)
{
    // A short write leaves Qt without the system's reason; the write of the
    // rest that follows fails with it (a full disk, a size limit).
    for (qsizetype sent = 0; sent < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + sent, bytes.size() - sent);
        if (written <= 0) {
            QString reason = file.errorString();
            if (reason.isEmpty() || reason == QFile().errorString())
                reason = QStringLiteral("Not all of it could be written; the disk may be full");
            return failed(reason);
        }
        sent += written;
    }
    return done();
}

// A new file put in place of the old once complete: a full disk or a size
// limit never leaves half a message behind. NotHere when the new file
// cannot keep what the old one has, so the save must go another way.
SaveStep replace(const QString& path, const SaveTarget* kept, const QByteArray& bytes)
{
    motdfs::NewFile file(path);
    if (const SaveStep opened = file.open(kept); !opened.done())
        return opened;
    if (const SaveStep written = writeAll(file.device(), bytes); !written.done())
        return written;
    // The last look before it takes the old one's place: what was checked
    // must still be there.
    if (kept && !motdfs::stillThere(*kept))
        return failed(motdfs::replacedMeanwhile(path));
    return file.commit();
}

// The old file written over, as an editor does when a new file would lose
// its owner or links. Its new end goes first: should that not fit (a full
// disk, a size limit), the file is cut back and left as it was. Only then
// are the old bytes overwritten, which needs no more room.
MotdSave rewriteInPlace(const SaveTarget& target, const QByteArray& bytes)
{
    QFile file;
    if (const SaveStep opened = motdfs::openInPlace(target, file); !opened.done())
        return saved(opened);
    const qint64 oldSize = file.size();
    const qint64 newSize = bytes.size();
    if (newSize > oldSize) {
        const SaveStep end = file.seek(oldSize) ? writeAll(file, QByteArrayView(bytes).sliced(oldSize))
                                               : failed(file.errorString());
        if (!end.done())
            return file.resize(oldSize) ? saved(end) : failedPartway(end.reason);
    }
    if (!file.seek(0))
        return failedPartway(file.errorString());
    if (const SaveStep start = writeAll(file, QByteArrayView(bytes).first(std::min(oldSize, newSize)));
        !start.done())
        return failedPartway(start.reason);
    if (newSize < oldSize && !file.resize(newSize))
        return failedPartway(file.errorString());
    if (const SaveStep synced = motdfs::syncToDisk(file); !synced.done())
        return failedPartway(synced.reason);
    return {true, {}};
}

// Why the text cannot become the file's bytes, for the user.
QString unstorable(const EightBit& bytes)
{
    switch (bytes.kind) {
    case EightBit::Kind::Stored:
        break;
    case EightBit::Kind::Unstorable:
        return QStringLiteral("The file cannot store the character \u201C%1\u201D").arg(bytes.character);
    case EightBit::Kind::Unreadable:
        return QStringLiteral("The text holds \u201C%1\u201D, which stands for bytes of the file that the "
                              "system's code page has no character for; saved, they would be lost")
            .arg(bytes.character);
    case EightBit::Kind::Altered:
        return QStringLiteral("The text holds characters the file cannot store");
    }
    return {};
}

} // namespace

MotdSave saveMotd(const QString& applicationFolder, const QString& text)
{
    const QString path = motdPath(applicationFolder);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return saved(failed(QStringLiteral("The folder %1 does not exist").arg(folderName)));
    if (!folder.isDir())
        return saved(failed(QStringLiteral("%1 is not a folder").arg(folderName)));

    const EightBit bytes = toEightBit(fileLines(text));
    if (bytes.kind != EightBit::Kind::Stored)
        return saved(failed(unstorable(bytes)));

    const SaveTarget target = motdfs::saveTarget(path);
    switch (target.kind) {
    case SaveTarget::Kind::Refused:
        return saved(failed(target.reason));
    case SaveTarget::Kind::Missing:
        // Deleted since the load: made anew, as a new file is made.
        return saved(replace(path, nullptr, bytes.bytes));
    case SaveTarget::Kind::Regular:
        // A new file cannot share the old one's other names.
        if (!target.shared) {
            const SaveStep replaced = replace(target.path, &target, bytes.bytes);
            if (replaced.kind != SaveStep::Kind::NotHere)
                return saved(replaced);
        }
        return rewriteInPlace(target, bytes.bytes);
    }
    return {};
}

} // namespace zorvix
