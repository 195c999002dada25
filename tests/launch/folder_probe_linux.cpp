// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Prints the application folder as the launcher finds it at start: the path
// it would use, in the file system's bytes (empty when it cannot use the
// folder), and the folder as shown to the user, in UTF-8. The folder tests
// put this program where a launcher may lie and start it as a player would.
#include "ApplicationFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const zorvix::ApplicationFolder folder = zorvix::findApplicationFolder();
    const QByteArray out = "path:" + QFile::encodeName(folder.path) + "\nshown:" + folder.shown.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, out.size(), stdout);
    return 0;
}
