// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The About window: its look, one window at most, an inert link, OK, and a
// life of its own beside the main window.
#include "FakeDialogs.h"
#include "QtPrinters.h"
#include "Twips.h"
#include "Version.h"
#include "frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

using zorvix::frmAbout;
using zorvix::pixels;
using zorvix::Twips;

namespace {

// Collects every attempt to open a web address.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object for both web schemes, so that QDesktopServices::openUrl calls open()
    // by name on it and starts no browser.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
    }
    // The handlers are registered for the whole process and point at this object, so they are
    // taken back before it goes; later tests get the normal handling again.
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    QList<QUrl> opened;

public slots:
    // Must stay a slot of this name taking a QUrl, since Qt finds it through the meta-object from
    // the string given to setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

int visibleAboutWindows()
{
    int n = 0;
    // Each comparison adds 0 or 1. inherits() matches the meta-object's class name, which includes
    // the namespace, and a window that exists but is hidden adds nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->inherits("zorvix::frmAbout") && w->isVisible();
    return n;
}

} // namespace

// Opens a fresh About window for each test and clears it away afterwards, whether or not the test
// closed it itself.
class AboutTest : public testing::Test {
protected:
    void SetUp() override
    {
        about = frmAbout::showAbout();
        ASSERT_NE(about, nullptr);
        // Several tests send keys to QApplication::focusWidget(), which is null until one of the
        // program's windows is active, so no test body starts before that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    }

    void TearDown() override
    {
        // When the test has already closed the window the pointer is null and this does nothing;
        // otherwise it destroys the window directly.
        delete about.data();
        // Deferred deletions normally wait for an event loop to handle them. None runs between
        // tests, so they are carried out here, before current() is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmAbout::current(), nullptr);
    }

    // Finds a child by object name and type, so a control of the right name but another class also
    // gives null. The failure does not stop the test: callers that go on to use a doubtful result
    // assert on it first.
    template <typename W = QWidget>
    W* control(const char* name) const
    {
        W* w = about->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // True once the window has closed and gone.
    bool gone()
    {
        // A window closed with deletion on close is still in memory until its deferred deletion
        // runs, so that comes before the look at the pointers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return about.isNull() && frmAbout::current() == nullptr;
    }

    // Turns null by itself when the window is destroyed, which gone() and TearDown() rely on.
    // Tests that open a second window store it here too.
    QPointer<frmAbout> about;
};

TEST_F(AboutTest, WindowAndControlsStandWhereDesigned)
{
    EXPECT_EQ(about->windowTitle(), "About Zorvix Launch");
    EXPECT_EQ(about->size(), QSize(pixels(5445), pixels(3960)));
    EXPECT_EQ(about->windowType(), Qt::Window);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::FramelessWindowHint);
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_NE(about->minimumSize(), about->maximumSize()) << "resizable";
    EXPECT_EQ(about->parentWidget(), nullptr);
    EXPECT_FALSE(about->isModal());
    // The frame, title bar included, is what is centred, in the part of the screen that panels and
    // taskbars leave free.
    EXPECT_EQ(about->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

    struct Row {
        const char* name;
        const char* caption;
        Twips place;
    };
    // Places are left, top, width and height in twips, turned into pixels before they are
    // compared.
    const Row rows[] = {
        {"Label3", "Version 1.0, Zorvix Launch", {840, 1920, 2055, 255}},
        {"Label2", "By Kestrel of Tarrowind", {840, 2160, 2295, 255}},
        {"Label1", "Visit", {840, 2400, 375, 255}},
        {"lblLink", "www.tarrowind.net", {1200, 2400, 2055, 255}},
        {"cmdOK", "&OK", {3840, 3120, 1455, 375}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* w = control(row.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), about.data());
        EXPECT_EQ(w->geometry(), pixels(row.place));
        // Read as a property, so that labels and the button go through the same check without a
        // cast. The button's text keeps its "&", which is taken out before measuring because it is
        // not drawn.
        const QString text = w->property("text").toString();
        EXPECT_EQ(text, row.caption);
        // The text fits its box in the font it is drawn in.
        EXPECT_LE(w->fontMetrics().horizontalAdvance(QString(text).remove('&')), w->width());
    }
    // 1920 is the top of the highest row in the table above, so any widget that starts higher
    // fails, nested ones included.
    for (const QWidget* w : about->findChildren<QWidget*>())
        if (w->y() < pixels(1920))
            ADD_FAILURE() << w->objectName().toStdString() << " stands in the empty upper part";

    auto* link = control<QLabel>("lblLink");
    // This is the family asked for, not the face the system really draws with. value(0) gives an
    // empty string for an empty list instead of failing on the index.
    EXPECT_EQ(link->font().families().value(0), "MS Sans Serif");
    EXPECT_EQ(link->font().pointSizeF(), 8.25);
    EXPECT_TRUE(link->font().bold());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(control<QLabel>("Label1")->font().bold());
    EXPECT_EQ(control("Label1")->y(), link->y()) << "\"Visit\" and the host name share a line";
    // In twips the boxes overlap slightly: 840 + 375 = 1215, past the link's 1200. At 15 twips to
    // a pixel, right() is 56 + 25 - 1 = 80 and the link starts at 80, so the comparison has to
    // allow equality.
    EXPECT_LE(control("Label1")->geometry().right(), link->x());

    EXPECT_EQ(QApplication::focusWidget(), control("cmdOK"));
}

// The launcher's licence and Qt's copyright notice, each with where the texts
// of its licences are, whole, as plain text, below the designed lines and
// beside every control, taking no focus from OK.
TEST_F(AboutTest, ShowsTheNoticesWithWhereTheLicenceTextsAre)
{
    // Qt's row has two places because the LGPL 3.0 builds on the GPL's text, and a reader needs
    // both. Its opening is put together at run time from the version of Qt in use.
    const struct {
        const char* name;
        QString begins;
        const char* licence;
        std::vector<const char*> places;
    } notices[] = {
        {"lblLicence", "Zorvix Launch is free software", "GNU GPL 2.0 or later", {zorvix::licences::launcher}},
        {"lblQt", QString("Qt ") + qVersion() + " \u00A9 The Qt Company Ltd.", "GNU LGPL 3.0",
         {zorvix::licences::lgpl, zorvix::licences::gpl}},
    };
    // Measured from the link's row and not from OK, which stands lower: a notice may be level with
    // the button as long as it does not touch it.
    const int designedBottom = control("lblLink")->geometry().bottom();
    // Starts with the designed controls and gains each notice once checked, so the second notice
    // is also tested against the first.
    QList<QRect> taken;
    for (const char* name : {"Label3", "Label2", "Label1", "lblLink", "cmdOK"})
        taken << control(name)->geometry();
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        auto* notice = control<QLabel>(n.name);
        ASSERT_NE(notice, nullptr);
        const QString text = notice->text();
        EXPECT_EQ(notice->textFormat(), Qt::PlainText);
        EXPECT_TRUE(text.startsWith(n.begins)) << text.toStdString();
        EXPECT_TRUE(text.contains(n.licence)) << text.toStdString();
        // The window shows paths in the platform's own form, with backslashes on Windows, so the
        // expected place is converted the same way.
        for (const char* place : n.places)
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(place))) << text.toStdString();

