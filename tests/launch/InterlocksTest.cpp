// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Interlocks.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace zorvix;

namespace {

// A user's click on one control of the rules.
enum class Click { CaptureTheFlag, Vorgul, Standard, Death, Freeze, Sudden, Teamplay };

// Turns one Click into the call a user's action makes on the rules. The boxes are handed over as
// fields of o, so o must be the very record that rules was built on.
void click(Interlocks& rules, LaunchOptions& o, Click c)
{
    switch (c) {
    case Click::CaptureTheFlag: return rules.clickGameType(GameType::CaptureTheFlag);
    case Click::Vorgul: return rules.clickGameType(GameType::VorgulHour);
    case Click::Standard: return rules.clickGameType(GameType::StandardPlay);
    case Click::Death: return rules.clickCheck(o.chkDeath);
    case Click::Freeze: return rules.clickCheck(o.chkFreeze);
    case Click::Sudden: return rules.clickCheck(o.chkSudden);
    case Click::Teamplay: return rules.clickCheck(o.chkTeamplay);
    }
}

// Tells whether the user can make this click. The game-type button already selected does not
// count, as clicking it changes nothing, while a check box counts whenever it is enabled, since
// each click flips it. In state 1 Standard is therefore not clickable although its button is
// enabled.
bool clickable(const LaunchOptions& o, Click c)
{
    switch (c) {
    case Click::CaptureTheFlag: return o.optGType.enabled[0] && o.optGType.selected != 0;
    case Click::Vorgul: return o.optGType.enabled[1] && o.optGType.selected != 1;
    case Click::Standard: return o.optGType.enabled[3] && o.optGType.selected != 3;
    case Click::Death: return o.chkDeath.enabled;
    case Click::Freeze: return o.chkFreeze.enabled;
    case Click::Sudden: return o.chkSudden.enabled;
    case Click::Teamplay: return o.chkTeamplay.enabled;
    }
    // Reached only by a value outside the enumeration, as every named click returns above.
    return false;
}

const char* const std = "Standard";
const char* const ctf = "CTF";
const char* const vorgul = "Vorgul";

// One row of the table. The two sets are complete: a name missing from checked or enabled claims
// that the control is unchecked or disabled.
struct State {
    const char* gameType;
    std::set<std::string> checked;
    std::set<std::string> enabled; // besides optGType(3)
    // The state each click leads to. A click without an entry must be impossible in this state; it
    // does not mean a click without effect.
    std::map<Click, int> next;
};

using C = Click;

// The ten states a user can reach from a new window, and where each click leads.
const std::map<int, State> states{
    {1, {std, {"chkDeath"}, {"optGType(0)", "optGType(1)", "chkDeath", "chkFreeze", "chkSudden", "chkTeamplay"},
         {{C::CaptureTheFlag, 2}, {C::Vorgul, 3}, {C::Freeze, 4}, {C::Sudden, 5}, {C::Teamplay, 6}, {C::Death, 7}}}},
    {2, {ctf, {"chkDeath"}, {"optGType(0)", "optGType(1)", "chkFreeze", "chkSudden", "txtCapLimit"},
         {{C::Vorgul, 3}, {C::Standard, 1}, {C::Freeze, 8}, {C::Sudden, 9}}}},
    {3, {vorgul, {"chkDeath"}, {"optGType(0)", "optGType(1)", "txtVorgul", "txtMinPlayers"},
         {{C::CaptureTheFlag, 2}, {C::Standard, 1}}}},
    {4, {std, {"chkDeath", "chkFreeze"}, {"optGType(0)", "chkFreeze"}, {{C::CaptureTheFlag, 8}, {C::Freeze, 1}}}},
    {5, {std, {"chkDeath", "chkSudden"}, {"optGType(0)", "chkSudden", "chkTeamplay"},
         {{C::CaptureTheFlag, 9}, {C::Sudden, 1}, {C::Teamplay, 10}}}},
    {6, {std, {"chkDeath", "chkTeamplay"}, {"chkSudden", "chkTeamplay", "cboTeams"},
         {{C::Sudden, 10}, {C::Teamplay, 1}}}},
    {7, {std, {}, {"optGType(0)", "optGType(1)", "chkDeath", "chkFreeze", "chkSudden", "chkTeamplay"},
         {{C::CaptureTheFlag, 2}, {C::Vorgul, 3}, {C::Freeze, 4}, {C::Sudden, 5}, {C::Teamplay, 6}, {C::Death, 1}}}},
    {8, {ctf, {"chkDeath", "chkFreeze"}, {"optGType(0)", "chkFreeze", "txtCapLimit"},
         {{C::Standard, 4}, {C::Freeze, 2}}}},
    {9, {ctf, {"chkDeath", "chkSudden"}, {"optGType(0)", "chkSudden", "txtCapLimit"},
         {{C::Standard, 5}, {C::Sudden, 2}}}},
    {10, {std, {"chkDeath", "chkSudden", "chkTeamplay"}, {"chkSudden", "chkTeamplay", "cboTeams"},
          {{C::Sudden, 6}, {C::Teamplay, 5}}}},
};

// No row of the table uses "Tactical", so a record that ends up with that button, or with an
// unknown index, fails the comparison in expectState.
const char* gameTypeName(int selected)
{
    return selected == 0 ? ctf : selected == 1 ? vorgul : selected == 3 ? std : "Tactical";
}

std::set<std::string> checkedOf(const LaunchOptions& o)
{
    std::set<std::string> out;
    if (o.chkDeath.checked) out.insert("chkDeath");
    if (o.chkFreeze.checked) out.insert("chkFreeze");
    if (o.chkSudden.checked) out.insert("chkSudden");
    if (o.chkTeamplay.checked) out.insert("chkTeamplay");
    return out;
}

// Leaves out optGType(2) and optGType(3), whose enabling is the same in all ten states;
// expectState checks those two by themselves.
std::set<std::string> enabledOf(const LaunchOptions& o)
{
    std::set<std::string> out;
    if (o.optGType.enabled[0]) out.insert("optGType(0)");
    if (o.optGType.enabled[1]) out.insert("optGType(1)");
    if (o.chkDeath.enabled) out.insert("chkDeath");
    if (o.chkFreeze.enabled) out.insert("chkFreeze");
    if (o.chkSudden.enabled) out.insert("chkSudden");
    if (o.chkTeamplay.enabled) out.insert("chkTeamplay");
    if (o.cboTeams.enabled) out.insert("cboTeams");
    if (o.txtCapLimit.enabled) out.insert("txtCapLimit");
    if (o.txtVorgul.enabled) out.insert("txtVorgul");
    if (o.txtMinPlayers.enabled) out.insert("txtMinPlayers");
    return out;
}

// Compares the record with one row of the table. Whole sets are compared, so a control too many
// fails just as one too few, and since the checks are EXPECTs, one call reports every difference
// it finds.
void expectState(const LaunchOptions& o, int number, const std::string& how)
{
    SCOPED_TRACE("state " + std::to_string(number) + " reached by " + how);
    const State& s = states.at(number);
    // Wrapping one side in std::string makes this compare the characters and not two pointers.
    EXPECT_EQ(gameTypeName(o.optGType.selected), std::string(s.gameType));
    EXPECT_EQ(checkedOf(o), s.checked);
    EXPECT_EQ(enabledOf(o), s.enabled);
    EXPECT_TRUE(o.optGType.enabled[3]);
    EXPECT_FALSE(o.optGType.enabled[2]);
    // No Click touches the download boxes, so they must stay as a new record has them along every
    // path.
    EXPECT_FALSE(o.chkDown.checked);
    for (const CheckField& kind : o.chkDl)
        EXPECT_EQ(kind, (CheckField{false, false}));
}

const char* clickName(Click c)
{
    // The order must follow the enumerators of Click, whose values are the indexes: Click::Death
    // is 3 and gives "chkDeath".
    static const char* const names[] = {"optGType(0)", "optGType(1)", "optGType(3)", "chkDeath",
                                        "chkFreeze",   "chkSudden",   "chkTeamplay"};
    return names[static_cast<int>(c)];
}

// The handler a click on the control raises, or none for Deathmatch.
std::vector<std::string> handlerOf(Click c)
{
    switch (c) {
    case Click::Death: return {};
    case Click::Freeze: return {"chkFreeze_Click"};
    case Click::Sudden: return {"chkSudden_Click"};
    case Click::Teamplay: return {"chkTeamplay_Click"};
    default: return {"optGType_Click"};
    }
}

} // namespace

