// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "OptionTable.h"

#include "DesignedTexts.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

using namespace zorvix;

// Collects the address of the field each row leads to within one record. An address met twice
// means two rows share a field, and the totals at the end show that none is missing.
TEST(OptionTable, EveryRowEditsItsOwnField)
{
    // A row pointing at the wrong member would bind two controls to one field.
    std::set<const void*> fields;
    LaunchOptions o;
    int rows = 0;
    for (const OptionControl& c : optionControls()) {
        SCOPED_TRACE(std::string(c.name));
        ++rows;
        switch (c.kind) {
        case ControlKind::TextBox:
        case ControlKind::TeamList:
            // Has to stop the test when null, because the accessor is called just below.
            ASSERT_NE(c.text, nullptr);
            EXPECT_EQ(c.check, nullptr);
            // The second member of the result is false when the address is already in the set.
            EXPECT_TRUE(fields.insert(&c.text(o)).second);
            break;
        case ControlKind::CheckBox:
            ASSERT_NE(c.check, nullptr);
            EXPECT_EQ(c.text, nullptr);
            EXPECT_TRUE(fields.insert(&c.check(o)).second);
            break;
        case ControlKind::GameTypeButton:
        case ControlKind::HudButton:
            // These buttons have no field each: a group shares one selection, optGType or optHUD,
            // so they count in rows but add no address.
            EXPECT_TRUE(c.text == nullptr && c.check == nullptr);
            break;
        }
    }
    // Every field of the record has its control: 17 texts, 14 check boxes,
    // 4 game-type and 3 HUD buttons.
    EXPECT_EQ(fields.size(), 17u + 14u);
    // The 7 buttons are caught only by this count: 38 rows against 31 addresses.
    EXPECT_EQ(rows, 17 + 14 + 4 + 3);
}

TEST(OptionTable, ANewRecordHoldsTheDesignDefaults)
{
    const LaunchOptions o;
    EXPECT_EQ(o.optGType.selected, GameType::StandardPlay);
    // Only the button at index 2, Tactical, starts disabled.
    EXPECT_EQ(o.optGType.enabled, (std::array<bool, 4>{true, true, false, true}));
    EXPECT_FALSE(o.optHUD.selected.has_value());
    // The limit texts are filled in although their boxes start disabled, so a value is there once
    // a game type enables them.
    EXPECT_EQ(o.txtCapLimit, (TextField{"4", false}));
    EXPECT_EQ(o.txtVorgul, (TextField{"3", false}));
    EXPECT_EQ(o.txtMinPlayers, (TextField{"10", false}));
    EXPECT_EQ(o.cboTeams, (TextField{"", false}));
    EXPECT_EQ(o.txtHostName, (TextField{"Zorvix Server", true}));
    // Only asks that some text is there, so the default itself can change without touching this
    // test.
    EXPECT_FALSE(o.txtMaster.text.isEmpty());
    EXPECT_EQ(o.txtMaxClients.text, "8");
    EXPECT_EQ(o.txtSpecLimit.text, "4");
    EXPECT_EQ(o.txtDMFlags.text, "0");
    EXPECT_EQ(o.chkDeath, (CheckField{true, true}));
    EXPECT_EQ(o.chkRealism, (CheckField{true, true}));
    EXPECT_EQ(o.chkAllowSpectators, (CheckField{true, true}));
    EXPECT_EQ(o.chkDedicated, (CheckField{false, true}));
    for (const CheckField& kind : o.chkDl)
        EXPECT_EQ(kind, (CheckField{false, false}));
    for (const TextField& name : o.txtName)
        EXPECT_EQ(name, (TextField{"", true}));
}

TEST(OptionTable, EveryControlCarriesItsDesignedCaptionTooltipAndLimit)
{
    // Every row, and only those, in the designed order.
    ASSERT_EQ(optionControls().size(), std::size(designed::optionControls));
    for (std::size_t i = 0; i < optionControls().size(); ++i) {
        const designed::Control& d = designed::optionControls[i];
        SCOPED_TRACE(d.name);
        const OptionControl& c = optionControls()[i];
        EXPECT_EQ(c.name, std::string_view(d.name));
        EXPECT_EQ(displayCaption(c), std::string_view(d.caption));
        EXPECT_EQ(c.tooltip, std::string_view(d.tooltip));
        // A length of zero or more marks a text box in the designed table; a negative one marks
        // any other kind of control.
        if (d.maxLength >= 0) {
            EXPECT_EQ(c.kind, ControlKind::TextBox);
            EXPECT_EQ(c.maxLength, d.maxLength);
        } else {
            EXPECT_NE(c.kind, ControlKind::TextBox);
        }
        // An empty label text stands for a control without a label, which the option table writes
        // as -1.
        if (*d.label) {
            ASSERT_GE(c.label, 0);
            // The label is kept as an index into the label table, so 3 stands for "Label1(3)".
            EXPECT_EQ("Label1(" + std::to_string(c.label) + ")", std::string(d.label));
            // A label has to be on the same tab and in the same frame as its control, or it would
            // be shown apart from it.
            EXPECT_EQ(labelControl(c.label).tab, c.tab);
            EXPECT_EQ(labelControl(c.label).frame, c.frame);
        } else {
            EXPECT_EQ(c.label, -1);
        }
    }
    ASSERT_EQ(labelControls().size(), std::size(designed::labels));
    for (const designed::Control& d : designed::labels) {
        SCOPED_TRACE(d.name);
        // The distance from the start of the array is the label's number, so the designed labels
        // must be in index order. This needs the loop to use a reference, not a copy.
        const LabelControl& l = labelControl(int(&d - designed::labels));
        EXPECT_EQ(l.caption, std::string_view(d.caption));
        EXPECT_EQ(l.tooltip, std::string_view(d.tooltip));
    }
    ASSERT_EQ(frameControls().size(), std::size(designed::frames));
    for (std::size_t i = 0; i < frameControls().size(); ++i) {
        EXPECT_EQ(frameControls()[i].name, std::string_view(designed::frames[i].name));
        EXPECT_EQ(frameControls()[i].caption, std::string_view(designed::frames[i].caption));
    }
}

TEST(OptionTable, EveryControlIsSpokenByACaptionOfItsOwn)
{
    // A screen reader names each control by what it says here; two alike
    // would leave the listener guessing which box is which.
    std::set<std::string> spoken;
    // A spoken text already in the set makes the insertion fail, and the message then names the
    // second control that uses it.
    for (const OptionControl& c : optionControls())
        EXPECT_TRUE(spoken.insert(spokenCaption(c)).second) << c.name << " is spoken as " << spokenCaption(c);

    struct Expect {
        const char* name;
        const char* spoken;
    };
    // Samples of both forms: a caption that is clear alone is spoken as it is, while repeated or
    // vague ones get a prefix. Team numbers count from 1, so txtName(0) is Team 1.
    for (const Expect& e : {Expect{"txtCapLimit", "Capture Limit:"}, Expect{"chkDeath", "Deathmatch"},
                            Expect{"optGType(1)", "Vorgul Hour"}, Expect{"txtName(0)", "Team 1: Name:"},
                            Expect{"txtName(3)", "Team 4: Name:"}, Expect{"optHUD(1)", "HUD Settings: Top"},
                            Expect{"txtIP", "IP Address:"}})
        EXPECT_EQ(spokenCaption(optionControl(e.name)), e.spoken) << e.name;
}
