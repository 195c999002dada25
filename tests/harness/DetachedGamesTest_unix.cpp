// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The test program waits for the games it started, and for them alone: a
// child that QProcess started keeps its exit for QProcess to read.
#include "DetachedGames.h"
#include "GameStart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DetachedGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        adoptDetachedGames();
        // A game that runs for a second, then marks its end in its folder.
        game = root.path() + "/quake2.exe";
        QFile script(game);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 1\n: > ended\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void TearDown() override { EXPECT_TRUE(detachedGamesEnded()) << "a game started still runs"; }

    void startTheGame()
    {
        const zorvix::GameStart start = zorvix::startGame(game, game);
        ASSERT_TRUE(start.started) << start.reason.toStdString();
    }

    bool gameEnded() const { return QFile::exists(root.path() + "/ended"); }

    QTemporaryDir root;
    QString game;
};

TEST_F(DetachedGameTest, IsWaitedForUntilItEnds)
{
    ASSERT_NO_FATAL_FAILURE(startTheGame());
    EXPECT_FALSE(detachedGamesEnded(100)) << "the game runs for a second";
    EXPECT_TRUE(detachedGamesEnded());
    EXPECT_TRUE(gameEnded()) << "the wait ended before the game";
}

TEST_F(DetachedGameTest, LeavesTheExitOfAChildOfQProcessToQProcess)
{
    QProcess child;
    child.start("/bin/sh", {"-c", "sleep 0.3; exit 7"});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(startTheGame());
    EXPECT_TRUE(detachedGamesEnded()); // the child ends while this waits for the game
    EXPECT_TRUE(gameEnded());
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 7);
}

TEST_F(DetachedGameTest, IsNotAChildOfQProcessThatStillRuns)
{
    QProcess child;
    child.start("/bin/sh", {"-c", "exec sleep 60"});
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_TRUE(detachedGamesEnded(2000)) << "no game was started";
    child.kill();
    EXPECT_TRUE(child.waitForFinished(10000));
}

} // namespace
