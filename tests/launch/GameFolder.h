// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "CommandLine.h"
#include "GamePath.h"
#include "GameStart.h"
#include "DetachedGames.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace gametest {

using namespace zorvix;

// A Quake II folder whose path holds blanks and shell characters, with the
// stand-in game as quake2.exe.
class GameFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        adoptDetachedGames();
        folder = root.path() + "/Quake 2 $(touch x); y";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(STANDIN_PATH, folder + "/quake2.exe"));
        qputenv("ZORVIX_STANDIN_LOG", QByteArray());
    }

    void TearDown() override
    {
        EXPECT_TRUE(detachedGamesEnded()) << "a game started still runs"; // before root goes
    }

    // What the stand-in recorded in a file beside itself, once it has, a
    // line an entry.
    QStringList recorded(const QString& name = "quake2-args.txt")
    {
        QFile log(folder + "/" + name);
        // Until it can be read, not only until it is there: under Wine a
        // file just renamed into place may not open at once.
        const QDeadlineTimer deadline(20000);
        while (!log.open(QIODevice::ReadOnly)) {
            if (deadline.hasExpired())
                return {"<the stand-in wrote nothing>"};
            QThread::msleep(20);
        }
        QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }
    QStringList received() { return recorded(); }

    // Files named as programs that are none: notes.exe, plain text, and
    // folder.exe, a folder.
    void addNonPrograms()
    {
        QFile plain(folder + "/notes.exe");
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("not a program");
        plain.close();
        ASSERT_TRUE(QDir(folder).mkdir("folder.exe"));
    }

    QString launch(const LaunchOptions& o)
    {
        const CommandLineResult line = BuildCommandLine(o, gamePathIn(folder));
        EXPECT_TRUE(std::holds_alternative<QString>(line));
        const GameStart start = startGame(gamePathIn(folder), std::get<QString>(line));
        EXPECT_TRUE(start.started) << start.reason.toStdString();
        return std::get<QString>(line);
    }

    QTemporaryDir root;
    QString folder;
};

// Which platform's expectations hold, where a table has a column for each;
// defined by the platform's own test file.
enum class Platform { Posix, Windows };
Platform testedPlatform();

} // namespace gametest

using gametest::GameFolder;
using gametest::Platform;
using gametest::testedPlatform;
