#include "EightBit.h"
#include "Motd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorvix {

namespace {

// The box's lines as the file has them: CR LF between, and one at the end.
QString fileLines(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines + QStringLiteral("\r\n");
}

MotdSave failed(const QString& reason) { return {false, reason}; }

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
        return failed(QStringLiteral("The file cannot store the character \u201C%1\u201D").arg(*bytes.unstorable));
    }

    // Written beside the old file and put in its place only when complete:
    // a full disk or a size limit never leaves half a message behind. No
    // direct-write fallback, which would give that up.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // The flush is checked here because commit() only looks at errors of
    // write(): a flush that fails inside it, under a file size limit for
    // one, would still put the short file in place.
    if (file.write(bytes.bytes) != bytes.bytes.size() || !file.flush()) {
        // A short write leaves Qt without the system's reason.
        QString reason = file.errorString();
        if (reason.isEmpty() || reason == QFile().errorString())
            reason = QStringLiteral("Not all of it could be written; the disk may be full");
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {true, {}};
}

} // namespace zorvix
