// SPDX-License-Identifier: GPL-2.0-or-later
// Which presses are a held key repeating: those Qt marks, and on X11, where
// Qt misses some, a press at the very moment its key was released. A button
// and a shortcut that must not repeat act once for a repeat and again for a
// real second press.
#include "CommandButton.h"
#include "KeyRepeats.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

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

// A key pressed, released, pressed again and released.
struct SecondPress {
    const char* what;
    Repeats repeats;
    bool marked; // the release and the second press marked as a repeat
    int afterReleaseMs; // from the release to the second press
    int acts; // how often the button and the shortcut act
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

    // A key event from the window system at a moment of its own; a press is
    // offered to the shortcuts first, as Qt does.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
    {
        const QString text = key == Qt::Key_Return ? "\r" : "";
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(button, now, key, modifiers, text, repeat))
            return;
        QKeyEvent event(type, key, modifiers, text, repeat);
        event.setTimestamp(now);
        QApplication::sendEvent(button, &event);
        QCoreApplication::processEvents();
    }

    void pressTwice(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        const SecondPress& p = GetParam();
        send(QEvent::KeyPress, key, modifiers, false);
        now += 100;
        send(QEvent::KeyRelease, key, modifiers, p.marked);
        now += p.afterReleaseMs;
        send(QEvent::KeyPress, key, modifiers, p.marked);
        now += 100;
        send(QEvent::KeyRelease, key, modifiers, false);
        now += 500;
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
    EXPECT_EQ(clicks, GetParam().acts) << "Enter on the button";
    pressTwice(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(triggers, GetParam().acts) << "Ctrl+L";
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, KeyRepeatsAct,
    testing::Values(
        SecondPress{"where Qt marks repeats, a press at the moment of its release is a press", Repeats::Marked,
                    false, 0, 2},
        SecondPress{"where Qt marks repeats, a marked repeat is none", Repeats::Marked, true, 0, 1},
        SecondPress{"on X11, a press at the moment of its release is a repeat", Repeats::AsReleaseAndPress, false,
                    0, 1},
        SecondPress{"on X11, a press a moment after its release is a press", Repeats::AsReleaseAndPress, false, 1,
                    2},
        SecondPress{"on X11, a marked repeat is none", Repeats::AsReleaseAndPress, true, 0, 1}));
