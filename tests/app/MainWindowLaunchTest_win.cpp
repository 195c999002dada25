// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The launch on Windows: the system's own reasons, the longest command line
// that Windows hands a program, and a game that needs administrator rights.
#include "Launching.h"
#include "HeldFiles_win.h"
#include "GameStart_win.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace zorvix;

void expectMissingProgramReason(const QString& text)
{
    EXPECT_TRUE(text.endsWith("\n" + systemErrorText(ERROR_FILE_NOT_FOUND))) << text.toStdString();
}

QString examplesPlatform() { return QStringLiteral("windows"); }

// The game gets the raw line, its path quoted for the blank in "Quake 2",
// and splits it itself: the stand-in at its blanks, as id's engine.
void Launching::expectTheGameGot(const QString& tail)
{
    EXPECT_EQ(gameArguments(), tail.split(u' ', Qt::SkipEmptyParts));
    QFile record(folder + "/quake2-start.txt");
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).split(u'\n');
    EXPECT_EQ(lines.value(0), "line: \"" + gamePathIn(folder) + "\"" + tail);
}

// Windows hands a program at most 32,767 characters of command line, its
// end included; the map box takes as many. A line that Windows would cut is
// reported with the system's reason, and nothing is started.
TEST_F(Launching, ALineLongerThanWindowsPassesOnIsReportedAndStartsNothing)
{
    showTab(1);
    auto* map = control<QLineEdit>("txtMap");
    map->setFocus();
    QGuiApplication::clipboard()->setText(QString(40000, u'x'));
    QTest::keyClick(map, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(map->text().size(), 32767);
    click("cmdLaunch");

    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString text = dialogs.messages[0].text;
    const QString tried = gamePathIn(folder);
    EXPECT_TRUE(text.startsWith("Error launching Quake2\n\n" + tried + "\n")) << text.left(200).toStdString();
    EXPECT_TRUE(text.endsWith("\n" + systemErrorText(ERROR_FILENAME_EXCED_RANGE))) << text.right(200).toStdString();
    EXPECT_TRUE(gameArguments(1500).isEmpty()) << "the game was started with the line cut short";
}

// A game marked to run as administrator: the first start is refused for want
// of elevation, as Windows refuses it (Wine elevates nothing, so the test
// says so), and the second way asks for consent. Granted, the game starts;
// declined, the launch failure says so. The Output tab shows the line either
// way.
class ElevatedGame : public Launching {
protected:
    static quint32 needsElevation(const WindowsStartRequest&) { return errorElevationRequired; }
    static quint32 declined(const WindowsStartRequest&) { return ERROR_CANCELLED; }

    void SetUp() override
    {
        Launching::SetUp();
        windowsStartWays().direct = needsElevation;
    }
    void TearDown() override
    {
        windowsStartWays() = {};
        Launching::TearDown();
    }
};

TEST_F(ElevatedGame, WithConsentItStartsAndTheLineIsShown)
{
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(lblThing(), gamePathIn(folder) + " " + timeLimitAndMap.join(' '));
    EXPECT_EQ(gameArguments(), timeLimitAndMap);
}

// Windows shows the consent prompt in front of the window that owns it,
// rather than as a flashing taskbar button: the main window.
TEST_F(ElevatedGame, TheConsentPromptBelongsToTheMainWindow)
{
    static quintptr owner;
    owner = 0;
    windowsStartWays().withConsent = [](const WindowsStartRequest& request) -> quint32 {
        owner = request.owner;
        return 0;
    };
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_NE(owner, 0u);
    EXPECT_EQ(owner, quintptr(window->winId()));
}

TEST_F(ElevatedGame, DeclinedItIsALaunchFailureWithWindowsReasonAndTheLineIsShown)
{
    windowsStartWays().withConsent = declined;
    chooseTimeLimitAndMap();
    click("cmdLaunch");
    const QString game = gamePathIn(folder);
    expectOneError("Error", "Error launching Quake2\n\n" + game + "\n" + systemErrorText(ERROR_CANCELLED));
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), game + " " + timeLimitAndMap.join(' '));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}
