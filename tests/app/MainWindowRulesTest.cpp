#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <set>

using namespace zorvix;

namespace {

struct Shown {
    int state;
    const char* clicked; // the control clicked to get there
    const char* gameType;
    std::set<std::string> checked;
    std::set<std::string> enabled;
};

const std::vector<std::string> ruleControls{"optGType(0)", "optGType(1)", "optGType(2)", "optGType(3)",
                                            "chkDeath",    "chkFreeze",   "chkSudden",   "chkTeamplay",
                                            "cboTeams",    "txtCapLimit", "txtVorgul",   "txtMinPlayers"};

} // namespace

TEST_F(MainWindowTest, ClicksReachTheRulesAndTheirChangesShowAtOnce)
{
    const std::set<std::string> state1Enabled{"optGType(0)", "optGType(1)", "optGType(3)", "chkDeath",
                                              "chkFreeze",   "chkSudden",   "chkTeamplay"};
    const Shown run[] = {
        {1, nullptr, "optGType(3)", {"chkDeath"}, state1Enabled},
        {2, "optGType(0)", "optGType(0)", {"chkDeath"},
         {"optGType(0)", "optGType(1)", "optGType(3)", "chkFreeze", "chkSudden", "txtCapLimit"}},
        {8, "chkFreeze", "optGType(0)", {"chkDeath", "chkFreeze"},
         {"optGType(0)", "optGType(3)", "chkFreeze", "txtCapLimit"}},
        {4, "optGType(3)", "optGType(3)", {"chkDeath", "chkFreeze"}, {"optGType(0)", "optGType(3)", "chkFreeze"}},
        {1, "chkFreeze", "optGType(3)", {"chkDeath"}, state1Enabled},
        {6, "chkTeamplay", "optGType(3)", {"chkDeath", "chkTeamplay"},
         {"optGType(3)", "chkSudden", "chkTeamplay", "cboTeams"}},
        {10, "chkSudden", "optGType(3)", {"chkDeath", "chkSudden", "chkTeamplay"},
         {"optGType(3)", "chkSudden", "chkTeamplay", "cboTeams"}},
        {5, "chkTeamplay", "optGType(3)", {"chkDeath", "chkSudden"},
         {"optGType(0)", "optGType(3)", "chkSudden", "chkTeamplay"}},
    };
    for (const Shown& step : run) {
        if (step.clicked)
            click(step.clicked);
        SCOPED_TRACE("state " + std::to_string(step.state) + (step.clicked ? " after clicking " : "") +
                     (step.clicked ? step.clicked : ""));
        std::set<std::string> checked, enabled;
        std::string selected;
        for (const std::string& name : ruleControls) {
            QWidget* w = control(name.c_str());
            if (w->isEnabled())
                enabled.insert(name);
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (b && b->isChecked()) {
                if (name.starts_with("opt"))
                    selected = name;
                else
                    checked.insert(name);
            }
        }
        EXPECT_EQ(selected, step.gameType);
        EXPECT_EQ(checked, step.checked);
        EXPECT_EQ(enabled, step.enabled);
        EXPECT_EQ(control<QLineEdit>("txtCapLimit")->text(), "4"); // the rules never touch texts
    }
}

TEST_F(MainWindowTest, ClickingTheSelectedButtonOrADisabledOneChangesNothing)
{
    const LaunchOptions before = window->options();
    click("optGType(3)");
    click("optGType(2)");
    EXPECT_EQ(window->options(), before);
    EXPECT_TRUE(control<QAbstractButton>("optGType(3)")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("optGType(2)")->isChecked());
}

TEST_F(MainWindowTest, AllowDownloadStartsTheKindsUncheckedOnTheWindow)
{
    showTab(2);
    click("chkDown");
    click("chkDl(1)");
    click("chkDl(2)");
    EXPECT_TRUE(control<QAbstractButton>("chkDl(1)")->isChecked());
    click("chkDown");
    click("chkDown");
    for (const char* kind : {"chkDl(0)", "chkDl(1)", "chkDl(2)", "chkDl(3)"}) {
        EXPECT_FALSE(control<QAbstractButton>(kind)->isChecked()) << kind;
        EXPECT_TRUE(control(kind)->isEnabled()) << kind;
    }
}

TEST_F(MainWindowTest, TypedTextsAndPickedItemsReachTheRecord)
{
    QTest::keyClicks(control("txtTimelimit"), "20 minutes");
    EXPECT_EQ(window->options().txtTimelimit.text, "20 m"); // stops at 4 characters, letters stay
    QTest::keyClicks(control("txtFraglimit"), "ab");
    EXPECT_EQ(window->options().txtFraglimit.text, "ab");

    click("chkTeamplay");
    auto* teams = control<QComboBox>("cboTeams");
    teams->setFocus();
    QTest::keyClick(teams, Qt::Key_Down);
    EXPECT_EQ(window->options().cboTeams.text, teams->currentText());
    EXPECT_FALSE(teams->currentText().isEmpty());

    showTab(4);
    click("optHUD(1)");
    EXPECT_EQ(window->options().optHUD.selected, 1);
}

TEST_F(MainWindowTest, TypingStopsAtEachMaximumLength)
{
    for (const OptionControl& c : optionControls()) {
        if (c.kind != ControlKind::TextBox)
            continue;
        auto* edit = control<QLineEdit>(std::string(c.name).c_str());
        if (!edit->isEnabled())
            continue;
        edit->clear();
        QTest::keyClicks(edit, QString(40, u'x'));
        EXPECT_EQ(edit->text().size(), c.maxLength ? c.maxLength : 40) << c.name;
        LaunchOptions shown = window->options();
        EXPECT_EQ(c.text(shown).text, edit->text()) << c.name;
    }
}
