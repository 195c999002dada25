// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount.h"
#include "CommandLine.h"
#include "DedicatedExample.h"
#include "Interlocks.h"
#include "OptionTable.h"

#include "QtPrinters.h"
#include "WorkedExamples.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using namespace zorvix;

namespace {

// The table holds only what follows the program, so the worked examples join each tail to this
// path, and cut the path off again by its length before the words are counted.
const QString gamePath = QStringLiteral("C:\\Quake2\\quake2.exe");

// The steps as a person's clicks and typing do them: a click runs the rules.
void apply(const QJsonArray& steps, LaunchOptions& o, Interlocks& rules)
{
    // The order of the steps matters, as a click may change other fields through the rules.
    // `rules` must have been built on this same `o`, or the typing and the clicks would go to
    // different options.
    for (const QJsonValue step : steps) {
        const QJsonArray s = step.toArray();
        const OptionControl& c = optionControl(s[1].toString().toStdString());
        // Typing replaces the whole text and runs no rule. What is not "type" is taken for a
        // click: a game type goes to the rules by its index, another control by its check field in
        // `o`.
        if (s[0] == "type")
            c.text(o).text = s[2].toString();
        else if (c.kind == ControlKind::GameTypeButton)
            rules.clickGameType(c.index);
        else
            rules.clickCheck(c.check(o));
    }
}

class WorkedExamples : public testing::TestWithParam<WorkedExample> {};

// Every example, those of one platform too: the line is the same on each.
TEST_P(WorkedExamples, BuildsTheCommandLine)
{
    const WorkedExample& e = GetParam();
    ASSERT_FALSE(e.steps.isEmpty() && e.options != "none") << e.options.toStdString();
    for (const QString& platform : e.platforms)
        EXPECT_TRUE(platform == "linux" || platform == "windows") << platform.toStdString();
    LaunchOptions o;
    Interlocks rules(o);
    apply(e.steps, o, rules);
    const CommandLineResult result = BuildCommandLine(o, gamePath);
    if (!e.line) {
        EXPECT_TRUE(std::holds_alternative<MapMissing>(result));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<QString>(result));
    const QString line = std::get<QString>(result);
    EXPECT_EQ(line, gamePath + *e.line);
    if (e.arguments)
        EXPECT_EQ(line.mid(gamePath.size()).split(u' ', Qt::SkipEmptyParts).size(), *e.arguments) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExamples,
                         testing::ValuesIn(workedExamples(LaunchOptions().txtMaster.text)));

// Builds a line that is expected to exist. googletest's ASSERT macros need a function returning
// void, so a missing map is noted with EXPECT and an empty text handed back, and the calling test
// goes on.
QString built(const LaunchOptions& o, const QString& path = QStringLiteral("/q2/quake2.exe"))
{
    const CommandLineResult r = BuildCommandLine(o, path);
    EXPECT_TRUE(std::holds_alternative<QString>(r));
    return std::holds_alternative<QString>(r) ? std::get<QString>(r) : QString();
}

// Sets the values directly, without Interlocks, so that no rule alters another field and the tests
// see the builder's work alone.
LaunchOptions dedicatedWithMap()
{
    LaunchOptions o;
    o.chkDedicated.checked = true;
    o.txtMap.text = "q2dm1";
    return o;
}

} // namespace

TEST(CommandLineEdges, ABlankTimeLimitIsNotEmpty)
{
    LaunchOptions o;
    // One blank counts as a value: the argument is written, with the number 0. The untouched field
    // in the tests below adds no timelimit at all.
    o.txtTimelimit.text = " ";
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +set timelimit 0 +set deathmatch 1");
}

TEST(CommandLineEdges, EmptyMasterAndHostNameLeaveTwoBlanksInARow)
{
    LaunchOptions o = dedicatedWithMap();
    o.txtMaster.text.clear();
    o.txtHostName.text.clear();
    // The words +hostname and +setmaster stay although their values are gone, each followed by its
    // own blank and the blank that opens the next argument.
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +set deathmatch 1 +set dedicated 1 +hostname  "
                        "+set maxclients 8 +set dmflags 0 +setmaster  +map q2dm1");
}

