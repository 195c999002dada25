// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Loads that only a POSIX system can stage: a read error after the open, and
// permission bits that keep a user out.
#include "InChild_unix.h"
#include "LoadCases.h"
#include "Motd.h"
#include "UnusualInput.h"

#include "QtPrinters.h"

#include <QFile>
#include <QFileInfo>

using namespace zorvix;

namespace {

const MotdLoad noFile{{}, false, MotdMessage::NoFile};

TEST_F(UnusualInput, ReadErrorAfterOpeningIsNoFile)
{
    // Reading this process's memory at address 0 opens fine and then fails.
    if (!QFileInfo::exists("/proc/self/mem"))
        GTEST_SKIP() << "needs /proc/self/mem";
    ASSERT_TRUE(QFile::link("/proc/self/mem", app.file(AppFolder::motd)));
    EXPECT_EQ(loadMotd(app.path()), noFile);
}

TEST_F(UnusualInput, FileWithoutReadPermissionIsNoFile)
{
    ASSERT_TRUE(app.write("Line 1\r\n"));
    ASSERT_TRUE(QFile::setPermissions(app.file(AppFolder::motd), QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    const ChildResult<MotdLoad> run = loadInChild(becomeUnprivileged, app.path());
    if (!run.prepared)
        GTEST_SKIP() << "could not become an unprivileged user";
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.result, noFile);
}

} // namespace
