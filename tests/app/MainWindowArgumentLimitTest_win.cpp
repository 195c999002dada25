// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The argument count on Windows, where the game splits the raw line itself,
// read in the system code page (Windows-1252 in these tests): id's engine at
// every byte above 126, Yamagi's at blanks, honouring quotes. The question
// comes when either count is over 49, and gives the larger.
#include "ArgumentCount.h"
#include "ArgumentLimit.h"

#include <QFile>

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
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::No, 50));
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

// Started, the game reads the line the system hands it in 8 bits: "é" one
// byte above 126 there, so id's engine makes 50 of it and Yamagi's 48.
TEST_F(ArgumentLimit, YesStartsTheAccentedLineAsTheEnginesWouldCountIt)
{
    const QStringList arguments = serverNamedByPaste(accentedName());
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::Yes, 50));
    EXPECT_EQ(gameArguments(), arguments);
    QFile eightBit(folder + "/quake2-line-8bit.txt");
    ASSERT_TRUE(eightBit.open(QIODevice::ReadOnly));
    const QByteArray line = eightBit.readAll();
    EXPECT_TRUE(line.contains(" Caf\xE9_1 Caf\xE9_2 +set maxclients")) << line.toStdString();
    EXPECT_EQ(idWindowsArgumentCount(line), 50);
    EXPECT_EQ(cRuntimeArgumentCount(line), 48);
}

// A word of accents alone is nothing to id's engine and one argument to
// Yamagi's: 50 for Yamagi, 20 for id, and the question gives the 50.
TEST_F(ArgumentLimit, TheQuestionGivesTheLargerOfTheTwoCounts)
{
    const QStringList arguments = serverNamedByPaste(QStringList(30, QString::fromUtf16(u"\u00e9\u00e8")));
    ASSERT_EQ(arguments.size(), 50);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::No, 50));
}
