// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The launch where the system's reasons are POSIX ones and a Linux port's
// game may stand in the folder.
#include "Launching.h"

using namespace zorvix;

void expectMissingProgramReason(const QString& text)
{
    EXPECT_TRUE(text.contains("No such file or directory")) << text.toStdString();
}

QString examplesPlatform() { return QStringLiteral("linux"); }

// The game is handed the line's words, one argument each.
void Launching::expectTheGameGot(const QString& tail)
{
    EXPECT_EQ(gameArguments(), tail.split(u' ', Qt::SkipEmptyParts));
}

// A Linux port's folder: the game is "quake2", with no ".exe".
class PortGame : public Launching {
protected:
    PortGame() { gameName = "quake2"; }
};

TEST_F(PortGame, IsShownAndStarted)
{
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    EXPECT_EQ(lblThing(), folder + "/quake2 " + timeLimitAndMap.join(' '));
    EXPECT_EQ(gameArguments(), timeLimitAndMap);
    EXPECT_TRUE(dialogs.messages.empty());
}