TEST(Interlocks, EveryClickOfTheTenStatesLeadsWhereTheTableSays)
{
    // Walk the table breadth first from a new window, checking every state
    // and every click that the state allows, and nothing more.
    const std::vector<Click> all{C::CaptureTheFlag, C::Vorgul, C::Standard, C::Death,
                                 C::Freeze,         C::Sudden, C::Teamplay};
    // For each state number, the record as the clicks first left it and the path of clicks that
    // led there, which the failure messages show.
    std::map<int, std::pair<LaunchOptions, std::string>> reached;
    LaunchOptions start;
    Interlocks(start).startUp();
    reached.emplace(1, std::pair{start, std::string("a new window")});
    std::deque<int> queue{1};
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        // These names refer into the map while the loop below adds to it. That holds because
        // std::map leaves references to its elements valid on insertion.
        const auto& [options, path] = reached.at(from);
        expectState(options, from, path);

        for (Click c : all) {
            const auto listed = states.at(from).next.find(c);
            // Fails both ways: on a possible click that the row lacks and on a listed click that
            // is impossible. State 4 lists only Capture the Flag and Freeze, so the other five
            // must be refused: Standard is already selected, and the rest are disabled.
            ASSERT_EQ(clickable(options, c), listed != states.at(from).next.end())
                << clickName(c) << " in state " << from;
            if (listed == states.at(from).next.end())
                continue;
            // Each click works on a fresh copy, because the rules change the record they are built
            // on and the next click has to start from the same state.
            LaunchOptions after = options;
            std::vector<std::string> raised;
            Interlocks rules(after, [&](std::string_view h) { raised.emplace_back(h); });
            click(rules, after, c);
            const std::string how = path + ", " + clickName(c);
            expectState(after, listed->second, how);
            EXPECT_EQ(raised, handlerOf(c)) << how; // nothing is raised from inside another handler
            // The insertion succeeds only for a state not met before, so each state is queued once
            // and the walk ends although the table has circles such as 1 to 2 to 1.
            if (reached.emplace(listed->second, std::pair{after, how}).second)
                queue.push_back(listed->second);
        }
    }
    // No row may be left over. State 1 leads to 2 through 7, state 2 adds 8 and 9, and state 5
    // adds 10.
    EXPECT_EQ(reached.size(), states.size());
}

