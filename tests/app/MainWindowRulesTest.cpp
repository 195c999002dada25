// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MainWindowFixture.h"

#include "Interlocks.h"
#include "OptionTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <string>

using namespace zorvix;

namespace {

// What one control of the window shows, as the option record says it
// should: its value and whether it can be used.
void expectShows(QWidget* w, const OptionControl& c, const LaunchOptions& o)
{
    // Names the control in a failure message, since the same checks run for every control in the
    // table.
    SCOPED_TRACE(std::string(c.name));
    switch (c.kind) {
    case ControlKind::GameTypeButton:
        EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(), o.optGType.selected == c.index);
        EXPECT_EQ(w->isEnabled(), o.optGType.enabled[c.index]);
        break;
    case ControlKind::HudButton:
        EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(), o.optHUD.selected == c.index);
        EXPECT_EQ(w->isEnabled(), o.optHUD.enabled[c.index]);
        break;
    case ControlKind::CheckBox: {
        // The table's accessor takes a record it may change, hence the cast. Nothing is written
        // through it here.
        const CheckField& field = c.check(const_cast<LaunchOptions&>(o));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(), field.checked);
        EXPECT_EQ(w->isEnabled(), field.enabled);
        break;
    }
    case ControlKind::TextBox:
    case ControlKind::TeamList: {
        const TextField& field = c.text(const_cast<LaunchOptions&>(o));
        // The two kinds of text control share this branch: the cast gives null for a line edit,
        // and the text is then read from the line edit instead.
        const auto* list = qobject_cast<QComboBox*>(w);
        EXPECT_EQ(list ? list->currentText() : qobject_cast<QLineEdit*>(w)->text(), field.text);
        EXPECT_EQ(w->isEnabled(), field.enabled);
        break;
    }
    }
}

} // namespace

// Each click runs the rules on the window's record, as on the record alone
// (whose states the rules' own tests hold), and every control shows the
// record at once.
TEST_F(MainWindowTest, ClicksReachTheRulesAndEveryControlShowsTheRecord)
{
    // A second record, driven by the rules alone with no window. It must go through startUp before
    // the first comparison, so that both records begin in the same state.
    LaunchOptions model;
    Interlocks rules(model);
    rules.startUp();
    const auto expectEveryControlShows = [&](const LaunchOptions& o) {
        for (const OptionControl& c : optionControls())
            expectShows(control(std::string(c.name).c_str()), c, o);
    };
    expectEveryControlShows(window->options());
    EXPECT_EQ(window->options(), model);

    // The order matters, because each click starts from the state the earlier ones left.
    // chkFreeze, for example, is clicked once after optGType(0) and once after optGType(3), and
    // chkDown is clicked on both sides of chkDl(1).
    const char* clicks[] = {"optGType(0)", "chkFreeze",  "optGType(3)", "chkFreeze",  "chkTeamplay", "chkSudden",
                            "chkTeamplay", "optGType(1)", "chkRealism", "chkDown",    "chkDl(1)",    "chkDown",
                            "optHUD(1)",   "optGType(0)", "chkSudden",  "chkDeath",   "optGType(3)", "chkTeamplay"};
    for (const char* name : clicks) {
        SCOPED_TRACE(std::string("after clicking ") + name);
        const OptionControl& c = optionControl(name);
        showTab(c.tab);
        // Read before the click, which may itself change what is enabled. A disabled control
        // ignores the click, so the model must then be left alone too.
        const bool usable = control(name)->isEnabled();
        click(name);
        if (usable) {
            if (c.kind == ControlKind::GameTypeButton)
                rules.clickGameType(c.index);
            else if (c.kind == ControlKind::HudButton)
                rules.clickHud(c.index);
            else
                rules.clickCheck(c.check(model));
        }
        // Comparing the records first and then the widgets with the window's record ties all three
        // together: a widget that passes also agrees with the model.
        EXPECT_EQ(window->options(), model);
        expectEveryControlShows(window->options());
    }
}

TEST_F(MainWindowTest, ClickingTheSelectedButtonOrADisabledOneChangesNothing)
{
    // A copy, so the clicks below cannot change what they are compared with.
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
    // The first click lets the kinds be ticked. The two clicks after the check of chkDl(1) turn
    // chkDown off and on again, after which the ticks on 1 and 2 must be gone while the kinds can
    // still be used.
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
    // Without this, two empty texts would satisfy the comparison above.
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
        // Typed keys do not reach a disabled box, so its limit cannot be tried in this state.
        if (!edit->isEnabled())
            continue;
        // Text already in the box would count towards the limit, so the box is emptied first.
        edit->clear();
        QTest::keyClicks(edit, QString(40, u'x'));
        // A maxLength of 0 means no limit, and all 40 characters must arrive. With a limit of 4, 4
        // of the 40 stay. A limit above 40 would fail here, as no more than 40 are typed.
        EXPECT_EQ(edit->text().size(), c.maxLength ? c.maxLength : 40) << c.name;
        // A copy that can be changed, because the accessor does not take a const record.
        LaunchOptions shown = window->options();
        EXPECT_EQ(c.text(shown).text, edit->text()) << c.name;
    }
}
