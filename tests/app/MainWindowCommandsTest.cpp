// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DesignedTexts.h"
#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

using namespace zorvix;

namespace {

// Looks the box up in the window it is given, so call it again after a restore: that deletes the
// old window together with its box.
QPlainTextEdit* motdBox(QWidget* window) { return window->findChild<QPlainTextEdit*>("txtMOTD"); }

// The question closing the main window asks, and nothing else.
void expectExitQuestion(const AskedMessage& asked)
{
    // Callers pass an element of the recorded messages, so they first assert how many there are.
    EXPECT_EQ(asked.text, "Are you sure you want to exit?");
    EXPECT_EQ(asked.title, "Zorvix Launch");
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.defaultButton, QMessageBox::Yes);
}

} // namespace

// Restore Defaults, by Ctrl+R from the message-of-the-day box or by its
// button: every field, label, tab and the window's size go back.
class RestoreDefaults : public MainWindowTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr bool byCtrlR = true;
};

// Changes one thing of each kind (options, both labels, tab, unsaved text, position and size),
// restores, and compares the new window with a fresh start.
TEST_P(RestoreDefaults, PutsEverythingBackWithoutAQuestion)
{
    const QString cfg = folder + "/server.cfg";
    QTest::keyClicks(control("txtFraglimit"), "30");
    click("chkFreeze");
    click("chkTeamplay");
    click("cmdLaunch");
    // If the label were still empty here, finding it empty after the restore would prove nothing.
    // The same holds for the file label below.
    ASSERT_FALSE(control<QLabel>("lblThing")->text().isEmpty());
    showTab(4);
    dialogs.fileAnswers = {cfg};
    click("cmdFindCFG");
    ASSERT_EQ(control<QLabel>("lblConfig")->text(), cfg);
    showTab(5);
    QTest::keyClicks(motdBox(window), "unsaved");
    window->move(window->pos() + QPoint(40, 30));
    window->resize(window->size() + QSize(50, 20));
    // The size before the resize, worked back from the size after it. This is right only if the
    // window took the full 50 by 20.
    const QSize designSize = window->size() - QSize(50, 20);
    // A QPointer turns null when its object is deleted, which is how the test sees that the old
    // window is really gone.
    QPointer<frmMain> old = window;

    if (GetParam() == byCtrlR)
        QTest::keyClick(motdBox(window), Qt::Key_R, Qt::ControlModifier);
    else
        QTest::mouseClick(control("cmdRestore"), Qt::LeftButton);
    // A deferred delete otherwise waits for an event loop, and the test runs none here. This
    // carries it out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // Restoring makes a new window object, so the fixture's pointer must be set to it before
    // anything else is looked up.
    window = frmMain::current();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    EXPECT_TRUE(dialogs.messages.empty()); // no question
    // The expected values are the plain defaults after the start-up interlocks have been applied
    // to them, not the bare structure.
    LaunchOptions defaults;
    Interlocks(defaults).startUp();
    EXPECT_EQ(window->options(), defaults);
    EXPECT_FALSE(control<QAbstractButton>("chkTeamplay")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("chkFreeze")->isChecked());
    EXPECT_EQ(control<QLineEdit>("txtFraglimit")->text(), "");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 0);
    EXPECT_EQ(control<QLabel>("lblThing")->text(), "");
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), "");
    // The typed "unsaved" is gone and the file's text is back in the box.
    EXPECT_EQ(motdBox(window)->toPlainText(), "Welcome to Zorvix\nHave fun");
    EXPECT_EQ(window->size(), designSize);
    EXPECT_EQ(window->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

    // The picker has forgotten the file: cancelling leaves the label empty.
    showTab(4);
    // The one queued file answer was used up before the restore, so this call counts as cancelled.
    // The request still records which file the picker would have shown as selected.
    click("cmdFindCFG");
    ASSERT_EQ(dialogs.files.size(), 2u);
    EXPECT_EQ(dialogs.files[1].selected, "");
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), "");
}

