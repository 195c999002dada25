#include "MainWindowFixture.h"

#include "GamePath.h"

#include <QLabel>
#include <QLineEdit>

using namespace zorvix;

namespace {

const QStringList timeLimitAndMap{"+set", "game", "zorvix", "+set", "timelimit", "20", "+set", "deathmatch", "1",
                                  "+map", "arena"};

} // namespace

class Launching : public MainWindowTest {
protected:
    void chooseTimeLimitAndMap()
    {
        QTest::keyClicks(control("txtTimelimit"), "20");
        showTab(1);
        QTest::keyClicks(control("txtMap"), "arena");
    }

    QString lblThing() { return control<QLabel>("lblThing")->text(); }
};

TEST_F(Launching, TheButtonShowsTheCommandLineAndStartsTheGame)
{
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), gamePathIn(folder) + " " + timeLimitAndMap.join(' '));
    EXPECT_EQ(gameArguments(), timeLimitAndMap);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Launching, CtrlLDoesTheSameFromATextBox)
{
    chooseTimeLimitAndMap();
    QLineEdit* map = control<QLineEdit>("txtMap");
    map->setFocus();
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(gameArguments(), timeLimitAndMap);
    EXPECT_EQ(map->text(), "arena");
}

TEST_F(Launching, ADedicatedServerWithoutAMapStartsNothing)
{
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    ASSERT_EQ(gameArguments(), timeLimitAndMap);
    const QString shown = lblThing();
    QFile::remove(folder + "/quake2-args.txt");

    showTab(1);
    QLineEdit* map = control<QLineEdit>("txtMap");
    QTest::keyClick(map, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(map, Qt::Key_Backspace);
    ASSERT_TRUE(window->options().txtMap.text.isEmpty());
    showTab(2);
    click("chkDedicated");
    showTab(0);
    click("cmdLaunch");

    expectOneError("Error Launching Quake 2", "You must specify a map to run.");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), shown);
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

class MissingGame : public Launching {
protected:
    MissingGame() { withGame = false; }
};

TEST_F(MissingGame, IsReportedAndTheCommandLineStaysShown)
{
    click("cmdLaunch");
    expectOneError("Error", "Error launching Quake2");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), gamePathIn(folder) + " +set game zorvix +set deathmatch 1");
}
