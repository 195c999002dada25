// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Launching.h"

using namespace zorvix;

TEST_F(Launching, CtrlLLaunchesFromATextBoxAndLeavesItsText)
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