INSTANTIATE_TEST_SUITE_P(CtrlROrTheButton, RestoreDefaults, testing::Bool(),
                         [](const auto& info) { return info.param ? "CtrlR" : "TheButton"; });

// Ctrl+X is the usual key for cutting, so the text is selected first: a cut would empty the box
// and show at once. The same key is then answered with Yes, which must delete the window.
TEST_F(MainWindowTest, CtrlXInATextBoxAsksAndNoKeepsEverything)
{
    showTab(1);
    QLineEdit* map = control<QLineEdit>("txtMap");
    QTest::keyClicks(map, "base1");
    map->selectAll();
    dialogs.answers = {QMessageBox::No};
    QTest::keyClick(map, Qt::Key_X, Qt::ControlModifier);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectExitQuestion(dialogs.messages[0]);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(map->text(), "base1"); // not cut
    EXPECT_EQ(window->options().txtMap.text, "base1");
    EXPECT_EQ(window->tabStrip()->currentIndex(), 1);

    dialogs.answers = {QMessageBox::Yes};
    // The pointer to the map box is still good here, because the No kept the same window.
    QTest::keyClick(map, Qt::Key_X, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    expectExitQuestion(dialogs.messages[1]);
}

// The multi-line editor is another widget class with its own key handling, so the shortcut is
// tried there as well. Everything is selected, so a cut would leave the box empty.
TEST_F(MainWindowTest, CtrlXInTheMessageBoxEditorRunsExitToo)
{
    showTab(5);
    QPlainTextEdit* box = motdBox(window);
    box->selectAll();
    dialogs.answers = {QMessageBox::No};
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectExitQuestion(dialogs.messages[0]);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(box->toPlainText(), "Welcome to Zorvix\nHave fun");
}

TEST_F(MainWindowTest, TheConfigPickerShowsTheLastChosenFile)
{
    showTab(4);
    click("cmdFindCFG");
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), "");
    // One answer that chooses a file, then an empty one for a cancelled picker. The first click
    // above had no answer queued and leaves the label empty.
    dialogs.fileAnswers = {folder + "/a.cfg", QString()};
    click("cmdFindCFG");
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), folder + "/a.cfg");
    click("cmdFindCFG"); // cancelled
    EXPECT_EQ(control<QLabel>("lblConfig")->text(), folder + "/a.cfg");

    ASSERT_EQ(dialogs.files.size(), 3u);
    EXPECT_EQ(dialogs.files[0].title, QString(designed::fileDialogTitle));
    EXPECT_EQ(dialogs.files[0].filter, "Configuration Files (*.cfg)");
    // The third request must offer the file chosen in the second; a cancel afterwards changes
    // nothing.
    EXPECT_EQ(dialogs.files[2].selected, folder + "/a.cfg");
}

// Tries the limit three ways. 255 letters and a break would be 257, so the break is refused, yet
// "b" still fits as the 256th and "c" does not. 254 letters and a break are exactly 256, so the
// "d" after them is refused.
TEST_F(MainWindowTest, TheMessageOfTheDayBoxStopsAt256WithLineBreaksCountingTwo)
{
    showTab(5);
    QPlainTextEdit* box = motdBox(window);
    box->clear();
    QTest::keyClicks(box, QString(255, u'a'));
    QTest::keyClick(box, Qt::Key_Return); // 257 in the file: refused
    EXPECT_EQ(box->toPlainText(), QString(255, u'a'));
    QTest::keyClick(box, Qt::Key_B);
    QTest::keyClick(box, Qt::Key_C);
    EXPECT_EQ(box->toPlainText(), QString(255, u'a') + "b");

    box->clear();
    QTest::keyClicks(box, QString(254, u'a'));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_D);
    EXPECT_EQ(box->toPlainText(), QString(254, u'a') + "\n");

    // A paste is cut at the limit between characters, never inside one.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    box->clear();
    QTest::keyClicks(box, QString(252, u'a'));
    // The clipboard holds 1 + 20 x 2 = 41 units and the box has room for 4. "b" and one emoji take
    // 3; half of the next emoji would fit, but must not be put in.
    QGuiApplication::clipboard()->setText("b" + emoji.repeated(20));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QString(252, u'a') + "b" + emoji); // 255: no room for the next one whole
}

