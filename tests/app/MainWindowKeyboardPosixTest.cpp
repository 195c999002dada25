// What a pasted map makes of the game's arguments where a command line may
// be as long as the box allows, as on Linux.
#include "KeyboardFixture.h"

using namespace keyboardtest;

TEST_F(MainWindowKeyboard, APastedMapReachesTheGameAsOneLineAndWholeCharacters)
{
    showTab(1);
    auto* map = focus<QLineEdit>("txtMap");
    put(map, Way::CtrlV, "q2dm1\tfrag\r\nwell");
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(gameArguments().mid(7), (QStringList{"q2dm1", "frag", "well"}));
    ASSERT_TRUE(QFile::remove(folder + "/quake2-args.txt"));

    // A text far beyond the box's room is cut between characters, so no
    // half of one reaches the game as a replacement character.
    showTab(1);
    map->setFocus();
    map->selectAll();
    put(map, Way::CtrlV, emoji.repeated(20000));
    ASSERT_TRUE(map->text() == emoji.repeated(16383));
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    const QStringList arguments = gameArguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_FALSE(arguments.last().contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(arguments.last() == emoji.repeated(16383));
}