        EXPECT_TRUE(notice->isVisible());
        // heightForWidth() is the height the wrapped text needs at the label's actual width; more
        // than the label has would hide the last lines.
        EXPECT_LE(notice->heightForWidth(notice->width()), notice->height()) << "the notice is cut";
        EXPECT_TRUE(about->rect().contains(notice->geometry()));
        EXPECT_GT(notice->y(), designedBottom);
        for (const QRect& other : taken)
            EXPECT_FALSE(notice->geometry().intersects(other)) << text.toStdString();
        taken << notice->geometry();
        EXPECT_EQ(notice->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_LT(control("lblLicence")->y(), control("lblQt")->y()) << "the launcher's own licence comes first";
}

TEST_F(AboutTest, ShowingItAgainBringsTheSameWindowToTheFront)
{
    // Another window takes the activation first. Without it the About window would still be active
    // from SetUp(), and the last check would prove nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    EXPECT_EQ(frmAbout::showAbout(), about.data());
    EXPECT_EQ(frmAbout::current(), about.data());
    EXPECT_EQ(visibleAboutWindows(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(about));
}

TEST_F(AboutTest, TheHostNameDoesNothingWhenClicked)
{
    UrlCatcher urls;
    auto* link = control<QLabel>("lblLink");
    // Checks the setting itself; the clicks below then check the behaviour.
    EXPECT_EQ(link->textInteractionFlags() & Qt::LinksAccessibleByMouse, Qt::NoTextInteraction);
    // Taken before the clicks, so that any new top-level window shows up as a difference.
    const auto windows = QApplication::topLevelWidgets();
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseDClick(link, Qt::LeftButton);
    // Gives anything the clicks may have queued time to run before the test concludes that nothing
    // happened.
    QTest::qWait(20);
    EXPECT_TRUE(urls.opened.isEmpty());
    EXPECT_FALSE(about.isNull());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets(), windows);
    EXPECT_EQ(link->text(), "www.tarrowind.net");
}

TEST_F(AboutTest, OkByMouseClosesIt)
{
    QTest::mouseClick(control("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(gone());
}

TEST_F(AboutTest, TheCloseBoxClosesItWithoutAQuestion)
{
    // A question would come through the program's boxes, noted here, or as
    // a modal window of its own while the close is handled, answered here.
    FakeDialogs dialogs;
    QStringList modals;
    QTimer watch;
    // A modal dialog runs its own event loop inside the close, and this timer still fires there.
    // Rejecting the dialog lets sendEvent() return; otherwise the test would hang on the question.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modals << modal->metaObject()->className();
            modal->done(QDialog::Rejected);
        }
    });
    watch.start(10);
    QCloseEvent close; // from the window system
    // Sent to the native window's object, the way a click on the title bar's close box arrives,
    // and handled in full before the call returns.
    QCoreApplication::sendEvent(about->windowHandle(), &close);
    watch.stop();
    // The text after << is evaluated just when the check fails, so messages[0] is not read from an
    // empty list.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(modals, QStringList());
    EXPECT_TRUE(gone());
}