TEST(Interlocks, TheStartUpStepAndRepeatedValuesRaiseNothing)
{
    LaunchOptions o;
    // Copied before the rules are built, so the comparisons below cover the constructor and
    // startUp as well.
    const LaunchOptions fresh = o;
    std::vector<std::string> raised;
    Interlocks rules(o, [&](std::string_view h) { raised.emplace_back(h); });

    rules.startUp();
    // Each of these four calls sets what the record already holds, by the user's way in and by the
    // rules' own; a handler is raised by a change, not by a call.
    rules.clickGameType(GameType::StandardPlay);
    rules.setChecked(o.chkFreeze, false);
    rules.setChecked(o.chkDown, false);
    rules.selectGameType(GameType::StandardPlay);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(o, fresh);

    rules.optGType_Click(GameType::StandardPlay); // run on its own, it also keeps state 1
    EXPECT_EQ(o, fresh);
}

TEST(Interlocks, DisabledControlsIgnoreTheUserButNotTheRules)
{
    LaunchOptions o;
    Interlocks rules(o);
    // Tactical is disabled in a new record, so the selection has to stay at Standard Play.
    rules.clickGameType(GameType::Tactical);
    EXPECT_EQ(o.optGType.selected, GameType::StandardPlay);

    rules.clickCheck(o.chkTeamplay);
    // Comparing the whole record with this copy shows that the two refused clicks had no side
    // effect either.
    const LaunchOptions teamplay = o;
    rules.clickCheck(o.chkFreeze);          // disabled by Teamplay
    rules.clickGameType(GameType::VorgulHour); // likewise
    EXPECT_EQ(o, teamplay);

    // With Teamplay on, Deathmatch is checked but disabled. clickCheck would ignore it here, while
    // setChecked does not look at enabled.
    rules.setChecked(o.chkDeath, false); // a rule may change a disabled box
    EXPECT_FALSE(o.chkDeath.checked);
}

