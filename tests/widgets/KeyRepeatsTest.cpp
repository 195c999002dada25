// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Which presses are a held key repeating: those Qt marks, and on X11, where
// Qt misses some, a press at the very moment its key was released. A button,
// a shortcut and a message box that must not repeat act once for a repeat and
// again for a real second press, and for a press of a key rolled on to from
// another at the moment that one is released.
#include "CommandButton.h"
#include "KeyRepeats.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zorvix;

TEST(KeyRepeats, OnlyXcbMissesRepeats)
{
    const struct {
        const char* platform;
        Repeats repeats;
    } platforms[] = {
        {"xcb", Repeats::AsReleaseAndPress}, {"windows", Repeats::Marked}, {"wayland", Repeats::Marked},
        {"offscreen", Repeats::Marked},      {"cocoa", Repeats::Marked},
    };
    for (const auto& p : platforms)
        EXPECT_EQ(repeatsOf(QString::fromLatin1(p.platform)), p.repeats) << p.platform;
}

namespace {

// A key pressed and released, then the key pressed and released again, or
// another one where the first is a letter typed and rolled off.
struct SecondPress {
    const char* what;
    Repeats repeats;
    bool marked; // the release and the second press marked as a repeat
    int afterReleaseMs; // from the release to the second press
    bool pressed; // the second press counts as one: a command acts, a message box answers
    Qt::Key rolledFrom = Qt::Key_unknown; // the letter pressed first, or the key itself
};

void PrintTo(const SecondPress& p, std::ostream* os) { *os << p.what; }

} // namespace

class KeyRepeatsAct : public testing::TestWithParam<SecondPress> {
protected:
    void SetUp() override
    {
        watchKeyRepeats(*qApp, GetParam().repeats);
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        button = new CommandButton("&Launch", window.get());
        button->setGeometry(10, 10, 100, 25);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        auto* action = new QAction(window.get());
        action->setShortcut(Qt::CTRL | Qt::Key_L);
        action->setAutoRepeat(false);
        window->addAction(action);
        QObject::connect(action, &QAction::triggered, [this] { ++triggers; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
    }

    void TearDown() override { watchKeyRepeats(*qApp); }

    // A key event from the window system at a moment of its own, to what has
    // the focus; a press is offered to the shortcuts first, as Qt does.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
    {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : button;
        const QString text = key == Qt::Key_Return                                   ? QString("\r")
                             : key == Qt::Key_Space                                  ? QString(" ")
                             : modifiers == Qt::NoModifier && key >= Qt::Key_A && key <= Qt::Key_Z
                                 ? QString(QChar(key)).toLower()
                                 : QString();
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, now, key, modifiers, text, repeat))
            return;
        QKeyEvent event(type, key, modifiers, text, repeat);
        event.setTimestamp(now);
        QApplication::sendEvent(to, &event);
        QCoreApplication::processEvents();
    }

    // The first key, pressed and held a while; `between` runs while it is down.
    void pressFirst(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::function<void()>& between = {})
    {
        const SecondPress& p = GetParam();
        const bool rolled = p.rolledFrom != Qt::Key_unknown;
        const Qt::Key first = rolled ? p.rolledFrom : key;
        const Qt::KeyboardModifiers held = rolled ? Qt::NoModifier : modifiers;
        send(QEvent::KeyPress, first, held, false);
        if (between)
            between();
        now += 100;
        send(QEvent::KeyRelease, first, held, p.marked);
    }

    void pressSecond(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        const SecondPress& p = GetParam();
        now += p.afterReleaseMs;
        send(QEvent::KeyPress, key, modifiers, p.marked);
        now += 100;
        send(QEvent::KeyRelease, key, modifiers, false);
        now += 500;
    }

    void pressTwice(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        pressFirst(key, modifiers);
        pressSecond(key, modifiers);
    }

    // How often a command acts for the two presses: a letter rolled from
    // does nothing of its own.
    int expectedActs() const
    {
        return (GetParam().rolledFrom == Qt::Key_unknown ? 1 : 0) + (GetParam().pressed ? 1 : 0);
    }

    std::unique_ptr<QWidget> window;
    CommandButton* button = nullptr;
    int clicks = 0;
    int triggers = 0;
    ulong now = 100000;
};

TEST_P(KeyRepeatsAct, OncePerPress)
{
    pressTwice(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(clicks, expectedActs()) << "Enter on the button";
    clicks = 0;
    pressTwice(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(clicks, expectedActs()) << "Space on the button";
    pressTwice(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(triggers, expectedActs()) << "Ctrl+L";
}

// A message box that came up while the first key was down, as an error
// report comes up at a press: its OK answers the second press alone, when
// that is one, by Enter or by Space on its focused button.
TEST_P(KeyRepeatsAct, AMessageBoxAnswersOnlyAPress)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Space");
        QMessageBox box(QMessageBox::Warning, "Error", "Error launching Quake2", QMessageBox::Ok, window.get());
        box.setDefaultButton(QMessageBox::Ok);
        dropKeyRepeats(box);
        bool answered = false;
        QObject::connect(&box, &QDialog::finished, [&] { answered = true; });
        pressFirst(key, Qt::NoModifier, [&] {
            box.open();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            ASSERT_TRUE(QTest::qWaitFor([&] { return box.isAncestorOf(QApplication::focusWidget()); }));
        });
        pressSecond(key, Qt::NoModifier);
        EXPECT_EQ(answered, GetParam().pressed);
        box.done(0);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, KeyRepeatsAct,
    testing::Values(
        SecondPress{"where Qt marks repeats, a press at the moment of its release is a press", Repeats::Marked,
                    false, 0, true},
        SecondPress{"where Qt marks repeats, a marked repeat is none", Repeats::Marked, true, 0, false},
        SecondPress{"on X11, a press at the moment of its release is a repeat", Repeats::AsReleaseAndPress, false,
                    0, false},
        SecondPress{"on X11, a press a moment after its release is a press", Repeats::AsReleaseAndPress, false, 1,
                    true},
        SecondPress{"on X11, a marked repeat is none", Repeats::AsReleaseAndPress, true, 0, false},
        // A fast roll: the next key goes down as the letter before it comes
        // up, and X11 stamps both with the same moment.
        SecondPress{"where Qt marks repeats, a key pressed at the moment another is released is a press",
                    Repeats::Marked, false, 0, true, Qt::Key_Q},
        SecondPress{"on X11, a key pressed at the moment another is released is a press",
                    Repeats::AsReleaseAndPress, false, 0, true, Qt::Key_Q}));
