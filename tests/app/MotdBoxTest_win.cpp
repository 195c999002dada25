// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The message of the day through the real box on Windows: text in the
// system code page, the read-only attribute, and a file that another
// program holds open.
#include "EveryKeptByte.h"
#include "MainWindowFixture.h"
#include "MotdEdit.h"
#include "MotdFileSystem_win.h"
#include "Windows1252.h"
#include "HeldFiles_win.h"

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

constexpr int motdTab = 5;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The files and folders of the game's folder, to show that a refused save
// left nothing beside motd.txt.
QStringList entriesUnder(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

class WindowsBox : public MainWindowTest {
protected:
    QString motdFile() const { return folder + "/zorvix/motd.txt"; }
    zorvix::MotdEdit* box() { return control<zorvix::MotdEdit>("txtMOTD"); }

    // An edit the save would write, typed at the end of the box.
    QString edit()
    {
        showTab(motdTab);
        box()->setFocus();
        box()->moveCursor(QTextCursor::End);
        QTest::keyClicks(box(), " edited");
        return box()->fileText();
    }

    // The one message is the refused save's, with `reason`, and the edit is
    // still in the box.
    void expectRefused(const QString& reason, const QString& edited)
    {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, "MOTD Not Saved");
        EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
        const QString text = dialogs.messages[0].text;
        EXPECT_TRUE(text.contains(reason)) << text.toStdString();
        EXPECT_TRUE(text.contains("The file was left as it was. Your text is still in the box.")) << text.toStdString();
        EXPECT_EQ(box()->fileText(), edited);
        EXPECT_TRUE(control("cmdSave")->isEnabled());
    }
};

// The upper codes show as the system code page's characters, Windows-1252
// here, and an unedited save writes every byte back: the five codes that
// the code page leaves undefined too, which Windows reads as the control
// characters of the same number.
class CodePageBox : public WindowsBox {
protected:
    CodePageBox() { motd = everyKeptByte(); }
};

