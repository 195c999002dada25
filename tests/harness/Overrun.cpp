// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The tests of harness.overrun-ends-the-program, in this order in one
// program: the first runs past the program's limit, the second would run on
// the event loop the first left.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Overrun, AnEventLoopThatNothingEnds)
{
    QEventLoop loop;
    loop.exec();
}

TEST(Overrun, ALaterEventLoopRunsUntilItIsEnded)
{
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    QElapsedTimer ran;
    ran.start();
    loop.exec();
    EXPECT_GE(ran.elapsed(), 400) << "the event loop returned before it was ended";
}
