// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The argument count on Windows, where the game splits the raw line itself,
// read in the system code page (Windows-1252 in these tests): id's engine at
// every byte above 126, Yamagi's at blanks, honouring quotes; Yamagi's client
// splits the wide line. The question comes when any count is over 49, and
// gives the largest; id's count holds the 3 arguments it adds for a Quake II
// CD in a drive.
#include "ArgumentCount_p.h"
#include "ArgumentLimit.h"
#include "CdDrives_win.h"

#include <QFile>

using namespace zorvix;

namespace {

// 26 plain words and two with "é" inside: 48 arguments by the blanks, 50
// for id's engine, to which each "Café_n" is "Caf" and "_n". That the
// question comes is a worked example of the table's; here, what the engines
// are handed.
QStringList accentedName()
{
    return plainWords(26) << QString::fromUtf16(u"Caf\u00e9_1") << QString::fromUtf16(u"Caf\u00e9_2");
}

} // namespace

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

// U+3000 is a blank in 8 bits, a letter in the wide line: a word of it is one
// argument to Yamagi's client alone, its 50th.
TEST_F(ArgumentLimit, AWordOfU3000IsOneToYamagisClientAndAsks)
{
    const QStringList arguments = serverNamedByPaste(plainWords(29) << QString(QChar(0x3000)));
    ASSERT_EQ(arguments.size(), 50);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::No, 50));
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

// A CD-ROM drive X:, with the Quake II CD in it or not, and no other drive.
class CdInX : public ArgumentLimit, public testing::WithParamInterface<bool> {
protected:
    CdInX()
    {
        drives_.types = {{L"X:\\", DRIVE_CDROM}};
        if (GetParam())
            drives_.files = {L"X:\\install\\data\\quake2.exe"};
    }

    qsizetype drivesAsked() const { return qsizetype(drives_.typesAsked.size()); }

private:
    FakeDrives drives_;
    CdDrivesStandIn standIn_{drives_};
};

// 47 arguments: with the CD id's engine takes 50 and refuses them.
TEST_P(CdInX, At47TheQuestionComesOnlyWithTheCd)
{
    const QStringList arguments = serverNamed(27);
    ASSERT_EQ(arguments.size(), 47);
    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::Yes, 50));
    } else {
        click("cmdLaunch");
        EXPECT_TRUE(dialogs.messages.empty());
    }
    EXPECT_EQ(gameArguments(), arguments);
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_GT(drivesAsked(), 0);
}

// Below 47 the CD's arguments keep within the limit, and above 49 the
// question comes anyway: no drive is touched.
TEST_P(CdInX, At46NoDriveIsAskedAndItStarts)
{
    const QStringList arguments = serverNamed(26);
    ASSERT_EQ(arguments.size(), 46);
    launchStartingAtOnce(arguments);
    EXPECT_EQ(drivesAsked(), 0);
}

TEST_P(CdInX, At50NoDriveIsAskedAndItAsks)
{
    serverNamed(30);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::No, 50));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
    EXPECT_EQ(drivesAsked(), 0);
}

INSTANTIATE_TEST_SUITE_P(TheCd, CdInX, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& cd) { return cd.param ? "In" : "Out"; });
