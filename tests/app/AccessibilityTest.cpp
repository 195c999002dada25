// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader is told, read through Qt's accessibility interfaces as
// the platform's bridge (AT-SPI, UI Automation) reads them.
#include "MainWindowFixture.h"

#include "DesignedTexts.h"
#include "GamePath.h"
#include "OptionTable.h"
#include "ShownVersion.h"
#include "frmAbout.h"
#include "frmSplash.h"

#include <QAccessible>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zorvix;

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Qt owns the interface and keeps one for each object, so callers do not delete it and may compare
// the pointers.
QAccessibleInterface* spoken(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// A missing interface gives an empty name, so a comparison fails with a message instead of a
// crash.
QString name(QAccessibleInterface* a) { return a ? a->text(QAccessible::Name) : QString(); }

// Both kinds of button are exclusive choices, hence radio buttons to a reader. The switch has no
// default, so a compiler can warn about a kind added without a role.
QAccessible::Role roleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GameTypeButton:
    case ControlKind::HudButton: return QAccessible::RadioButton;
    case ControlKind::CheckBox: return QAccessible::CheckBox;
    case ControlKind::TextBox: return QAccessible::EditableText;
    case ControlKind::TeamList: return QAccessible::ComboBox;
    }
    return QAccessible::NoRole;
}

// The nearest group around an interface, as a reader announces it on entry.
QAccessibleInterface* groupAround(QAccessibleInterface* a)
{
    // Starts at the parent, so a group does not count as being around itself, and stops at the
    // window: a control in no frame gives null.
    for (QAccessibleInterface* p = a->parent(); p; p = p->parent()) {
        if (p->role() == QAccessible::Grouping)
            return p;
        if (p->role() == QAccessible::Window)
            break;
    }
    return nullptr;
}

// Everything below an interface, depth first.
void collect(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& all)
{
    // The starting interface itself is not added. Each child comes before its own descendants, and
    // null children are skipped.
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* child = a->child(i)) {
            all.push_back(child);
            collect(child, all);
        }
}

// The names of all static texts in the window, however deeply nested; for a label the name is the
// text it shows.
QStringList staticTexts(QWidget* window)
{
    std::vector<QAccessibleInterface*> all;
    collect(spoken(window), all);
    QStringList texts;
    for (QAccessibleInterface* a : all)
        if (a->role() == QAccessible::StaticText)
            texts << name(a);
    return texts;
}

// The page tabs a reader finds in the tab strip, in order.
std::vector<QAccessibleInterface*> pageTabs(QWidget* strip)
{
    std::vector<QAccessibleInterface*> tabs;
    QAccessibleInterface* list = spoken(strip);
    // Children with other roles are left out, so a position in the result is the tab's index, as
    // the tests below use it.
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::PageTab)
            tabs.push_back(list->child(i));
    return tabs;
}

// Throws for an unknown name, which GoogleTest reports as a failure of that test; returning would
// mean a reference past the end. The row returned belongs to the table behind `rows`.
const designed::Control& designedRow(std::span<const designed::Control> rows, std::string_view name)
{
    const auto row = std::ranges::find(rows, name, &designed::Control::name);
    if (row == rows.end())
        throw std::logic_error("no designed row for " + std::string(name));
    return *row;
}

} // namespace

using Accessibility = MainWindowTest;

