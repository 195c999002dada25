// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a pasted map makes of the game's arguments where a command line may
// be as long as the box allows, as on Linux.
#include "KeyboardFixture.h"

using namespace keyboardtest;

TEST_F(MainWindowKeyboard, APastedMapReachesTheGameInWholeCharacters)
{
    // A text far beyond the box's room is cut between characters, so no
    // half of one reaches the game as a replacement character.
    showTab(1);
    auto* map = focus<QLineEdit>("txtMap");
    put(map, Way::CtrlV, emoji.repeated(20000));
    ASSERT_TRUE(map->text() == emoji.repeated(16383));
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    const QStringList arguments = gameArguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_FALSE(arguments.last().contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(arguments.last() == emoji.repeated(16383));
}
