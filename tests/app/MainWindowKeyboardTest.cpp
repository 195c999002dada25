// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window from the keyboard: what reaches a single-line box, Enter on
// a focused button, Tab through every tab, and the typing limit of the
// message-of-the-day box.
#include "KeyboardFixture.h"

#include "MotdEdit.h"
#include "OneLineEdit.h"
#include "OptionTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>
#include <functional>

using namespace zorvix;
using namespace keyboardtest;

class PastedIntoABox : public MainWindowKeyboard, public testing::WithParamInterface<Way> {};

TEST_P(PastedIntoABox, LineBreaksAndTabsBecomeBlanksWithinTheLimit)
{
    // Line ends of every kind, then more than any box takes.
    const QString pasted = "a\r\nb\tc\nd\re" + QString(40000, u'x');
    const QString oneLine = "a b c d e" + QString(40000, u'x');
    for (const OptionControl& c : optionControls()) {
        if (c.kind != ControlKind::TextBox)
            continue;
        SCOPED_TRACE(std::string(c.name));
        showTab(c.tab);
        auto* box = control<QLineEdit>(std::string(c.name).c_str());
        ASSERT_NE(box, nullptr);
        box->setEnabled(true); // which rule enables a box is another test's
        box->setFocus();
        box->clear();
        put(box, GetParam(), pasted);
        const QString expected = oneLine.left(c.maxLength ? c.maxLength : OneLineEdit::unlimited);
        EXPECT_EQ(box->text().size(), expected.size());
        EXPECT_TRUE(box->text() == expected) << box->text().left(20).toStdString();
        EXPECT_TRUE(field(c) == expected) << "the option record holds " << field(c).left(20).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PastedIntoABox,
                         testing::Values(Way::CtrlV, Way::ShiftInsert, Way::Drop, Way::InputMethod));

TEST_F(MainWindowKeyboard, AFullBoxRefusesATypedCharacterAndKeepsItsUndo)
{
    auto* limit = focus<QLineEdit>("txtTimelimit"); // takes 4
    QTest::keyClicks(limit, "12345");
    EXPECT_EQ(limit->text(), "1234");
    QTest::keyClick(limit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(limit->text(), "") << "Ctrl+Z no longer undoes the typing";

    // A character of two halves goes in whole or not at all.
    QTest::keyClicks(limit, "123");
    QTest::sendKeyEvent(QTest::Click, limit, Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(limit->text(), "123");
    QTest::keyClick(limit, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, limit, Qt::Key_unknown, emoji, Qt::NoModifier);
    EXPECT_EQ(limit->text(), "12" + emoji);
    EXPECT_EQ(window->options().txtTimelimit.text, "12" + emoji);
}

TEST_F(MainWindowKeyboard, EnterPressesTheFocusedCommandButton)
{
    struct Case {
        const char* button;
        int tab; // -1: below the tabs
        std::function<bool()> pressed;
    };
    QPointer<frmMain> before;
    const Case cases[] = {
        {"cmdLaunch", -1, [&] { return !control<QLabel>("lblThing")->text().isEmpty(); }},
        {"cmdRestore", -1,
         [&] {
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             return before.isNull() && frmMain::current() != nullptr;
         }},
        {"cmdFindCFG", 4, [&] { return dialogs.files.size() == 1; }},
        {"cmdSave", 5, [&] { return QFile::exists(folder + "/zorvix/motd.txt"); }},
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.button) + (key == Qt::Key_Enter ? " with the keypad's Enter" : " with Return"));
            window = frmMain::current();
            before = window;
            dialogs.files.clear();
            if (c.tab == 5)
                ASSERT_TRUE(QFile::remove(folder + "/zorvix/motd.txt"));
            if (c.tab >= 0)
                showTab(c.tab);
            auto* button = focus<QPushButton>(c.button);
            ASSERT_NE(button, nullptr);
            // Focused, it still is not the window's default button.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->state().defaultButton);
            QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_TRUE(c.pressed());
            if (!QFile::exists(folder + "/zorvix/motd.txt"))
                writeFile(folder + "/zorvix/motd.txt", motd);
            window = frmMain::current();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
    }
}

TEST_F(MainWindowKeyboard, EnterAnywhereElseLaunchesNothing)
{
    showTab(1);
    QTest::keyClicks(control("txtMap"), "arena");
    struct Place {
        int tab;
        const char* name;
    };
    for (const Place& p : {Place{1, "txtMap"}, Place{0, "chkDeath"}, Place{0, "optGType(3)"}, Place{0, "tabStrip"},
                           Place{4, "optHUD(1)"}}) {
        SCOPED_TRACE(p.name);
        showTab(p.tab);
        QWidget* w = focus(p.name);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_EQ(control<QLabel>("lblThing")->text(), "");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(gameArguments(1000).isEmpty());
    for (QPushButton* b : window->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
}

TEST_F(MainWindowKeyboard, AltRPressesRestoreDefaultsFromABox)
{
    QPointer<frmMain> before = window;
    auto* limit = focus<QLineEdit>("txtTimelimit");
    QTest::keyClicks(limit, "20");
    QTest::keyClick(limit, Qt::Key_R, Qt::AltModifier);
    // The access key presses the button a moment later, as a click shows.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return before.isNull();
    }));
    window = frmMain::current();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->options().txtTimelimit.text, "");
}

