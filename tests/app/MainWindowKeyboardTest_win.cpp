// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a pasted map makes of the game's arguments on Windows, which hands a
// program no more than 32,766 characters of command line.
#include "KeyboardFixture.h"

#include "GamePath.h"
#include "GameStart.h"

using namespace keyboardtest;

TEST_F(MainWindowKeyboard, APastedMapReachesTheGameInWholeCharacters)
{
    // A text far beyond the box's room is cut between characters. Of that,
    // as much as Windows passes on reaches the game with no half of a
    // character as a replacement character.
    showTab(1);
    auto* map = focus<QLineEdit>("txtMap");
    put(map, Way::CtrlV, emoji.repeated(20000));
    ASSERT_TRUE(map->text() == emoji.repeated(16383));
    const QString game = gamePathIn(folder);
    const qsizetype room = 32766 - windowsCommandLine(game, game + " +set game zorvix +set deathmatch 1 +map ").size();
    const qsizetype fits = room / emoji.size();
    map->setCursorPosition(int(fits * emoji.size()));
    map->end(true);
    QTest::keyClick(map, Qt::Key_Delete);
    ASSERT_TRUE(map->text() == emoji.repeated(fits));
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    const QStringList arguments = gameArguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_FALSE(arguments.last().contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(arguments.last() == emoji.repeated(fits));
}