TEST(CommandLineEdges, AClientDropsEveryOptionArgument)
{
    LaunchOptions o;
    o.txtTimelimit.text = "5";
    o.txtFraglimit.text = "9";
    o.chkTeamplay.checked = true;
    o.chkSudden.checked = true;
    o.chkRealism.checked = false;
    o.optGType.selected = GameType::CaptureTheFlag;
    o.txtIP.text = "192.0.2.7:27910";
    // With an address and no map, the line is the game setting and the connection; the limits,
    // modifiers and game type set above leave no trace.
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +connect 192.0.2.7:27910");
}

TEST(CommandLineEdges, TheMapWinsOverTheAddress)
{
    LaunchOptions o;
    o.txtIP.text = "192.0.2.7";
    o.txtMap.text = "base1";
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +set deathmatch 1 +map base1");

    // The same holds for a dedicated server: an address left in its field must not reach the line.
    LaunchOptions server = dedicatedWithMap();
    server.txtIP.text = "192.0.2.7";
    EXPECT_FALSE(built(server).contains("192.0.2.7"));
}

TEST(CommandLineEdges, DownloadKindsCountOnlyWhileDownloadsAreAllowed)
{
    LaunchOptions o = dedicatedWithMap();
    for (CheckField& kind : o.chkDl)
        kind.checked = true;
    // The searched text begins the name of all five download settings, so one check covers the
    // general one and the four kinds.
    EXPECT_FALSE(built(o).contains("allow_download"));

    o.chkDown.checked = true;
    // The text runs on into dmflags to pin the place of the downloads as well as their order.
    EXPECT_TRUE(built(o).contains(" +set allow_download 1 +set allow_download_players 1 +set allow_download_models 1"
                                  " +set allow_download_sounds 1 +set allow_download_maps 1 +set dmflags 0"));
}

TEST(CommandLineEdges, ServerArgumentsNeedADedicatedServer)
{
    LaunchOptions o;
    o.chkPublic.checked = true;
    o.chkDown.checked = true;
    o.txtDMFlags.text = "16";
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +set deathmatch 1");
}

TEST(CommandLineEdges, EnabledFlagsPlayNoPart)
{
    LaunchOptions o;
    // The temporary Interlocks writes into `o`, so the effect of the click outlasts it. It greys
    // out chkDeath, yet the line below still has to carry deathmatch 1.
    Interlocks(o).clickGameType(GameType::CaptureTheFlag);
    ASSERT_FALSE(o.chkDeath.enabled);
    LaunchOptions disabledEverywhere = o;
    disabledEverywhere.chkDeath.enabled = false;
    disabledEverywhere.txtCapLimit.enabled = false;
    // Gives the time limit a value and disables it at once: the 7 must still appear in the line.
    disabledEverywhere.txtTimelimit = {"7", false};
    EXPECT_TRUE(built(o).contains(" +set deathmatch 1 +set ctf 1 +set capturelimit 4"));
    EXPECT_TRUE(built(disabledEverywhere).contains(
        " +set timelimit 7 +set deathmatch 1 +set ctf 1 +set capturelimit 4"));
}

TEST(CommandLineEdges, TacticalAndEveryModifierInOrder)
{
    // Not reachable on the window, but the builder reads values alone.
    LaunchOptions o;
    o.optGType.selected = GameType::Tactical;
    o.chkFreeze.checked = true;
    o.chkSudden.checked = true;
    o.chkTeamplay.checked = true;
    o.cboTeams.text = "3";
    o.chkDeath.checked = false;
    // The order is the builder's, not that of the assignments: freeze was set before sudden, but
    // follows it here, and the game type comes last.
    EXPECT_EQ(built(o), "/q2/quake2.exe +set game zorvix +set teamplay 1 +set maxteams 3 +set sudden 1 "
                        "+set freeze 1 +set tactical 1");
}

TEST(CommandLineEdges, UnusedFieldsChangeNothing)
{
    LaunchOptions o = dedicatedWithMap();
    // The baseline is a dedicated server's line, so that the server's arguments are also seen to
    // ignore the fields changed below.
    const QString before = built(o);
    o.chkStats.checked = true;
    o.chkAllowSpectators.checked = false;
    o.txtSpecLimit.text = "12";
    o.txtName[2].text = "Reds";
    o.optHUD.selected = 1;
    EXPECT_EQ(built(o), before);
}

