// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ApplicationFolder.h"

#include "ApplicationFolder_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zorvix {

// Takes the folder's name as the system's bytes where it gives them, otherwise as Qt's text, and
// words the report for a folder that cannot be used. An empty path beside a filled shown means a
// name that text cannot hold; both empty mean no folder was found.
ApplicationFolder findApplicationFolder()
{
    const QByteArray name = executableFolderName();
    if (!name.isEmpty())
        return folderNamed(name);
    // Qt's own answer: the system's name in full, or empty when it has none.
    const QString folder = QCoreApplication::applicationDirPath();
    return {folder, QDir::toNativeSeparators(folder)};
}

ApplicationFolder folderNamed(const QByteArray& name)
{
    const QString text = QFile::decodeName(name);
    ApplicationFolder folder{{}, QDir::toNativeSeparators(text)};
    // With UTF-8 names a byte 0xFF decodes to U+FFFD, which encodes back as EF BF BD: the bytes
    // differ, so path stays empty.
    if (!name.isEmpty() && QFile::encodeName(text) == name)
        folder.path = text;
    return folder;
}

FolderReport unusableFolderReport(const ApplicationFolder& folder)
{
    const QString title = QStringLiteral("Folder Not Usable");
    const QString nothingDone = QStringLiteral("Nothing was started, read or changed.");
    // path is empty in both cases, so shown tells them apart.
    if (folder.shown.isEmpty())
        return {title, QStringLiteral("Zorvix Launch cannot find the folder it is in.\n\n%1").arg(nothingDone)};
    return {title, QStringLiteral("Zorvix Launch cannot work in its folder, whose name is not valid UTF-8:\n\n"
                                  "%1\n\n%2 Rename the folder, then start Zorvix Launch again.")
                       .arg(folder.shown, nothingDone)};
}

} // namespace zorvix
