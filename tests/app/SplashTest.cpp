// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The splash window: its look, and the one hand-over to the main window by a
// character key, a click anywhere on it or its timer.
#include "ArialMetrics.h"
#include "QtPrinters.h"
#include "ShownVersion.h"
#include "Twips.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using zorvix::frmSplash;
using zorvix::pixels;

namespace {


struct Key {
    const char* target; // the control the key is sent to
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const Key& k, std::ostream* os)
{
    *os << k.target << ' ' << QKeySequence(k.key | k.modifiers).toString().toStdString();
}

} // namespace

// A shown splash whose hand-over counts its calls and notes whether the
// splash was still showing when it ran.
class SplashTest : public testing::Test {
protected:
    void SetUp() override
    {
        splash = new frmSplash([this] {
            ++handOvers;
            visibleAtHandOver = splash && splash->isVisible();
            timerRunningAtHandOver = splash && timer()->isActive();
        });
        splash->show();
        splash->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(splash));
    }

    void TearDown() override
    {
        delete splash.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* control(const char* name) const
    {
        if (qstrcmp(name, "frmSplash") == 0)
            return splash;
        auto* w = splash->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTimer* timer() const { return splash->findChild<QTimer*>("tmrTimer"); }

    // After a hand-over: the splash closed, its timer stopped, before the
    // main window was asked for, and it goes away.
    void expectHandedOverOnce()
    {
        EXPECT_EQ(handOvers, 1);
        EXPECT_FALSE(visibleAtHandOver);
        EXPECT_FALSE(timerRunningAtHandOver);
        if (splash) {
            // Whatever still reaches it before it is gone changes nothing.
            EXPECT_FALSE(splash->isVisible());
            QTest::keyClick(splash, Qt::Key_A);
            timer()->start(0);
        }
        QTest::qWait(20); // also runs the deferred deletion
        EXPECT_EQ(handOvers, 1);
        EXPECT_TRUE(splash.isNull());
    }

    QPointer<frmSplash> splash;
    int handOvers = 0;
    bool visibleAtHandOver = true;
    bool timerRunningAtHandOver = true;
};

TEST_F(SplashTest, WindowAndControlsStandWhereDesigned)
{
    EXPECT_EQ(splash->windowType(), Qt::Tool); // kept out of the taskbar
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->windowTitle(), "");
    EXPECT_EQ(splash->parentWidget(), nullptr);
    EXPECT_EQ(splash->minimumSize(), splash->maximumSize()) << "cannot be resized";
    EXPECT_EQ(splash->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    QWidget* client = control("client");
    EXPECT_EQ(client->size(), QSize(pixels(7380), pixels(3855)));
    EXPECT_EQ(splash->contentsRect(), client->geometry()) << "the border is drawn around the client area";
    EXPECT_EQ(control("Frame1")->geometry(), QRect(pixels(30), 0, pixels(7305), pixels(3795)));
    EXPECT_EQ(control("Frame1")->parentWidget(), client);

    auto* logo = qobject_cast<QLabel*>(control("imgLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->geometry(), QRect(pixels(360), pixels(795), pixels(1815), pixels(2385)));
    EXPECT_EQ(logo->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(logo->hasScaledContents());

    // Labels that size themselves keep their left edge, or their right edge
    // when right-aligned; the others keep their designed box.
    enum Sizing { Fixed, KeepsLeft, KeepsRight };
    struct Row {
        const char* name;
        QString text;
        QRect design; // twips
        qreal points;
        bool bold;
        Sizing sizing;
    };
    const Row rows[] = {
        {"lblCompanyProduct", "Tarrowind's", {2280, 705, 2835, 435}, 18, true, KeepsLeft},
        {"lblProductName", "Zorvix Launch", {2400, 1140, 4605, 765}, 32.25, true, KeepsLeft},
        {"lblPlatform", "Windows 95/98/NT", {4080, 2340, 2775, 360}, 15.75, true, KeepsRight},
        {"lblVersion", shownVersion(), {5970, 2700, 885, 285}, 12, true, KeepsRight},
        {"lblCopyright", "Copyright (C) 1999 Tarrowind", {4320, 3000, 2655, 255}, 8.25, false, Fixed},
        {"lblWarning",
         "Tarrowind is in no way responsible for the use of this product or any damages resulting from the use of it.",
         {120, 3480, 7095, 195}, 6.75, false, Fixed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = qobject_cast<QLabel*>(control(row.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), control("Frame1"));
        EXPECT_EQ(label->text(), row.text);
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_TRUE(arialMetrics(label->font())) << QFontInfo(label->font()).family().toStdString();
        EXPECT_EQ(label->font().pointSizeF(), row.points);
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), row.sizing == KeepsRight);
        const QRect design = zorvix::pixels(zorvix::Twips{row.design.x(), row.design.y(), row.design.width(),
                                                          row.design.height()});
        const QRect place = label->geometry();
        EXPECT_EQ(place.top(), design.top());
        // Whole: inside its box and inside the frame.
        EXPECT_LE(label->sizeHint().width(), place.width());
        EXPECT_TRUE(control("Frame1")->rect().contains(place));
        switch (row.sizing) {
        case Fixed:
            EXPECT_EQ(place, design);
            break;
        case KeepsLeft:
            EXPECT_EQ(place.left(), design.left());
            EXPECT_EQ(place.size(), label->sizeHint());
            break;
        case KeepsRight:
            EXPECT_EQ(place.right(), design.right());
            EXPECT_EQ(place.size(), label->sizeHint());
            break;
        }
    }
}

TEST_F(SplashTest, VersionLabelShowsMajorAndMinorVersion)
{
    auto* version = qobject_cast<QLabel*>(control("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), shownVersion());
}

TEST_F(SplashTest, TimerRunsFromLoadForFiveSeconds)
{
    ASSERT_NE(timer(), nullptr);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_TRUE(timer()->isSingleShot());
    EXPECT_EQ(timer()->interval(), 5000);
}

TEST_F(SplashTest, TimerHandsOverOnce)
{
    timer()->setInterval(0); // restarts it at once instead of after 5 s
    ASSERT_TRUE(QTest::qWaitFor([this] { return handOvers > 0; }));
    expectHandedOverOnce();
}

TEST_F(SplashTest, KeysWithoutACharacterLeaveItOpen)
{
    const Key keys[] = {
        {"frmSplash", Qt::Key_Shift, Qt::NoModifier},   {"frmSplash", Qt::Key_Control, Qt::NoModifier},
        {"frmSplash", Qt::Key_Alt, Qt::NoModifier},     {"frmSplash", Qt::Key_Left, Qt::NoModifier},
        {"frmSplash", Qt::Key_Down, Qt::NoModifier},    {"frmSplash", Qt::Key_F1, Qt::NoModifier},
        {"frmSplash", Qt::Key_F12, Qt::NoModifier},     {"frmSplash", Qt::Key_Insert, Qt::NoModifier},
        {"frmSplash", Qt::Key_Delete, Qt::NoModifier},  {"frmSplash", Qt::Key_Control, Qt::ShiftModifier},
        {"lblVersion", Qt::Key_Shift, Qt::NoModifier},  {"frmSplash", Qt::Key_X, Qt::AltModifier},
        // A modifier alone as Windows reports it, its own modifier already set.
        {"frmSplash", Qt::Key_Control, Qt::ControlModifier}, {"frmSplash", Qt::Key_Shift, Qt::ShiftModifier},
        {"frmSplash", Qt::Key_Alt, Qt::AltModifier},         {"lblVersion", Qt::Key_Control, Qt::ControlModifier},
        // Ctrl with a key that types no control character on Windows.
        {"frmSplash", Qt::Key_Left, Qt::ControlModifier}, {"frmSplash", Qt::Key_F4, Qt::ControlModifier},
        {"frmSplash", Qt::Key_1, Qt::ControlModifier},    {"frmSplash", Qt::Key_Home, Qt::ControlModifier},
        {"frmSplash", Qt::Key_Q, Qt::ControlModifier | Qt::MetaModifier},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(testing::PrintToString(k));
        QTest::keyClick(control(k.target), k.key, k.modifiers);
    }
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(SplashTest, OtherMouseButtonsAndTheWindowManagersCloseLeaveItOpen)
{
    QTest::mouseClick(control("lblProductName"), Qt::RightButton);
    QTest::mouseClick(control("Frame1"), Qt::MiddleButton, {}, QPoint(5, 5));
    QCloseEvent close; // from the window system, as Alt+F4 would send it
    QCoreApplication::sendEvent(splash->windowHandle(), &close);
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(splash->isVisible());
}

class SplashKeyTest : public SplashTest, public testing::WithParamInterface<Key> {};

TEST_P(SplashKeyTest, ACharacterKeyHandsOverOnce)
{
    QTest::keyClick(control(GetParam().target), GetParam().key, GetParam().modifiers);
    expectHandedOverOnce();
}

INSTANTIATE_TEST_SUITE_P(
    CharacterKeys, SplashKeyTest,
    testing::Values(Key{"frmSplash", Qt::Key_A, Qt::NoModifier}, Key{"frmSplash", Qt::Key_Z, Qt::ShiftModifier},
                    Key{"frmSplash", Qt::Key_5, Qt::NoModifier}, Key{"frmSplash", Qt::Key_Space, Qt::NoModifier},
                    Key{"frmSplash", Qt::Key_Return, Qt::NoModifier},
                    Key{"frmSplash", Qt::Key_Escape, Qt::NoModifier},
                    Key{"frmSplash", Qt::Key_Backspace, Qt::NoModifier},
                    // Ctrl with a letter types a control character on Windows.
                    Key{"frmSplash", Qt::Key_A, Qt::ControlModifier},
                    Key{"frmSplash", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                    Key{"frmSplash", Qt::Key_BracketLeft, Qt::ControlModifier},
                    Key{"frmSplash", Qt::Key_Return, Qt::ControlModifier},
                    Key{"lblCopyright", Qt::Key_C, Qt::ControlModifier},
                    // AltGr, which Windows reports as Ctrl and Alt.
                    Key{"frmSplash", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier},
                    // Key preview: whichever control the key is sent to.
                    Key{"lblWarning", Qt::Key_Q, Qt::NoModifier}, Key{"imgLogo", Qt::Key_1, Qt::NoModifier},
                    Key{"Frame1", Qt::Key_Period, Qt::NoModifier}));

class SplashClickTest : public SplashTest, public testing::WithParamInterface<const char*> {};

TEST_P(SplashClickTest, AClickHandsOverOnce)
{
    QWidget* target = control(GetParam());
    ASSERT_NE(target, nullptr);
    // Off any child: the border of the window, the strip of client area
    // left of the frame, the frame's empty corner.
    QPoint at = target->rect().center();
    if (target == splash)
        at = QPoint(0, target->height() / 2);
    else if (target->objectName() == "client")
        at = QPoint(1, target->height() / 2);
    else if (target->objectName() == "Frame1")
        at = QPoint(target->width() - 8, 8);
    ASSERT_EQ(target->childAt(at), nullptr) << "the click would land on a child";
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    expectHandedOverOnce();
}

INSTANTIATE_TEST_SUITE_P(EverywhereOnIt, SplashClickTest,
                         testing::Values("frmSplash", "client", "Frame1", "imgLogo", "lblCompanyProduct",
                                         "lblProductName", "lblPlatform", "lblVersion", "lblCopyright",
                                         "lblWarning"));

// The one test that waits for the real five seconds.
TEST_F(SplashTest, WithNoInputItHandsOverByItselfOnce)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return handOvers > 0; }, 20000));
    expectHandedOverOnce();
}

// A double-click on the splash: its first click hands over, and the window
// that opens stands under the pointer. The rest of that gesture reaches
// nothing there; a click of the person's own does. The mouse events come as
// from the window system, each at its moment, and Qt makes its own
// double-clicks of them.
struct SecondClick {
    const char* what;
    std::function<int(int interval)> afterMs; // from the first press, given the double-click interval
    std::function<QPoint(int distance)> moved; // from the first press, given the double-click distance
    bool counts; // clicks the window that opened
};

void PrintTo(const SecondClick& c, std::ostream* os) { *os << c.what; }

class SplashDoubleClick : public testing::TestWithParam<SecondClick> {
protected:
    void SetUp() override
    {
        splash = new frmSplash([this] {
            opened = new QPushButton("Opened under the pointer");
            opened->setGeometry(splash->frameGeometry());
            QObject::connect(opened, &QPushButton::clicked, [this] { ++clicks; });
            opened->show();
        });
        splash->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    }

    void TearDown() override
    {
        delete opened;
        delete splash.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::lastMouseTimestamp = int(now + 10000); // later tests' clicks come after these
    }

    void click(QWindow* window, QPoint at, quint64 pressedAt)
    {
        now = pressedAt;
        qt_handleMouseEvent(window, window->mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, int(now));
        now += 20;
        qt_handleMouseEvent(window, window->mapFromGlobal(at), at, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, int(now));
        QCoreApplication::processEvents();
    }

    QPointer<frmSplash> splash;
    QPushButton* opened = nullptr;
    int clicks = 0;
    quint64 now = 0;
};

TEST_P(SplashDoubleClick, OnlyItsFirstClickDoesAnything)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint first = splash->mapToGlobal(splash->rect().center());
    const quint64 start = quint64(QTest::lastMouseTimestamp) + 100000;
    click(splash->windowHandle(), first, start);
    ASSERT_NE(opened, nullptr) << "the click handed over";
    ASSERT_TRUE(opened->frameGeometry().contains(first));

    const SecondClick& second = GetParam();
    const QPoint at = first + second.moved(hints->mouseDoubleClickDistance());
    click(opened->windowHandle(), at, start + quint64(second.afterMs(hints->mouseDoubleClickInterval())));
    EXPECT_EQ(clicks, second.counts ? 1 : 0);

    // Whatever the second click was, the gesture is over.
    click(opened->windowHandle(), at, now + 3 * quint64(hints->mouseDoubleClickInterval()));
    EXPECT_EQ(clicks, second.counts ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheHandOver, SplashDoubleClick,
    testing::Values(
        SecondClick{"150 ms later where the first was", [](int) { return 150; }, [](int) { return QPoint(); }, false},
        SecondClick{"a moment before the double-click interval ends", [](int interval) { return interval - 1; },
                    [](int) { return QPoint(); }, false},
        SecondClick{"150 ms later, as far off as a double-click may be", [](int) { return 150; },
                    [](int distance) { return QPoint(distance, -distance); }, false},
        SecondClick{"once the double-click interval is over", [](int interval) { return interval; },
                    [](int) { return QPoint(); }, true},
        SecondClick{"150 ms later, farther off than a double-click may be", [](int) { return 150; },
                    [](int distance) { return QPoint(distance + 1, 0); }, true}));