TEST_F(MainWindowKeyboard, TheCommandLineAndTheConfigFileCanBeCopiedFromTheKeyboard)
{
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    auto* output = control<QLabel>("lblThing");
    ASSERT_FALSE(output->text().isEmpty());
    output->setFocus(Qt::TabFocusReason);
    QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), output->text());

    showTab(4);
    dialogs.fileAnswers = {folder + "/server.cfg"};
    click("cmdFindCFG");
    auto* config = focus<QLabel>("lblConfig");
    QTest::keyClick(config, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(config, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), folder + "/server.cfg");
}

TEST_F(MainWindowKeyboard, TabReachesEveryControlOfEachTabInReadingOrderAndShowsWhereItIs)
{
    const char* const onTabs[][2] = {{}, {}, {}, {"lblThing"}, {"cmdFindCFG", "lblConfig"}, {"txtMOTD", "cmdSave"}};
    for (int tab = 0; tab < window->tabStrip()->count(); ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        showTab(tab);
        // What the tab holds that can be used now, as a reader meets it: top
        // to bottom, and left to right within a row.
        std::vector<QWidget*> onPage;
        for (const OptionControl& c : optionControls())
            if (c.tab == tab && (!isOptionButton(c) || isTabStopOfItsGroup(c)))
                onPage.push_back(control(std::string(c.name).c_str()));
        for (const char* name : onTabs[tab])
            if (name)
                onPage.push_back(control(name));
        std::erase_if(onPage, [](QWidget* w) { return !w->isEnabled(); });
        std::ranges::stable_sort(onPage, {}, [](QWidget* w) {
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            return std::pair(at.y(), at.x());
        });
        std::vector<QWidget*> expected{window->tabStrip()};
        expected.insert(expected.end(), onPage.begin(), onPage.end());
        expected.push_back(control("cmdRestore"));
        expected.push_back(control("cmdLaunch"));

        // From the tabs, Tab goes round once and back; each control looks
        // different while it has the focus.
        window->tabStrip()->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> reached;
        std::vector<QImage> focused;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            reached.push_back(now);
            focused.push_back(now->grab().toImage());
            QTest::keyClick(now, Qt::Key_Tab);
            EXPECT_NE(now->grab().toImage(), focused.back())
                << now->objectName().toStdString() << " does not show that it has the focus";
        }
        reached.push_back(QApplication::focusWidget());
        std::vector<QWidget*> round = expected;
        round.push_back(window->tabStrip());
        const auto names = [](const std::vector<QWidget*>& ws) {
            QStringList list;
            for (QWidget* w : ws)
                list << (w ? w->objectName() : "nothing");
            return list;
        };
        EXPECT_EQ(names(reached), names(round));

        // Shift+Tab goes the other way.
        std::vector<QWidget*> back{QApplication::focusWidget()};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.push_back(QApplication::focusWidget());
        }
        std::ranges::reverse(round);
        EXPECT_EQ(names(back), names(round));
    }
}