TEST_F(Accessibility, EveryOptionControlIsAnnouncedByItsOwnCaption)
{
    for (const OptionControl& c : optionControls()) {
        SCOPED_TRACE(std::string(c.name));
        // The table's names are string views, so a std::string supplies the terminated text that
        // control() takes.
        QWidget* w = control(std::string(c.name).c_str());
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = spoken(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), roleOf(c.kind));
        EXPECT_EQ(name(a), QString::fromStdString(spokenCaption(c)));

        // Its tooltip, or else its label's, describes it.
        const std::string_view tooltip =
            !c.tooltip.empty() || c.label < 0 ? c.tooltip : labelControl(c.label).tooltip;
        // A control with its own tooltip is described by that; one without, but with a label, by
        // the label's; one with neither must have an empty description.
        EXPECT_EQ(a->text(QAccessible::Description), qs(tooltip));
        // And that is the designed tooltip, not only the table's.
        const designed::Control& d = designedRow(designed::optionControls, c.name);
        // The same rule on the designed table. Its texts are C strings, so a first character of
        // zero means there is none.
        const char* designedTooltip =
            *d.tooltip || !*d.label ? d.tooltip : designedRow(designed::labels, d.label).tooltip;
        EXPECT_EQ(a->text(QAccessible::Description), QString(designedTooltip));

        // The label beside a box is reported as its label.
        if (c.label >= 0) {
            // Labels are named by index, so label 3 is looked up as "Label1(3)".
            QAccessibleInterface* label = spoken(control(qPrintable(QStringLiteral("Label1(%1)").arg(c.label))));
            // Each entry pairs a related interface with its relation. The label is found by
            // pointer, which works because Qt hands out the same interface for the same object.
            const auto labels = a->relations(QAccessible::Label);
            EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& r) { return r.first == label; }))
                << "its label is not reported as such";
            EXPECT_EQ(name(label), qs(labelControl(c.label).caption));
        }

        // A frame around it is a group named by the frame's caption.
        QAccessibleInterface* group = groupAround(a);
        // A control outside the frames must have no group at all, since a reader would announce a
        // group that is not on the screen.
        if (c.frame == Frame::None) {
            EXPECT_EQ(group, nullptr);
        } else {
            ASSERT_NE(group, nullptr) << "no group around it";
            // The row found is used without a check, so each frame a control names, other than
            // None, needs its entry in frameControls().
            const auto frame = std::ranges::find(frameControls(), c.frame, &FrameControl::frame);
            EXPECT_EQ(name(group), qs(frame->caption));
        }
    }
}

TEST_F(Accessibility, TheMessageBoxAndTheOutputAreAnnouncedForWhatTheyHold)
{
    QAccessibleInterface* motd = spoken(control("txtMOTD"));
    EXPECT_EQ(motd->role(), QAccessible::EditableText);
    EXPECT_EQ(name(motd), "Message of the day");
    // The name says what the box is for; its content is read separately, through the text
    // interface, with the character count as the end of the range.
    EXPECT_EQ(motd->textInterface()->text(0, motd->textInterface()->characterCount()), "Welcome to Zorvix\nHave fun");

    // The output has to be filled first: a map is typed on the Maps page, and the launch then
    // writes the command line that a reader should hear.
    showTab(1);
    QTest::keyClicks(control("txtMap"), "arena");
    click("cmdLaunch");
    QAccessibleInterface* output = spoken(control("lblThing"));
    EXPECT_EQ(output->role(), QAccessible::StaticText);
    EXPECT_EQ(name(output), gamePathIn(folder) + " +set game zorvix +set deathmatch 1 +map arena");
    // It is static text, which Tab usually passes by, so being focusable has to be checked apart
    // from the role.
    EXPECT_TRUE(output->state().focusable) << "Tab cannot reach the command line";
}