TEST(Interlocks, AChangeMadeByAHandlerRaisesItsHandlerNestedAtOnce)
{
    // From Freeze Tag checked, a rule selecting Vorgul Hour unchecks Freeze
    // Tag; its handler runs inside step 4 of optGType_Click, so step 5 then
    // disables the Teamplay box that the nested handler had enabled.
    LaunchOptions o;
    std::vector<std::string> raised;
    Interlocks rules(o, [&](std::string_view h) { raised.emplace_back(h); });
    rules.clickCheck(o.chkFreeze);
    // Drops the chkFreeze_Click raised by the preparing click, so that only the handlers of the
    // next call are compared.
    raised.clear();

    // Called as a rule would call it, because Freeze Tag disables the Vorgul button and a user's
    // click would be ignored.
    rules.selectGameType(GameType::VorgulHour);
    // The outer handler is reported first and the nested one second, so a handler is reported when
    // it starts, not when it ends.
    EXPECT_EQ(raised, (std::vector<std::string>{"optGType_Click", "chkFreeze_Click"}));
    EXPECT_FALSE(o.chkFreeze.checked);
    EXPECT_FALSE(o.chkFreeze.enabled);
    // State 3 of the table has this box disabled, so the outcome here is none of the ten states a
    // user can reach.
    EXPECT_TRUE(o.chkSudden.enabled);   // enabled by the nested handler, after step 4 disabled it
    EXPECT_FALSE(o.chkTeamplay.enabled); // step 5 came after the nested handler
    EXPECT_TRUE(o.optGType.enabled[GameType::VorgulHour]);
    EXPECT_EQ(o.chkDeath, (CheckField{true, false}));
}

TEST(Interlocks, EveryChangeOfAllowDownloadStartsTheKindsUnchecked)
{
    LaunchOptions o;
    Interlocks rules(o);
    // The box starts unchecked, so five clicks give on, off, on, off, on, and allow is the value
    // expected after each click.
    for (bool allow : {true, false, true, false, true}) {
        // Clicks kinds 0 and 2. In the rounds that turn downloads off they are still enabled and
        // get checked, and kinds 1 and 3 are checked from the round before, so all four are
        // checked when the box is cleared.
        for (std::size_t i = 0; i < 4; i += 2)
            rules.clickCheck(o.chkDl[i]); // ignored while disabled
        rules.clickCheck(o.chkDown);
        ASSERT_EQ(o.chkDown.checked, allow);
        for (const CheckField& kind : o.chkDl)
            EXPECT_EQ(kind, (CheckField{false, allow}));
        if (allow) {
            rules.clickCheck(o.chkDl[1]);
            rules.clickCheck(o.chkDl[3]);
            EXPECT_TRUE(o.chkDl[1].checked && o.chkDl[3].checked);
        }
    }
}

TEST(Interlocks, TheRulesNeverTouchTextsOrTheTeamCount)
{
    LaunchOptions o;
    Interlocks rules(o);
    // Written while the box is disabled, so the text must also outlast the later switch to Capture
    // the Flag, which enables it.
    o.txtCapLimit.text = "9";
    rules.clickCheck(o.chkTeamplay);
    o.cboTeams.text = "3";
    // Unchecks Teamplay again, which disables the team list. It is needed before the next two
    // clicks, as Teamplay keeps both of those game types disabled.
    rules.clickCheck(o.chkTeamplay);
    rules.clickGameType(GameType::VorgulHour);
    rules.clickGameType(GameType::CaptureTheFlag);
    EXPECT_EQ(o.cboTeams.text, "3");
    EXPECT_EQ(o.txtCapLimit.text, "9");
    // This text and the next are the design defaults, which must survive their boxes being enabled
    // and disabled again.
    EXPECT_EQ(o.txtVorgul.text, "3");
    EXPECT_EQ(o.txtMinPlayers.text, "10");
}

