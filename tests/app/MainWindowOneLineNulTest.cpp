// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A NUL never enters a single-line box, however it comes: what the box
// shows is what the game gets.
#include "KeyboardFixture.h"

#include "GamePath.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace zorvix;
using namespace keyboardtest;

class NulIntoABox : public MainWindowKeyboard, public testing::WithParamInterface<Way> {};

TEST_P(NulIntoABox, IsLostAndTheGameGetsWhatTheBoxShows)
{
    const QString put = QString::fromUtf16(u"\0q2\0dm1\0", 8);
    showTab(1);
    auto* map = focus<QLineEdit>("txtMap");
    keyboardtest::put(map, GetParam(), put);
    // Windows' own clipboard text ends at a NUL: what it hands on is what
    // the box may take.
    QString reached = put;
    if (GetParam() == Way::CtrlV || GetParam() == Way::ShiftInsert)
        reached = QGuiApplication::clipboard()->text();
    ASSERT_FALSE(reached.isEmpty());
    const QString shown = QString(reached).remove(QChar(u'\0'));
    EXPECT_EQ(map->text(), shown);
    EXPECT_EQ(window->options().txtMap.text, shown);
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    const QStringList arguments = gameArguments();
    ASSERT_FALSE(arguments.isEmpty());
    EXPECT_EQ(arguments.last(), shown);
    EXPECT_EQ(control<QLabel>("lblThing")->text(), gamePathIn(folder) + " " + arguments.join(' '));
}

INSTANTIATE_TEST_SUITE_P(EveryWay, NulIntoABox,
                         testing::Values(Way::CtrlV, Way::ShiftInsert, Way::Drop, Way::InputMethod));