TEST_F(Accessibility, TheTabStripReportsItsTabsAndTheCurrentOne)
{
    QAccessibleInterface* strip = spoken(window->tabStrip());
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    // Returns every selected tab, so comparing with a list of one also shows that no second tab is
    // still marked. The tabs are queried anew on each call.
    const auto selectedTabs = [this] {
        QStringList selected;
        for (QAccessibleInterface* tab : pageTabs(window->tabStrip()))
            if (tab->state().selected)
                selected << name(tab);
        return selected;
    };

    const auto tabs = pageTabs(window->tabStrip());
    // Stops the test on a wrong count, because tabs[1] is used further down.
    ASSERT_EQ(tabs.size(), 6u);
    QStringList names, keys;
    for (QAccessibleInterface* tab : tabs) {
        names << name(tab);
        keys << tab->text(QAccessible::Accelerator);
        EXPECT_TRUE(tab->state().selectable);
    }
    EXPECT_EQ(names, (QStringList{"Game Settings", "Maps", "Server Settings", "Output", "INI Settings", "MOTD"}));
    // MOTD answers to D, as Alt+M already belongs to Maps.
    EXPECT_EQ(keys, (QStringList{"Alt+G", "Alt+M", "Alt+S", "Alt+O", "Alt+I", "Alt+D"}));
    EXPECT_EQ(selectedTabs(), QStringList{"Game Settings"});

    // A change by the keyboard moves the selection, and the focus is on the
    // current tab.
    QTest::keyClick(control("txtTimelimit"), Qt::Key_O, Qt::AltModifier);
    // The key was sent to a box on the first page, so the access key has to work from inside a
    // page and not just on the strip.
    EXPECT_EQ(selectedTabs(), QStringList{"Output"});
    EXPECT_EQ(name(strip->focusChild()), "Output");
    EXPECT_TRUE(strip->focusChild()->state().focused);
    // From Output, at index 3, the arrow goes to INI Settings at index 4.
    QTest::keyClick(window->tabStrip(), Qt::Key_Right);
    EXPECT_EQ(selectedTabs(), QStringList{"INI Settings"});
    EXPECT_EQ(name(strip->focusChild()), "INI Settings");

    // A reader's own command makes a tab current too.
    tabs[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The interface pressed was fetched before the tab changes above, so this also shows that it
    // still stands for the tab at index 1, Maps.
    EXPECT_EQ(window->tabStrip()->currentIndex(), 1);
}

// A reader names the page around the control it reaches: the tab's caption
// as spoken, without the mark of its access key.
TEST_F(Accessibility, EachTabPageIsNamedByItsTabsCaption)
{
    auto* tabs = window->tabStrip();
    // The loop indexes designed::tabs by the strip's own positions, so both must have the same
    // length before it starts.
    ASSERT_EQ(tabs->count(), int(std::size(designed::tabs)));
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(designed::tabs[i].caption);
        showTab(i);
        QAccessibleInterface* page = spoken(tabs->page(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(name(page), QString(designed::tabs[i].spoken));
        // The tab and its page are separate interfaces, and both must give the spoken form.
        EXPECT_EQ(name(pageTabs(tabs)[std::size_t(i)]), QString(designed::tabs[i].spoken));
    }
    // Found from each option control, as a reader goes up from the focus.
    for (const OptionControl& c : optionControls()) {
        SCOPED_TRACE(std::string(c.name));
        showTab(c.tab);
        // The walk starts at the control's parent and compares the objects behind the interfaces.
        // It ends with null if the page is not among the ancestors, which the assertion reports.
        QAccessibleInterface* around = spoken(control(std::string(c.name).c_str()))->parent();
        while (around && around->object() != tabs->page(c.tab))
            around = around->parent();
        ASSERT_NE(around, nullptr) << "its page is not among the parents a reader finds";
        EXPECT_EQ(name(around), QString(designed::tabs[c.tab].spoken));
    }
}

TEST_F(Accessibility, TheFramesAreGroupsNamedByTheirCaptions)
{
    for (const FrameControl& f : frameControls()) {
        // Asked of each frame directly; the option test above reaches the frames from the controls
        // inside them.
        QAccessibleInterface* a = spoken(control(std::string(f.name).c_str()));
        EXPECT_EQ(a->role(), QAccessible::Grouping) << f.name;
        EXPECT_EQ(name(a), qs(f.caption)) << f.name;
    }
}

TEST(AccessibleWindows, TheSplashAndAboutExposeTheirTexts)
{
    // Created without a parent, so it is deleted by hand below, before the About window is
    // examined.
    auto* splash = new frmSplash({});
    splash->show();
    EXPECT_EQ(name(spoken(splash)), "Zorvix Launch");
    // The texts are searched for one by one, so the window may hold others, and their order does
    // not matter.
    const QStringList splashTexts = staticTexts(splash);
    for (const QString& text : {QStringLiteral("Tarrowind's"), QStringLiteral("Zorvix Launch"),
                                QStringLiteral("Windows 95/98/NT"), shownVersion(),
                                QStringLiteral("Copyright (C) 1999 Tarrowind"),
                                QStringLiteral("Tarrowind is in no way responsible for the use of this product or "
                                               "any damages resulting from the use of it.")})
        EXPECT_TRUE(splashTexts.contains(text)) << text.toStdString();
    delete splash;

    frmAbout* about = frmAbout::showAbout();
    EXPECT_EQ(name(spoken(about)), "About Zorvix Launch");
    const QStringList aboutTexts = staticTexts(about);
    for (const char* text : {"Version 1.0, Zorvix Launch", "By Kestrel of Tarrowind", "Visit", "www.tarrowind.net"})
        EXPECT_TRUE(aboutTexts.contains(text)) << text;
    QAccessibleInterface* ok = spoken(about->findChild<QWidget*>("cmdOK"));
    EXPECT_EQ(ok->role(), QAccessible::Button);
    EXPECT_EQ(name(ok), "OK");
    // OK is pressed through the focus it has when the window opens, not as a default button, and a
    // reader must not be told otherwise.
    EXPECT_FALSE(ok->state().defaultButton);
    about->close();
    // Completes the deletion that the close leaves pending, so that a later test does not get this
    // window back from showAbout().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
