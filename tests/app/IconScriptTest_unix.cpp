// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The committed icon is what its script makes. The script is Python, which
// the Windows tests, run under Wine, do not have: this runs on Linux.
#include "CommittedIcon.h"
#include "QtPrinters.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramIcon, TheScriptMakesTheCommittedIconByteForByte)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        GTEST_SKIP() << "no python3 to run the script";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString made = dir.filePath("zorvix.ico");
    QProcess script;
    script.start(python, {SOURCE_DIR "/resources/make_icon.py", made});
    ASSERT_TRUE(script.waitForFinished(30000));
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    const QByteArray bytes = contentsOf(made);
    EXPECT_EQ(bytes.size(), 766);
    EXPECT_TRUE(bytes == contentsOf(committedIcon)) << "zorvix.ico is out of date: run resources/make_icon.py";
}