TEST_F(MainWindowKeyboard, TheArrowKeysMoveWithinAGroupOfOptionButtons)
{
    // From the selected game type, Up selects the one above that can be
    // used, as a click would, rules included; Tactical is passed over.
    auto* standard = focus<QAbstractButton>("optGType(3)");
    QTest::keyClick(standard, Qt::Key_Up);
    EXPECT_TRUE(control("optGType(1)")->hasFocus());
    EXPECT_EQ(window->options().optGType.selected, GameType::VorgulHour);
    EXPECT_TRUE(control("txtVorgul")->isEnabled()) << "the rules did not run";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(control("optGType(0)")->hasFocus());
    EXPECT_EQ(window->options().optGType.selected, GameType::CaptureTheFlag);

    // With no HUD position picked, the arrows move the focus and pick none.
    showTab(4);
    auto* bottom = focus<QAbstractButton>("optHUD(0)");
    QTest::keyClick(bottom, Qt::Key_Right);
    EXPECT_TRUE(control("optHUD(1)")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(control("optHUD(2)")->hasFocus());
    EXPECT_FALSE(window->options().optHUD.selected.has_value());
}

TEST_F(MainWindowKeyboard, TheMessageOfTheDayCountsWhatAltGrTypes)
{
    showTab(5);
    auto* box = focus<QPlainTextEdit>("txtMOTD");
    box->clear();
    QTest::keyClicks(box, QString(255, u'a'));
    // On Windows AltGr arrives as Ctrl and Alt: "@" on a German keyboard.
    QTest::keyClick(box, '@', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(box->toPlainText(), QString(255, u'a') + "@");
    QTest::keyClick(box, '@', Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(box, '{', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(box->toPlainText().size(), 256);
}

// AltGr types the character it makes with a letter, also with a tab's
// access letter and Restore Defaults': Windows reports it as Ctrl and Alt,
// X11 (ISO_Level3_Shift) as the group switch. Alt alone picks the tab.
TEST_F(MainWindowKeyboard, AltGrTypesIntoABoxAndAltAlonePicksTheTab)
{
    constexpr Qt::KeyboardModifiers windowsAltGr = Qt::ControlModifier | Qt::AltModifier;
    constexpr Qt::KeyboardModifiers x11AltGr = Qt::GroupSwitchModifier;
    const struct {
        Qt::Key key;
        const char* altGr; // a character AltGr makes with it on some layout
        int tab;           // the tab Alt with it picks, or -1
    } letters[] = {
        {Qt::Key_G, "]", 0}, {Qt::Key_M, "\u00b5", 1}, {Qt::Key_S, "\u00df", 2}, {Qt::Key_O, "\u00f3", 3},
        {Qt::Key_I, "\u00ed", 4}, {Qt::Key_D, "\u00f0", 5}, {Qt::Key_R, "\u00ae", -1},
    };
    // Only compared: Restore Defaults would delete this window and make another.
    const frmMain* const before = window;
    for (const auto& l : letters) {
        for (const Qt::KeyboardModifiers modifiers : {windowsAltGr, x11AltGr, Qt::KeyboardModifiers(Qt::AltModifier)}) {
            const bool altGr = modifiers != Qt::AltModifier;
            SCOPED_TRACE((modifiers == windowsAltGr ? "Ctrl+Alt+" : modifiers == x11AltGr ? "AltGr on X11+" : "Alt+") +
                         QKeySequence(l.key).toString().toStdString());
            if (!altGr && l.tab < 0)
                continue; // Alt+R is Restore Defaults' own test
            // A box on another tab than the letter's.
            const char* boxName = l.tab == 1 ? "txtHostName" : "txtMap";
            showTab(l.tab == 1 ? 2 : 1);
            const int from = window->tabStrip()->currentIndex();
            auto* box = focus<QLineEdit>(boxName);
            box->clear();
            QTest::sendKeyEvent(QTest::Click, box, l.key, altGr ? QString::fromUtf8(l.altGr) : QString(), modifiers);
            QCoreApplication::processEvents();
            ASSERT_EQ(frmMain::current(), before) << "Restore Defaults was pressed";
            if (altGr) {
                EXPECT_EQ(box->text(), QString::fromUtf8(l.altGr));
                EXPECT_EQ(window->tabStrip()->currentIndex(), from);
                EXPECT_TRUE(box->hasFocus());
            } else {
                EXPECT_EQ(box->text(), "");
                EXPECT_EQ(window->tabStrip()->currentIndex(), l.tab);
                EXPECT_TRUE(window->tabStrip()->hasFocus());
            }
        }
    }
    QTest::qWait(100); // a button's access key clicks a moment later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmMain::current(), before) << "Restore Defaults was pressed";
    EXPECT_EQ(control<QLabel>("lblThing")->text(), "");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Ctrl, Shift and Alt pressed alone, as X11 reports them (without their own
// modifier) and as Windows does (with it), run no shortcut, type nothing and
// pick no tab, wherever the focus is.
TEST_F(MainWindowKeyboard, AModifierPressedAloneDoesNothing)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } alone[] = {
        {Qt::Key_Control, Qt::NoModifier}, {Qt::Key_Control, Qt::ControlModifier},
        {Qt::Key_Shift, Qt::NoModifier},   {Qt::Key_Shift, Qt::ShiftModifier},
        {Qt::Key_Alt, Qt::NoModifier},     {Qt::Key_Alt, Qt::AltModifier},
    };
    const struct {
        int tab;
        const char* name;
    } focused[] = {{1, "txtMap"}, {5, "txtMOTD"}, {2, "chkDedicated"}, {0, "tabStrip"}};
    showTab(1);
    QTest::keyClicks(focus("txtMap"), "arena");
    const LaunchOptions options = window->options();
    const QString motdText = control<QPlainTextEdit>("txtMOTD")->toPlainText();
    // Only compared: Restore Defaults would delete this window and make another.
    const frmMain* const before = window;
    for (const auto& f : focused) {
        for (const auto& k : alone) {
            SCOPED_TRACE(std::string(f.name) + ": " + QKeySequence(k.key | k.modifiers).toString().toStdString());
            showTab(f.tab);
            QTest::keyClick(focus(f.name), k.key, k.modifiers);
            QCoreApplication::processEvents();
            ASSERT_EQ(frmMain::current(), before) << "Restore Defaults was pressed";
            EXPECT_EQ(window->tabStrip()->currentIndex(), f.tab);
            EXPECT_TRUE(window->options() == options) << "an option changed";
            EXPECT_EQ(control<QPlainTextEdit>("txtMOTD")->toPlainText(), motdText);
            EXPECT_TRUE(dialogs.messages.empty()) << "a question or a message was shown";
        }
    }
    QTest::qWait(100); // a button's access key clicks a moment later
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frmMain::current(), before) << "Restore Defaults was pressed";
    EXPECT_EQ(control<QLabel>("lblThing")->text(), "") << "the game was launched";
    EXPECT_TRUE(gameArguments(500).isEmpty()) << "the game was started";
}

// The message-of-the-day box holds 256 characters as the file counts them,
// a line break two, whichever way the text comes.
class IntoTheMessageOfTheDay : public MainWindowKeyboard, public testing::WithParamInterface<Way> {};

TEST_P(IntoTheMessageOfTheDay, StopsAtTheLimitWithLineBreaksCountingTwo)
{
    showTab(5);
    auto* box = focus<MotdEdit>("txtMOTD");
    ASSERT_EQ(box->maxLength(), 256);
    const struct {
        const char* what;
        QString put;
        QString kept;  // of what was put in one piece: cut where it no longer fits
        QString typed; // key by key: a key that does not fit is refused, the next may fit
    } cases[] = {
        {"characters", "bcdefghij", "bcdefg", "bcdefg"},
        {"line breaks", "b\nc\nd", "b\nc\n", "b\nc\n"},
        {"a line break with one place left", "bcdef\ng", "bcdef", "bcdefg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box->setPlainText(QString(250, u'a'));
        box->moveCursor(QTextCursor::End);
        put(box, GetParam(), c.put);
        EXPECT_EQ(box->fileText(), QString(250, u'a') + (GetParam() == Way::Typing ? c.typed : c.kept));
        EXPECT_LE(MotdEdit::fileLength(box->fileText()), 256);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, IntoTheMessageOfTheDay,
                         testing::Values(Way::Typing, Way::CtrlV, Way::ShiftInsert, Way::Drop, Way::InputMethod));

// What a pasted map makes of the game's arguments: line breaks and tabs
// become blanks, so the words stay on one line.
TEST_F(MainWindowKeyboard, APastedMapReachesTheGameAsOneLine)
{
    showTab(1);
    auto* map = focus<QLineEdit>("txtMap");
    put(map, Way::CtrlV, "q2dm1\tfrag\r\nwell");
    QTest::keyClick(map, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(gameArguments().mid(7), (QStringList{"q2dm1", "frag", "well"}));
}