// The first key goes to a text box that has the focus and the second to the window itself, so the
// letters must work from both places.
TEST_F(MainWindowTest, AltAndTheAccessLetterMakeATabCurrent)
{
    QLineEdit* limit = control<QLineEdit>("txtTimelimit");
    limit->setFocus();
    QTest::keyClick(limit, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(window->tabStrip()->currentIndex(), 3);
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(window->tabStrip()->currentIndex(), 5);
}

TEST_F(MainWindowTest, OneAboutWindowThatOutlivesTheMainWindow)
{
    // Asked for twice, the About window must still be there only once.
    window->mnuHelpAbout_Click();
    window->mnuHelpAbout_Click();
    QList<QWidget*> abouts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("zorvix::frmAbout") && w->isVisible())
            abouts << w;
    ASSERT_EQ(abouts.size(), 1);
    QPointer<QWidget> about = abouts[0];

    // In the program's own event loop: confirming the exit closes the main
    // window only; the program ends when the About window closes too.
    bool aboutStillOpen = false;
    bool okClicked = false;
    // Runs as soon as the event loop below starts. The check 300 ms later sits in the same loop:
    // had closing the main window ended the program, it would never run, and both flags would stay
    // false and fail the test.
    QTimer::singleShot(0, [&] {
        dialogs.answers = {QMessageBox::Yes};
        window->close();
        QTimer::singleShot(300, [&] {
            aboutStillOpen = !about.isNull() && about->isVisible();
            if (auto* ok = about ? about->findChild<QPushButton*>("cmdOK") : nullptr) {
                okClicked = true;
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        });
    });
    QTimer watchdog; // a loop that never ends fails here
    watchdog.setSingleShot(true);
    // The exit code 99 differs from the 0 expected of a normal end, so a loop stopped by the
    // watchdog fails the comparison.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(15000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(aboutStillOpen);
    EXPECT_TRUE(okClicked);
    // The window may be deleted or just hidden when it closes; either will do.
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

// Every message the window shows, brought about as a player meets it, in
// the designed words: the title, and the text (a failed start's first line,
// before the path and the reason).
TEST_F(MainWindowTest, EveryMessageReadsAsDesigned)
{
    // Clicks the button, carries out the old window's deferred delete and takes up the new window.
    // The cases use it too, since the message-of-the-day file is read again on a restore.
    const auto restore = [this] {
        click("cmdRestore");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = frmMain::current();
    };
    const QString motdPath = folder + "/zorvix/motd.txt";
    const struct {
        // Must stay a reference: the loop compares its address with that of launchFailed, and a
        // copy would have another address.
        const designed::Message& message;
        // A fatal assertion inside one of these functions leaves only that function. The count of
        // messages checked after the call then has to catch it.
        std::function<void()> bring;
        // The defaults describe a plain warning with OK; only the exit question overrides them.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    } cases[] = {
        {designed::motdMissing, [&] { ASSERT_TRUE(QFile::remove(motdPath)); restore(); }},
        {designed::motdTooLarge, [&] { writeFile(motdPath, QByteArray("line\r\n").repeated(16)); restore(); }},
        {designed::mapMissing, [&] { showTab(2); click("chkDedicated"); click("cmdLaunch"); }},
        {designed::launchFailed, [&] { ASSERT_TRUE(QFile::remove(folder + "/" + gameName)); click("cmdLaunch"); }},
        {designed::exitQuestion, [&] { dialogs.answers = {QMessageBox::No}; window->close(); },
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    };
    // The cases remove the game or spoil the message file, so each round repairs both before it
    // begins. The order matters: the file must be back before the restore reads it, and the
    // messages are cleared only after the restore, so that just the message brought about by the
    // case is counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.title);
        // From a window as loaded, with the game and the message of the day.
        if (!QFile::exists(folder + "/" + gameName))
            ASSERT_TRUE(QFile::copy(STANDIN_PATH, folder + "/" + gameName));
        writeFile(motdPath, motd);
        restore();
        ASSERT_NE(window, nullptr);
        dialogs.messages.clear();
        c.bring();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const AskedMessage& asked = dialogs.messages[0];
        EXPECT_EQ(asked.title, QString(c.message.title));
        // Only the first line is compared for every case. The failed start adds its path and
        // reason on further lines; the other texts must match as a whole, which the next check
        // sees to.
        EXPECT_EQ(asked.text.section('\n', 0, 0), QString(c.message.text));
        if (&c.message != &designed::launchFailed)
            EXPECT_EQ(asked.text, QString(c.message.text));
        EXPECT_EQ(asked.icon, c.icon);
        EXPECT_EQ(asked.buttons, c.buttons);
        EXPECT_EQ(asked.defaultButton, c.defaultButton);
    }
}

class MissingMotd : public MainWindowTest {
protected:
    // Set in the constructor because googletest runs it before SetUp. The report is already
    // recorded when the test body starts.
    MissingMotd() { motd = QByteArray(); }
};

// The first report comes from loading the window, the second from the window a restore makes. Each
// recorded message notes whether the window was visible at that moment, which shows that the
// report precedes the window. Without a file, Save Changes is disabled.
TEST_F(MissingMotd, IsReportedBeforeTheWindowShowsAndAgainOnRestore)
{
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "ERROR:  No File Found");
    EXPECT_EQ(dialogs.messages[0].text, "You have no motd.txt file to read from!");
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_FALSE(dialogs.messages[0].windowVisible);
    EXPECT_FALSE(control("cmdSave")->isEnabled());

    click("cmdRestore");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, "ERROR:  No File Found");
    EXPECT_FALSE(dialogs.messages[1].windowVisible);
}

