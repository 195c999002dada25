// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace zorvix {

// The application folder: the folder that holds the launcher's executable,
// where it finds the game and the message of the day. There is no other:
// should the folder have no path text that names it exactly, it cannot be
// used, and no other folder stands in for it. (On Linux that is a name that
// is not UTF-8, which Qt cannot hold; a path text with stand-ins for its
// bytes would name some other file, or none.)
struct ApplicationFolder {
    QString path;  // the folder for every file the launcher names; empty when it cannot be used
    QString shown; // the folder as the system names it, for the user; bytes that are no text show as U+FFFD
};

// Where the running launcher lies. Needs the QCoreApplication.
ApplicationFolder findApplicationFolder();

// The folder from its name as the system gives it, in bytes: usable when the
// path text read from them gives the same bytes back.
ApplicationFolder folderNamed(const QByteArray& name);

struct FolderReport {
    QString title;
    QString text;
};

// The report at start that the launcher cannot work where it is.
FolderReport unusableFolderReport(const ApplicationFolder& folder);

} // namespace zorvix