namespace {

// States the rules as conditions on a single record, without the table, so they can be checked
// after any series of clicks. The numbers at the line ends count the invariants.
void expectInvariants(const LaunchOptions& o)
{
    const int g = o.optGType.selected;
    const bool freeze = o.chkFreeze.checked, sudden = o.chkSudden.checked, team = o.chkTeamplay.checked;
    EXPECT_TRUE(g == 0 || g == 1 || g == 3);                                            // 1
    // Freeze Tag excludes both other modes, but Sudden and Teamplay may be checked together, as in
    // state 10.
    EXPECT_FALSE(freeze && sudden);                                                      // 2
    EXPECT_FALSE(freeze && team);
    EXPECT_TRUE(!team || g == 3);                                                        // 3
    EXPECT_TRUE(g != 1 || (!freeze && !sudden && !team));
    EXPECT_EQ(o.chkDeath.enabled, g == 3 && !freeze && !sudden && !team);               // 4
    // Where Deathmatch cannot be changed it must be checked; only plain Standard Play lets it be
    // unchecked, as in state 7.
    EXPECT_TRUE(o.chkDeath.enabled || o.chkDeath.checked);
    EXPECT_EQ(o.cboTeams.enabled, team);                                                 // 5
    EXPECT_EQ(o.txtCapLimit.enabled, g == 0);                                            // 6
    EXPECT_EQ(o.txtVorgul.enabled, g == 1);
    EXPECT_EQ(o.txtMinPlayers.enabled, g == 1);
    EXPECT_EQ(o.optGType.enabled[0], !team);                                             // 7
    EXPECT_EQ(o.optGType.enabled[1], !freeze && !sudden && !team);
    EXPECT_EQ(o.chkFreeze.enabled, g != 1 && !sudden && !team);                          // 8
    // Teamplay does not matter here, unlike for Freeze Tag above: Sudden can still be clicked in
    // states 6 and 10.
    EXPECT_EQ(o.chkSudden.enabled, g != 1 && !freeze);
    EXPECT_EQ(o.chkTeamplay.enabled, g == 3 && !freeze);
    for (const CheckField& kind : o.chkDl) {                                             // 9
        EXPECT_EQ(kind.enabled, o.chkDown.checked);
        EXPECT_TRUE(o.chkDown.checked || !kind.checked);
    }
}

} // namespace

TEST(Interlocks, ARandomWalkOfUserClicksKeepsEveryInvariant)
{
    // The fixed seed makes a failing walk repeat click for click with the same standard library.
    std::mt19937 random(20261222);
    LaunchOptions o;
    Interlocks rules(o);
    rules.startUp();

    // Every control a user can click that takes part in the rules or beside them.
    std::vector<std::function<bool()>> controls;
    // The index is captured by value, since each function runs after the loop has ended. It
    // returns whether a click was made. Unlike in clickable, the button already selected counts as
    // one here.
    for (int i = 0; i < 4; ++i)
        controls.push_back([&, i] { return o.optGType.enabled[i] ? (rules.clickGameType(i), true) : false; });
    for (int i = 0; i < 3; ++i)
        controls.push_back([&, i] { return o.optHUD.enabled[i] ? (rules.clickHud(i), true) : false; });
    for (CheckField* box : {&o.chkDeath, &o.chkFreeze, &o.chkSudden, &o.chkTeamplay, &o.chkStats, &o.chkRealism,
                            &o.chkDedicated, &o.chkPublic, &o.chkAllowSpectators, &o.chkDown, &o.chkDl[0],
                            &o.chkDl[1], &o.chkDl[2], &o.chkDl[3]})
        controls.push_back([&, box] { return box->enabled ? (rules.clickCheck(*box), true) : false; });

    int clicks = 0;
    while (clicks < 5000) {
        // Picks evenly among the 21 controls. A disabled one returns false and is not counted, so
        // all 5000 clicks are real ones.
        if (!controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random)]())
            continue; // only enabled controls take a click
        ++clicks;
        SCOPED_TRACE("after click " + std::to_string(clicks));
        expectInvariants(o);
        // Stops at the first click that breaks an invariant, as later clicks would start from a
        // broken record and repeat the failure.
        if (testing::Test::HasFailure())
            break;
    }
}