TEST_F(CodePageBox, ShowsTheUpperCodesAsWindows1252AndSavesThemBack)
{
    ASSERT_EQ(GetACP(), 1252u) << "the cases are written for Windows-1252";
    ASSERT_TRUE(dialogs.messages.empty());
    const QString shown = windows1252(motd).replace("\r\n", "\n").chopped(1);
    EXPECT_TRUE(box()->fileText() == shown) << "the box shows other characters than the code page's";
    for (const char16_t undefined : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'})
        EXPECT_TRUE(box()->fileText().contains(QChar(undefined))) << int(undefined);
    showTab(motdTab);
    click("cmdSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(readFile(motdFile()), motd);
}

// Characters of the code page beyond Latin-1 are written as its bytes.
TEST_F(WindowsBox, TypedCharactersOfTheCodePageAreSavedAsItsBytes)
{
    showTab(motdTab);
    box()->selectAll();
    typeText(box(), u"5\u20AC \u2039Zorvix\u203A \u201Cgo\u201D \u0178"_qs);
    click("cmdSave");
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(readFile(motdFile()), "5\x80 \x8BZorvix\x9B \x93go\x94 \x9F\r\n");
}

TEST_F(WindowsBox, AReadOnlyFileIsRefusedAndTheTextStaysInTheBox)
{
    ASSERT_TRUE(addAttributes(motdFile(), FILE_ATTRIBUTE_READONLY));
    const QStringList before = entriesUnder(folder);
    const QString edited = edit();
    click("cmdSave");
    expectRefused(QDir::toNativeSeparators(motdFile()) + " is read-only", edited);
    EXPECT_EQ(readFile(motdFile()), motd);
    EXPECT_TRUE(attributesOf(motdFile()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(entriesUnder(folder), before);
}

// Another program holds motd.txt open and lets others neither write nor
// delete it.
class HeldOpenBox : public WindowsBox, public testing::WithParamInterface<DWORD> {};

TEST_P(HeldOpenBox, TheSaveIsReportedAndLeavesTheFileAndItsFolderAsTheyWere)
{
    const QStringList before = entriesUnder(folder);
    const QString edited = edit();
    HeldOpen other(motdFile(), GetParam());
    ASSERT_TRUE(other.held());
    click("cmdSave");
    other.release();
    expectRefused(QDir::toNativeSeparators(motdFile()) + " is in use by another program", edited);
    EXPECT_EQ(readFile(motdFile()), motd);
    EXPECT_EQ(entriesUnder(folder), before) << "a file left beside motd.txt";
}

INSTANTIATE_TEST_SUITE_P(SharingNothingOrReading, HeldOpenBox, testing::Values(DWORD(0), DWORD(FILE_SHARE_READ)));

// ReplaceFileW took the old file away and could not put the new one in its
// place, which a virus scanner holds open all along: the box says what is
// on the disk, and the new text is not lost.
HANDLE scanner = INVALID_HANDLE_VALUE;
QString heldNew;

BOOL WINAPI replaceLosesThePlace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR, DWORD, LPVOID, LPVOID)
{
    DeleteFileW(replaced);
    heldNew = QString::fromWCharArray(replacement);
    scanner = CreateFileW(replacement, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return FALSE;
}

TEST_F(WindowsBox, AReplaceThatLostThePlaceSaysWhereTheNewTextIs)
{
    const QString edited = edit();
    zorvix::motdfs::fileCalls().replace = replaceLosesThePlace;
    zorvix::motdfs::fileCalls().wait = [](DWORD) {};
    click("cmdSave");
    zorvix::motdfs::fileCalls() = {};
    ASSERT_NE(scanner, INVALID_HANDLE_VALUE);
    CloseHandle(scanner);
    scanner = INVALID_HANDLE_VALUE;

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "MOTD Not Saved");
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.messages[0].text, "motd.txt could not be saved: " + systemErrorText(ERROR_SHARING_VIOLATION) +
                                            "\n\nThere is no " + QDir::toNativeSeparators(motdFile()) +
                                            " now. The old text is gone. The new text is in " + heldNew +
                                            ". Your text is still in the box.");
    EXPECT_FALSE(QFileInfo::exists(motdFile()));
    EXPECT_EQ(readFile(heldNew), edited.toLatin1().replace("\n", "\r\n") + "\r\n");
    EXPECT_EQ(box()->fileText(), edited);
}

// Held open with no reading shared, the file cannot be read at the next
// load, which says so as for a missing file.
TEST_F(WindowsBox, AFileHeldWithoutReadSharingIsNoFileToRead)
{
    HeldOpen other(motdFile(), 0);
    ASSERT_TRUE(other.held());
    click("cmdRestore");
    other.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = zorvix::frmMain::current();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "ERROR:  No File Found");
    EXPECT_EQ(dialogs.messages[0].text, "You have no motd.txt file to read from!");
    EXPECT_TRUE(box()->fileText().isEmpty());
    EXPECT_FALSE(control("cmdSave")->isEnabled());
}

// A Japanese Windows (code page 932, Shift JIS), where a byte may be no
// character: CMake runs this alone under LC_ALL=ja_JP.UTF-8, from which
// Wine takes its code page. The box marks the byte, and the unedited save
// refuses rather than write the file without it.
class ShiftJisBox : public WindowsBox {
protected:
    ShiftJisBox() { motd = "\x82\xA0 cut \x81\r\n"; }
};

TEST_F(ShiftJisBox, AByteThatIsNoCharacterIsShownAndTheSaveRefusesToLoseIt)
{
    ASSERT_EQ(GetACP(), 932u) << "this case needs the Japanese code page";
    ASSERT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(box()->fileText() == u"\u3042 cut \uFFFD"_qs);
    showTab(motdTab);
    click("cmdSave");
    expectRefused("which stands for bytes of the file that the system's code page has no character for",
                  u"\u3042 cut \uFFFD"_qs);
    EXPECT_EQ(readFile(motdFile()), motd);
}

} // namespace