TEST(CommandLineEdges, TypedValuesPassAsTheyStand)
{
    LaunchOptions o = dedicatedWithMap();
    // Quotes, the semicolon and the blanks must come through with nothing escaped or added, so a
    // value of several words becomes several arguments.
    o.txtHostName.text = "My \"Best\" Server; $(x)";
    o.txtMap.text = "a b";
    EXPECT_TRUE(built(o).contains(" +hostname My \"Best\" Server; $(x) +set maxclients 8"));
    EXPECT_TRUE(built(o).endsWith(" +map a b"));
}

namespace {

// Quake II refuses a line with more than 49 arguments after the program;
// the launcher counts them as the game is given them.
struct Counted {
    const char* options;
    // Takes the rules beside the options, so that a case can type into fields and click controls
    // as the window does.
    std::function<void(LaunchOptions&, Interlocks&)> change;
    qsizetype arguments;
    const char* path = "C:\\Quake2\\quake2.exe";
};

void PrintTo(const Counted& c, std::ostream* os) { *os << c.options; }

// A host name of `words` words in place of "Zorvix Server".
QString hostName(int words)
{
    // The first word stands outside the loop, which therefore starts at 1: 17 words are "Zorvix"
    // and Server1 to Server16.
    QStringList name{"Zorvix"};
    for (int i = 1; i < words; ++i)
        name << QString("Server%1").arg(i);
    return name.join(' ');
}

class ArgumentCount : public testing::TestWithParam<Counted> {};

TEST_P(ArgumentCount, IsTheWordsAfterTheProgramAgainstTheLimit)
{
    LaunchOptions o;
    Interlocks rules(o);
    GetParam().change(o, rules);
    const QString path = GetParam().path;
    const QString line = built(o, path);
    EXPECT_EQ(gameArgumentCount(path, line), GetParam().arguments) << line.toStdString();
    // Compares with a literal 49, not the constant, so that a changed gameArgumentLimit fails
    // here: at 50, the case of 50 arguments would no longer be over it.
    EXPECT_EQ(gameArgumentCount(path, line) > gameArgumentLimit, GetParam().arguments > 49);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ArgumentCount,
    testing::Values(
        Counted{"the dedicated worked example", dedicatedExample, 34},
        Counted{"the dedicated worked example, a host name of 17 words",
                [](LaunchOptions& o, Interlocks& r) {
                    dedicatedExample(o, r);
                    // The example's 34 arguments include the two words of "Zorvix Server". The
                    // other 32 and these 17 make 49, the most the game accepts; the next case's 18
                    // make 50, the first count refused.
                    o.txtHostName.text = hostName(17);
                },
                49},
        Counted{"the dedicated worked example, a host name of 18 words",
                [](LaunchOptions& o, Interlocks& r) {
                    dedicatedExample(o, r);
                    o.txtHostName.text = hostName(18);
                },
                50},
        Counted{"dedicated with every option that combines",
                [](LaunchOptions& o, Interlocks& r) {
                    o.txtTimelimit.text = "20";
                    o.txtFraglimit.text = "30";
                    r.clickCheck(o.chkTeamplay);
                    o.cboTeams.text = "2";
                    r.clickCheck(o.chkSudden);
                    r.clickCheck(o.chkRealism);
                    r.clickCheck(o.chkDedicated);
                    r.clickCheck(o.chkPublic);
                    r.clickCheck(o.chkDown);
                    // The kinds add words because chkDown is on too: the general setting and four
                    // kinds, three words each, are 15 of the 58.
                    for (CheckField& kind : o.chkDl)
                        r.clickCheck(kind);
                    o.txtMap.text = "q2dm1";
                },
                58},
        // The game is given the words: a run of blanks is one break, and
        // blanks at a value's ends break nothing more.
        Counted{"a host name with a run of blanks inside and blanks at its ends",
                [](LaunchOptions& o, Interlocks& r) {
                    dedicatedExample(o, r);
                    o.txtHostName.text = "  Zorvix   Server  ";
                },
                34},
        Counted{"an empty host name and master", [](LaunchOptions& o, Interlocks& r) {
                    dedicatedExample(o, r);
                    // Takes away the two words of the host name and the one of the master, 34 - 3
                    // = 31; the blanks left in their places are no arguments.
                    o.txtHostName.text.clear();
                    o.txtMaster.text.clear();
                },
                31},
        // The program is not an argument, whatever its path holds.
        Counted{"the dedicated worked example from a folder with blanks", dedicatedExample, 34,
                "C:\\Quake 2 Games\\quake2.exe"}));

} // namespace
