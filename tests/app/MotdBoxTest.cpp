// The message of the day through the real box: what is loaded into it and
// saved from it without an edit is the file's very bytes.
#include "EveryKeptByte.h"
#include "MainWindowFixture.h"

#include <QPlainTextEdit>

namespace {

constexpr int motdTab = 5;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class EveryByte : public MainWindowTest {
protected:
    EveryByte() { motd = everyKeptByte(); }
    QString motdFile() const { return folder + "/zorvix/motd.txt"; }
};

TEST_F(EveryByte, AnUneditedSaveWritesBackTheSameBytes)
{
    ASSERT_LE(motd.count("\r\n"), 15) << "the file must fit the box";
    ASSERT_TRUE(dialogs.messages.empty());
    showTab(motdTab);
    click("cmdSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(readFile(motdFile()), motd);

    // And the saved file loads again into the same box text.
    const QString shown = control<QPlainTextEdit>("txtMOTD")->document()->toRawText();
    click("cmdRestore");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(control<QPlainTextEdit>("txtMOTD")->document()->toRawText(), shown);
}

TEST_F(MainWindowTest, EveryKindOfTypedLineBreakIsSavedAsCrLf)
{
    showTab(motdTab);
    auto* box = control<QPlainTextEdit>("txtMOTD");
    box->selectAll();
    QTest::keyClicks(box, "Return");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "Shift+Return");
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier); // a line break within the block
    QTest::keyClicks(box, "Enter");
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClicks(box, "end");
    click("cmdSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(readFile(folder + "/zorvix/motd.txt"), "Return\r\nShift+Return\r\nEnter\r\nend\r\n");
}

} // namespace