TEST_F(AboutTest, KeysReachOkOnlyThroughTheFocus)
{
    // OK has the focus, so Space and Enter press it; it is not the cancel
    // button, so Escape leaves the window open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::qWait(20);
    // gone() also runs pending deletions, so a window that had closed on Escape would be noticed
    // here.
    EXPECT_FALSE(gone());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(gone());

    // The first window is destroyed by now, so this opens a new one, which takes the focus to OK
    // again.
    about = frmAbout::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(gone());

    about = frmAbout::showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return gone(); })); // the access key clicks it a moment later
}

// With the event loop running as in the program: the About window outlives
// the other window, and the program ends when it closes.
TEST(AboutLifecycle, TheProgramRunsUntilTheAboutWindowClosesToo)
{
    auto* other = new QWidget; // in the main window's place
    // The window deletes itself after closing, so `other` must not be used once close() has been
    // called.
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    QPointer<frmAbout> about = frmAbout::showAbout();
    bool otherClosed = false;
    bool aboutOpenAfterwards = false;

    // Fires once exec() is running. Closing the window earlier would not test whether the loop
    // goes on without it.
    QTimer::singleShot(0, [&] {
        otherClosed = other->close();
        // Let the close settle before looking.
        QTimer::singleShot(50, [&] {
            // If the program had ended with the first window, this would not run and the flag
            // would stay false, which the check after exec() reports.
            aboutOpenAfterwards = about && about->isVisible();
            if (about)
                QTest::mouseClick(about->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Turns a program that does not end into a failure: after 20 seconds exec() returns 99 instead
    // of 0.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(20000);

    const int code = QApplication::exec();
    EXPECT_EQ(code, 0) << "the program did not end when the last window closed";
    EXPECT_TRUE(otherClosed);
    EXPECT_TRUE(aboutOpenAfterwards) << "the program ended with the About window open";
    // The loop has ended, so a deletion still pending from the close is carried out here before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

#include "AboutTest.moc"
