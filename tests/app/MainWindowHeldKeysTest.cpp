// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A held key is one press: Launch, Restore Defaults and Exit act once for it,
// by their shortcuts, Alt+R, or Enter and Space on a focused button, however
// the window system reports its repeats. Separate presses each act, and so
// does a press rolled on to from a letter at the moment the letter comes up.
#include "KeyRepeats.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

using namespace zorvix;

namespace {

enum class Command { Launch, Restore, Exit };

struct Held {
    const char* what;
    const char* focus; // the control that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Each repeat, in turn: whether Qt marked it as one. On X11 a repeat
    // comes as a release and a press at the same moment; Qt marks them only
    // when it had the press in hand while handling the release.
    std::vector<bool> marked;
    int presses; // held so, one after the other
    Command command;
    int repeatMs = 33; // from one repeat to the next
    bool inRealTime = false; // the repeats also come that far apart on the clock
    int pauseMs = 150; // from a release to the next press
    // As X11 reports them unless said otherwise: Qt marks only some repeats.
    Repeats repeats = Repeats::AsReleaseAndPress;
    // A letter typed before each press, released at the moment the key goes
    // down, as a fast roll from one key to the next does; or none.
    Qt::Key rolledFrom = Qt::Key_unknown;
};

void PrintTo(const Held& h, std::ostream* os) { *os << h.what; }

const std::vector<bool> none(8, false);
const std::vector<bool> some{false, true, true, false, false, true, false, true};
const std::vector<bool> all(8, true);

} // namespace

class HeldKeys : public MainWindowTest, public testing::WithParamInterface<Held> {
protected:
    // Without a message of the day, each load of the window reports it: the
    // reports count the restores.
    HeldKeys() { motd = QByteArray(); }

    void SetUp() override
    {
        qputenv("ZORVIX_STANDIN_STARTS", QFile::encodeName(startsFile()));
        watchKeyRepeats(*qApp, GetParam().repeats);
        MainWindowTest::SetUp();
        dialogs.answers.assign(16, QMessageBox::No); // the exit question
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        watchKeyRepeats(*qApp);
        qunsetenv("ZORVIX_STANDIN_STARTS");
    }

    // A key event from the window system at a moment of its own (in ms), to
    // whatever has the focus now: a press is offered to the shortcuts first,
    // as Qt does.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat)
    {
        QWidget* to = QApplication::focusWidget();
        if (!to)
            to = frmMain::current();
        ASSERT_NE(to, nullptr);
        const QString text = key == Qt::Key_Space    ? QString(" ")
                             : key == Qt::Key_Return ? QString("\r")
                             : modifiers == Qt::NoModifier && key >= Qt::Key_A && key <= Qt::Key_Z
                                 ? QString(QChar(key)).toLower()
                                 : QString();
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, now, key, modifiers, text, repeat))
            return;
        QKeyEvent event(type, key, modifiers, text, repeat);
        event.setTimestamp(now);
        QApplication::sendEvent(to, &event);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void send(QEvent::Type type, const Held& h, bool repeat) { send(type, h.key, h.modifiers, repeat); }

    void hold(const Held& h)
    {
        if (h.rolledFrom != Qt::Key_unknown) {
            send(QEvent::KeyPress, h.rolledFrom, Qt::NoModifier, false);
            now += 40;
            send(QEvent::KeyRelease, h.rolledFrom, Qt::NoModifier, false);
        }
        send(QEvent::KeyPress, h, false);
        for (bool marked : h.marked) {
            now += h.repeatMs;
            if (h.inRealTime)
                QTest::qWait(h.repeatMs);
            send(QEvent::KeyRelease, h, marked);
            send(QEvent::KeyPress, h, marked);
        }
        now += 40;
        send(QEvent::KeyRelease, h, false);
        now += h.pauseMs;
    }

    int messagesTitled(const QString& title) const
    {
        return int(std::ranges::count(dialogs.messages, title, &AskedMessage::title));
    }

    int gameStarts() const
    {
        QFile f(startsFile());
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

    int timesDone(Command command) const
    {
        switch (command) {
        case Command::Launch:
            return gameStarts();
        case Command::Restore:
            return messagesTitled("ERROR:  No File Found") - 1; // the first came with the window
        case Command::Exit:
            return messagesTitled("Zorvix Launch");
        }
        return -1;
    }

    // How often the command was done, once it was done as often as expected
    // (a game starts on its own, Alt+R clicks a moment later) and a while
    // after that, for a time too many to show.
    int timesDone(Command command, int expected)
    {
        if (QTest::qWaitFor([&] { return timesDone(command) >= expected; }, 10000))
            QTest::qWait(300);
        return timesDone(command);
    }

    QString startsFile() const { return root.path() + "/game-starts.txt"; } // the stand-in notes each start
    ulong now = 100000;
};

