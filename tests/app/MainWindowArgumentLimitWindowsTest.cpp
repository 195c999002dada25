// SPDX-License-Identifier: GPL-2.0-or-later
// The argument count on Windows, where the game splits the raw line itself,
// read in the system code page (Windows-1252 in these tests): id's engine at
// every byte above 126, Yamagi's at blanks only. The question comes when
// either count is over 49, and gives the larger.
#include "ArgumentLimit.h"

using namespace zorvix;

namespace {

// 26 plain words and two with "é" inside: 48 arguments by the blanks, 50
// for id's engine, to which each "Café_n" is "Caf" and "_n".
QStringList accentedName()
{
    QStringList name;
    for (int i = 1; i <= 26; ++i)
        name << QString("w%1").arg(i);
    return name << QString::fromUtf16(u"Caf\u00e9_1") << QString::fromUtf16(u"Caf\u00e9_2");
}

} // namespace

TEST_F(ArgumentLimit, AnAccentInAValueIsABreakToIdsEngineAndAsksAt48)
{
    const QStringList arguments = serverNamedByPaste(accentedName());
    ASSERT_EQ(arguments.size(), 48);
    dialogs.answers = {QMessageBox::No};
    click("cmdLaunch");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectTheQuestion(dialogs.messages[0], 50);
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

TEST_F(ArgumentLimit, YesStartsTheAccentedLineUnchanged)
{
    const QStringList arguments = serverNamedByPaste(accentedName());
    dialogs.answers = {QMessageBox::Yes};
    click("cmdLaunch");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectTheQuestion(dialogs.messages[0], 50);
    EXPECT_EQ(gameArguments(), arguments);
}

// A word of accents alone is nothing to id's engine and one argument to
// Yamagi's: 50 for Yamagi, 20 for id, and the question gives the 50.
TEST_F(ArgumentLimit, TheQuestionGivesTheLargerOfTheTwoCounts)
{
    const QStringList arguments = serverNamedByPaste(QStringList(30, QString::fromUtf16(u"\u00e9\u00e8")));
    ASSERT_EQ(arguments.size(), 50);
    dialogs.answers = {QMessageBox::No};
    click("cmdLaunch");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectTheQuestion(dialogs.messages[0], 50);
}
