// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The message of the day through the real box: what is loaded into it and
// saved from it without an edit is the file's very bytes.
#include "EveryKeptByte.h"
#include "MainWindowFixture.h"

#include <QPlainTextEdit>
#include <QTextCursor>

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

// What the file cannot hold is refused where it is typed, with the reason,
// and neither the box nor the file loses anything. None of these is in
// Latin-1 or in Windows-1252 ("\u0100" would become "A" there, as Windows
// writes a character it lacks as the nearest one it has).
class UnstorableCharacter : public MainWindowTest, public testing::WithParamInterface<const char16_t*> {};

TEST_P(UnstorableCharacter, IsRefusedWithTheReasonAndStaysInTheBox)
{
    const QString character = QString::fromUtf16(GetParam());
    showTab(motdTab);
    auto* box = control<QPlainTextEdit>("txtMOTD");
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    typeText(box, " and " + character);
    const QString typed = box->document()->toRawText();
    ASSERT_TRUE(typed.endsWith(" and " + character)) << "the box took no such character";
    click("cmdSave");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "MOTD Not Saved");
    const QString text = dialogs.messages[0].text;
    EXPECT_TRUE(text.contains("cannot store the character \u201C" + character + "\u201D")) << text.toStdString();
    EXPECT_TRUE(text.contains("Your text is still in the box.")) << text.toStdString();
    EXPECT_EQ(box->document()->toRawText(), typed);
    EXPECT_EQ(readFile(folder + "/zorvix/motd.txt"), motd);
}

INSTANTIATE_TEST_SUITE_P(Characters, UnstorableCharacter, testing::Values(u"\u2603", u"\u0100", u"\U0001F600"),
                         [](const auto& info) {
                             const uint code = QString::fromUtf16(info.param).toUcs4().first();
                             return "U_" + QString::number(code, 16).toUpper().toStdString();
                         });

} // namespace