TEST_P(HeldKeys, ActOncePerPress)
{
    const Held& h = GetParam();
    ASSERT_EQ(messagesTitled("ERROR:  No File Found"), 1);
    showTab(1);
    control(h.focus)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control(h.focus));
    for (int i = 0; i < h.presses; ++i)
        hold(h);
    EXPECT_EQ(timesDone(h.command, h.presses), h.presses);
    ASSERT_NE(frmMain::current(), nullptr) << "No to the exit question keeps the window";
}

INSTANTIATE_TEST_SUITE_P(
    AnyRepeats, HeldKeys,
    testing::Values(
        Held{"Ctrl+L, no repeat marked", "txtMap", Qt::Key_L, Qt::ControlModifier, none, 1, Command::Launch},
        Held{"Ctrl+L, some repeats marked", "txtMap", Qt::Key_L, Qt::ControlModifier, some, 1, Command::Launch},
        Held{"Ctrl+L, every repeat marked", "txtMap", Qt::Key_L, Qt::ControlModifier, all, 1, Command::Launch},
        Held{"Ctrl+L pressed twice", "txtMap", Qt::Key_L, Qt::ControlModifier, {}, 2, Command::Launch},
        // Where Qt marks every repeat and stamps a key event as it hands it
        // on (Windows), a press queued behind its release can share its
        // moment: it is a press all the same.
        Held{"Ctrl+L pressed again at its release, repeats marked", "txtMap", Qt::Key_L, Qt::ControlModifier, {},
             2, Command::Launch, 33, false, 0, Repeats::Marked},
        Held{"Enter on Launch ZVX pressed again at its release, repeats marked", "cmdLaunch", Qt::Key_Return,
             Qt::NoModifier, {}, 2, Command::Launch, 33, false, 0, Repeats::Marked},
        Held{"Enter on Launch ZVX", "cmdLaunch", Qt::Key_Return, Qt::NoModifier, some, 1, Command::Launch},
        Held{"Enter on Launch ZVX twice", "cmdLaunch", Qt::Key_Return, Qt::NoModifier, none, 2, Command::Launch},
        Held{"Space on Launch ZVX", "cmdLaunch", Qt::Key_Space, Qt::NoModifier, some, 1, Command::Launch},
        Held{"Space on Launch ZVX, no repeat marked", "cmdLaunch", Qt::Key_Space, Qt::NoModifier, none, 1,
             Command::Launch},
        Held{"Space on Launch ZVX twice", "cmdLaunch", Qt::Key_Space, Qt::NoModifier, some, 2, Command::Launch},
        Held{"Ctrl+R", "txtMap", Qt::Key_R, Qt::ControlModifier, some, 1, Command::Restore},
        Held{"Ctrl+R pressed twice", "txtMap", Qt::Key_R, Qt::ControlModifier, {}, 2, Command::Restore},
        // The button clicks a moment after its access key, each repeat
        // putting the click off: so the repeats come slower than that.
        Held{"Alt+R, repeating slowly", "txtMap", Qt::Key_R, Qt::AltModifier, none, 1, Command::Restore, 150, true},
        Held{"Ctrl+X", "txtMap", Qt::Key_X, Qt::ControlModifier, some, 1, Command::Exit},
        Held{"Ctrl+X pressed twice", "txtMap", Qt::Key_X, Qt::ControlModifier, {}, 2, Command::Exit},
        // A fast roll: on X11 the letter's release and the next press come
        // at the same moment, and that press is no repeat.
        Held{"Ctrl+L right as a typed letter is released", "txtMap", Qt::Key_L, Qt::ControlModifier, {}, 2,
             Command::Launch, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q},
        Held{"Ctrl+L right as a typed letter is released, repeats marked", "txtMap", Qt::Key_L,
             Qt::ControlModifier, {}, 2, Command::Launch, 33, false, 150, Repeats::Marked, Qt::Key_Q},
        Held{"Ctrl+L right as a typed letter is released, then held", "txtMap", Qt::Key_L, Qt::ControlModifier,
             some, 1, Command::Launch, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q},
        Held{"Enter on Launch ZVX right as another key is released", "cmdLaunch", Qt::Key_Return, Qt::NoModifier,
             {}, 2, Command::Launch, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q},
        Held{"Space on Launch ZVX right as another key is released", "cmdLaunch", Qt::Key_Space, Qt::NoModifier,
             {}, 2, Command::Launch, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q},
        Held{"Space on Launch ZVX right as another key is released, repeats marked", "cmdLaunch", Qt::Key_Space,
             Qt::NoModifier, {}, 2, Command::Launch, 33, false, 150, Repeats::Marked, Qt::Key_Q},
        Held{"Ctrl+R right as a typed letter is released", "txtMap", Qt::Key_R, Qt::ControlModifier, {}, 1,
             Command::Restore, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q},
        Held{"Ctrl+X right as a typed letter is released", "txtMap", Qt::Key_X, Qt::ControlModifier, {}, 2,
             Command::Exit, 33, false, 150, Repeats::AsReleaseAndPress, Qt::Key_Q}));
