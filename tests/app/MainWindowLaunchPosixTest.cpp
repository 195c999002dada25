// The launch where the system's reasons are POSIX ones and a Linux port's
// game may stand in the folder.
#include "Launching.h"

using namespace zorvix;

TEST_F(MissingGame, IsReportedWithThePathAndTheReasonAndTheCommandLineStaysShown)
{
    click("cmdLaunch");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString text = dialogs.messages[0].text;
    const QString tried = QDir::toNativeSeparators(folder + "/quake2.exe");
    EXPECT_TRUE(text.startsWith("Error launching Quake2\n\n" + tried + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("No such file or directory")) << text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), tried + " +set game zorvix +set deathmatch 1");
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
