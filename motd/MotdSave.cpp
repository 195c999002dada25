#include "EightBit.h"
#include "Motd.h"

#include <QDir>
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
        return failed(QStringLiteral("the folder %1 does not exist").arg(folderName));
    if (!folder.isDir())
        return failed(QStringLiteral("%1 is not a folder").arg(folderName));

    const EightBit bytes = toEightBit(fileLines(text));
    if (bytes.unstorable) {
        if (bytes.unstorable->isEmpty())
            return failed(QStringLiteral("the text holds characters the file cannot store"));
        return failed(QStringLiteral("the file cannot store the character \u201C%1\u201D").arg(*bytes.unstorable));
    }

    // Written beside the old file and put in its place only when complete:
    // a full disk or a size limit never leaves half a message behind. No
    // direct-write fallback, which would give that up.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (file.write(bytes.bytes) != bytes.bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return {true, {}};
}

} // namespace zorvix