// Typing over the selection replaces the old text. The box holds one line break, but the file gets
// two: each is written as CR LF, and the last line is ended as well, so 8 + 2 + 8 + 2 = 20 bytes
// are expected.
TEST_F(MainWindowTest, SaveChangesWritesTheBoxToTheFile)
{
    showTab(5);
    QPlainTextEdit* box = motdBox(window);
    box->selectAll();
    QTest::keyClicks(box, "Line one");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Line two");
    click("cmdSave");
    QFile file(folder + "/zorvix/motd.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Line one\r\nLine two\r\n"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(control("cmdSave")->isEnabled());
}

TEST_F(MainWindowTest, AFailedSaveIsReportedAndKeepsTheBox)
{
    showTab(5);
    QPlainTextEdit* box = motdBox(window);
    // Makes the box differ from the file's text, so that a box reloaded after the failure would be
    // noticed.
    QTest::keyClicks(box, "!");
    const QString typed = box->toPlainText();
    // A folder where the file should be cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(folder + "/zorvix/motd.txt"));
    // A folder of the same name makes the save fail by itself, with no need to change permissions.
    ASSERT_TRUE(QDir().mkdir(folder + "/zorvix/motd.txt"));
    click("cmdSave");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.messages[0].title, "MOTD Not Saved");
    // The reason is what stands in the file's place, and the file is as it was.
    const QString text = dialogs.messages[0].text;
    // The message gives the path in the platform's own form, with backslashes on Windows, so the
    // expected text is converted in the same way.
    const QString reason = QDir::toNativeSeparators(folder + "/zorvix/motd.txt") + " is a folder";
    // Only the beginning and the end are compared, which leaves room for more words between them.
    EXPECT_TRUE(text.startsWith("motd.txt could not be saved: " + reason)) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n\nThe file was left as it was. Your text is still in the box.")) << text.toStdString();
    EXPECT_EQ(box->toPlainText(), typed);
    // The button stays enabled, so the player can try again with the text still in the box.
    EXPECT_TRUE(control("cmdSave")->isEnabled());
}
