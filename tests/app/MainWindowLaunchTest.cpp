// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Launching.h"

using namespace zorvix;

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

// Each number box goes out as the number its text reads, not as typed: a
// text that reads as itself (the defaults 8 and 0 among them) would hide it.
// The team count is picked from a list, never typed.
TEST_F(Launching, EachNumberBoxGoesOutAsTheNumberItsTextReads)
{
    const auto typeInto = [this](const char* name, const char* text) {
        QLineEdit* box = control<QLineEdit>(name);
        ASSERT_TRUE(box->isVisible() && box->isEnabled()) << name;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        ASSERT_EQ(box->text(), text) << name;
    };
    const auto launched = [this](const QString& tail) {
        QFile::remove(folder + "/quake2-args.txt");
        click("cmdLaunch");
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(lblThing(), gamePathIn(folder) + " " + tail);
        EXPECT_EQ(gameArguments(), tail.split(' '));
    };

    showTab(0);
    click("optGType(0)");
    typeInto("txtCapLimit", "07");
    typeInto("txtTimelimit", " 20");
    typeInto("txtFraglimit", "+30");
    showTab(1);
    typeInto("txtMap", "arena");
    showTab(2);
    click("chkDedicated");
    typeInto("txtMaxClients", "016");
    typeInto("txtDMFlags", "1024 weapons stay");
    const QString master = LaunchOptions().txtMaster.text;
    launched("+set game zorvix +set timelimit 20 +set fraglimit 30 +set deathmatch 1 +set ctf 1 "
             "+set capturelimit 7 +set dedicated 1 +hostname Zorvix Server +set maxclients 16 +set dmflags 1024 "
             "+setmaster " + master + " +map arena");

    showTab(0);
    click("optGType(1)");
    typeInto("txtVorgul", " -2");
    typeInto("txtMinPlayers", "6th");
    launched("+set game zorvix +set timelimit 20 +set fraglimit 30 +set deathmatch 1 +set vorgul -2 "
             "+set minplayers 6 +set dedicated 1 +hostname Zorvix Server +set maxclients 16 +set dmflags 1024 "
             "+setmaster " + master + " +map arena");
}

TEST_F(MissingGame, IsReportedWithThePathAndTheReasonAndTheCommandLineStaysShown)
{
    click("cmdLaunch");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString text = dialogs.messages[0].text;
    const QString tried = QDir::toNativeSeparators(folder + "/quake2.exe");
    EXPECT_TRUE(text.startsWith("Error launching Quake2\n\n" + tried + "\n")) << text.toStdString();
    expectMissingProgramReason(text);
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), tried + " +set game zorvix +set deathmatch 1");
}
