// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A launch with more arguments than Quake II takes asks first; one it takes
// starts at once.
#include "ArgumentLimit.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace zorvix;

// With 30 words in the server's name the line comes to 50 arguments, 20 of them from the rest of
// the options, which is the smallest count that asks. A No still shows the whole line on the tab
// with index 3, but nothing reaches the game. The no-fatal-failure wrapper is needed because a
// fatal assertion inside a helper only leaves the helper, not the test.
TEST_F(ArgumentLimit, FiftyAskFirstAndNoStartsNothing)
{
    const QStringList arguments = serverNamed(30);
    ASSERT_EQ(arguments.size(), 50);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::No, 50));
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

TEST_F(ArgumentLimit, YesStartsTheWholeLine)
{
    const QStringList arguments = serverNamed(30);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::Yes, 50));
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_EQ(gameArguments(), arguments);
}

// The other side of the limit: 29 words and the same 20 make 49, and no question may come.
TEST_F(ArgumentLimit, FortyNineStartAtOnce)
{
    const QStringList arguments = serverNamed(29);
    ASSERT_EQ(arguments.size(), 49);
    launchStartingAtOnce(arguments);
    EXPECT_EQ(lblThing(), shownLine(arguments));
}

// A control character that a box keeps is a blank to the game's tokenizer,
// and to the count: 49 words handed over, 50 counted.
class ControlCharacter : public ArgumentLimit, public testing::WithParamInterface<char16_t> {};

// 28 plain words and "a", the control character, "b" are 29 words, so 49 arguments are handed
// over. The count sees "a" and "b" apart and gives 50. After Yes the game still receives the value
// with its character in place, as the list of 49.
TEST_P(ControlCharacter, InAValueCountsAsABlank)
{
    const QStringList arguments = serverNamedByPaste(plainWords(28) << "a" + QString(QChar(GetParam())) + "b");
    ASSERT_EQ(arguments.size(), 49);
    ASSERT_NO_FATAL_FAILURE(launchAnswering(QMessageBox::Yes, 50));
    EXPECT_EQ(lblThing(), shownLine(arguments));
    EXPECT_EQ(gameArguments(), arguments);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, ControlCharacter, testing::Values(u'\x01', u'\x1f'));

TEST_F(ArgumentLimit, IsAskedOnceForEachLaunchByButtonMenuOrCtrlL)
{
    const QStringList arguments = serverNamed(31);
    // Three answers are queued at once, one for each way of launching. The growing message count
    // shows that a No is not remembered for the next launch.
    dialogs.answers.assign(3, QMessageBox::No);
    click("cmdLaunch");
    EXPECT_EQ(dialogs.messages.size(), 1u);
    control<QAction>("mnuZVXLaunch")->trigger();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    QTest::keyClick(control("cmdLaunch"), Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    for (const AskedMessage& m : dialogs.messages)
        expectTheQuestion(m, 51);
    EXPECT_TRUE(gameArguments(1500).isEmpty());
    EXPECT_EQ(lblThing(), shownLine(arguments));
}

// With its map this line has 60 arguments, so both complaints could be due; the missing map must
// win, and alone.
TEST_F(ArgumentLimit, ADedicatedServerWithoutAMapGetsOnlyTheMapMessage)
{
    serverNamed(40);
    showTab(1);
    QLineEdit* map = control<QLineEdit>("txtMap");
    QTest::keyClick(map, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(map, Qt::Key_Backspace);
    // The key presses must have reached the options before the launch, or the test would meet the
    // question instead of the map message.
    ASSERT_TRUE(window->options().txtMap.text.isEmpty());
    click("cmdLaunch");
    expectOneError("Error Launching Quake 2", "You must specify a map to run.");
    EXPECT_TRUE(gameArguments(1500).isEmpty());
}

namespace {

// A key a person presses on the question; whether the game then starts.
struct Answer {
    const char* what;
    Qt::Key key;
    bool starts;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Answer.
void PrintTo(const Answer& a, std::ostream* os) { *os << a.what; }

} // namespace

// The program's real question box, answered from the keyboard.
class RealQuestion : public ArgumentLimit, public testing::WithParamInterface<Answer> {
protected:
    void TearDown() override
    {
        // Done here and not at the end of the test, so that the recording dialogs come back even
        // when an assertion leaves the test early.
        Dialogs::install(&dialogs);
        ArgumentLimit::TearDown();
    }
};

TEST_P(RealQuestion, IsAnsweredFromTheKeyboard)
{
    const QStringList arguments = serverNamed(30);
    bool asked = false;
    int ticks = 0;
    // The click below does not return while the box is open, so the answer has to come from a
    // timer running in the box's own event loop. It is declared after the variables its handler
    // captures, and so is destroyed before them.
    QTimer answer; // once the box has the focus: reads it, holds Enter, then answers
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QWidget* focused = QApplication::focusWidget();
        if (asked) {
            // 500 ticks of 10 ms are about five seconds; then the box is closed, so that a failure
            // cannot hang the test.
            if (++ticks == 500) {
                ADD_FAILURE() << "the key did not answer the question";
                box->done(QMessageBox::No);
            }
            return;
        }
        // It takes the focus a moment after it shows.
        if ((!focused || focused->window() != box) && ++ticks < 500)
            return;
        asked = true;
        ticks = 0;
        EXPECT_EQ(box->windowTitle(), "Too Many Arguments");
        EXPECT_EQ(box->text(), tooMany(50));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            EXPECT_EQ(read ? read->text(QAccessible::Name) : QString(), tooMany(50));
        }
        // Also reached when the wait for the focus ran out. A failure here leaves only the
        // handler; the following ticks then count up to the limit above and close the box.
        ASSERT_EQ(focused, box->button(QMessageBox::No));
        // Enter held from before the question is no answer to it.
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress}) {
            // The last argument marks the event as auto-repeat. The click after the loop is a
            // fresh press, which for Return does count and takes the focused No.
            QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(focused, &repeat);
        }
        EXPECT_TRUE(box->isVisible()) << "a held Enter answered the question";
        QTest::keyClick(focused, GetParam().key);
    });
    answer.start();
    Dialogs::install(nullptr);
    click("cmdLaunch");
    // Without this check the Y case would pass for a launch that never asked.
    ASSERT_TRUE(asked) << "no question came up";
    EXPECT_EQ(lblThing(), shownLine(arguments));
    if (GetParam().starts)
        EXPECT_EQ(gameArguments(), arguments);
    else
        EXPECT_TRUE(gameArguments(1500).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, RealQuestion,
                         testing::Values(Answer{"Y", Qt::Key_Y, true}, Answer{"N", Qt::Key_N, false},
                                         Answer{"Escape", Qt::Key_Escape, false},
                                         Answer{"Enter on No, the focused button", Qt::Key_Return, false}));
