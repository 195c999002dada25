// SPDX-License-Identifier: GPL-2.0-or-later
// Saves as a Windows player meets them: the read-only attribute, a file
// that another program holds open, other names (NTFS hard links) and the
// file's own attributes; and, through stand-ins for the calls that finish a
// save, what Wine cannot stage: ReplaceFileW.
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "MotdFileCalls_win.h"
#include "Platform.h"
#include "SaveFailure.h"
#include "WindowsFiles.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFileInfo>

using namespace zorvix;

namespace {

const QString newText = "Frag well\nNo camping";
const QByteArray newFile = "Frag well\r\nNo camping\r\n";

class WindowsSave : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.valid());
        ASSERT_TRUE(app.write(oldMessage));
    }
    QString motd() const { return app.file(AppFolder::motd); }
    AppFolder app;
};

TEST_F(WindowsSave, AReadOnlyFileIsRefusedAndKeepsItsAttribute)
{
    ASSERT_TRUE(addAttributes(motd(), FILE_ATTRIBUTE_READONLY));
    const QMap<QString, QByteArray> before = app.snapshot();
    const MotdSave save = saveMotd(app.path(), newText);
    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.error.contains("read-only")) << save.error.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
    EXPECT_TRUE(attributesOf(motd()) & FILE_ATTRIBUTE_READONLY);
}

// What the player set on the file stays set: a new file in its place takes
// the old one's attributes.
TEST_F(WindowsSave, KeepsTheFilesAttributes)
{
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(addAttributes(motd(), kept));
    ASSERT_EQ(attributesOf(motd()) & kept, kept) << "the file system keeps no such attributes";
    const MotdSave save = saveMotd(app.path(), newText);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(attributesOf(motd()) & kept, kept);
}

TEST_F(WindowsSave, AHardLinkSharesTheNewText)
{
    const QString other = app.file("zorvix/other.txt");
    ASSERT_TRUE(addHardLink(motd(), other));
    const MotdSave save = saveMotd(app.path(), newText);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(app.read("zorvix/other.txt"), newFile) << "the other name was left with the old text";
}

// Another program has motd.txt open and lets others neither write nor
// delete it: the save cannot put a new file in its place, says so, and
// leaves no half-done file behind.
struct Holder {
    const char* name;
    DWORD share;
};

void PrintTo(const Holder& h, std::ostream* os) { *os << h.name; }

class HeldOpenFile : public testing::TestWithParam<Holder> {};

TEST_P(HeldOpenFile, IsReportedAndLeavesTheFileAndItsFolderAsTheyWere)
{
    AppFolder app;
    ASSERT_TRUE(app.valid());
    ASSERT_TRUE(app.write(oldMessage));
    const QMap<QString, QByteArray> before = app.snapshot();

    HeldOpen other(app.file(AppFolder::motd), GetParam().share);
    ASSERT_TRUE(other.held());
    const MotdSave save = saveMotd(app.path(), newText);
    other.release();

    EXPECT_FALSE(save.saved);
    EXPECT_TRUE(save.error.contains("in use by another program")) << save.error.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldOpenFile,
                         testing::Values(Holder{"sharing nothing", 0}, Holder{"sharing reading", FILE_SHARE_READ},
                                         Holder{"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE}),
                         [](const auto& info) { return testName(info.param.name); });

// The save's Windows calls replaced for one test, the system's own put back
// after it.
class StandIn {
public:
    explicit StandIn(const motdfs::FileCalls& calls) { motdfs::fileCalls() = calls; }
    ~StandIn() { motdfs::fileCalls() = {}; }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
};

// What the save asked ReplaceFileW for, and what the stand-in then does.
struct ReplaceCall {
    int calls = 0;
    QString replaced, replacement;
    bool backup = false;
    DWORD flags = 0;
};
ReplaceCall replaceCall;

BOOL WINAPI recordReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                          LPVOID reserved)
{
    ++replaceCall.calls;
    replaceCall.replaced = QString::fromWCharArray(replaced);
    replaceCall.replacement = QString::fromWCharArray(replacement);
    replaceCall.backup = backup != nullptr;
    replaceCall.flags = flags;
    return ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved);
}

// As when the old file's ACL cannot be given to the new one: both files
// keep their names.
BOOL WINAPI replaceCannotMerge(LPCWSTR, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID)
{
    ++replaceCall.calls;
    SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
    return FALSE;
}

// As ReplaceFileW documents it may end: the old file gone, the new one
// still under the name it was written as.
BOOL WINAPI replaceLosesTheOld(LPCWSTR replaced, LPCWSTR, LPCWSTR, DWORD, LPVOID, LPVOID)
{
    ++replaceCall.calls;
    DeleteFileW(replaced);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return FALSE;
}

quint64 fileIndexOf(const QString& path)
{
    const HANDLE file = CreateFileW(wide(QDir::toNativeSeparators(path)), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                    nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return known ? quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow : 0;
}

class Replacing : public WindowsSave {
protected:
    void SetUp() override
    {
        WindowsSave::SetUp();
        replaceCall = {};
    }

    MotdSave saveWith(decltype(&ReplaceFileW) replace)
    {
        motdfs::FileCalls calls;
        calls.replace = replace;
        const StandIn standIn(calls);
        return saveMotd(app.path(), newText);
    }
};

// The new file takes the old one's place through ReplaceFileW, which gives
// it the old one's ACL, owner, streams and object ID (Wine keeps none of
// them), with no backup left behind, and merging everything or failing.
TEST_F(Replacing, TheNewFileTakesTheOldOnesPlaceThroughReplaceFileW)
{
    const MotdSave save = saveWith(recordReplace);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(replaceCall.calls, 1);
    EXPECT_EQ(replaceCall.replaced, QDir::toNativeSeparators(motd()));
    EXPECT_EQ(QFileInfo(replaceCall.replacement).absolutePath(), QFileInfo(motd()).absolutePath());
    EXPECT_FALSE(replaceCall.backup);
    EXPECT_EQ(replaceCall.flags, 0u) << "REPLACEFILE_IGNORE_MERGE_ERRORS would lose what cannot be kept";
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(app.snapshot().keys(), QStringList({"zorvix", AppFolder::motd})) << "something left beside the file";
}

// Where ReplaceFileW cannot give the new file all the old one has, the old
// file, still in place, is written over: it keeps everything, being itself.
TEST_F(Replacing, WhatCannotBeMergedLeadsToARewriteInPlace)
{
    const quint64 before = fileIndexOf(motd());
    ASSERT_NE(before, 0u);
    const MotdSave save = saveWith(replaceCannotMerge);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(replaceCall.calls, 1);
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(fileIndexOf(motd()), before) << "another file took its place";
    EXPECT_EQ(app.snapshot().keys(), QStringList({"zorvix", AppFolder::motd})) << "something left beside the file";
}

// Should ReplaceFileW end with the old file gone, the whole new text takes
// the empty place rather than leaving no motd.txt.
TEST_F(Replacing, AnOldFileGoneMeanwhileLeavesTheNewTextInItsPlace)
{
    const MotdSave save = saveWith(replaceLosesTheOld);
    ASSERT_TRUE(save.saved) << save.error.toStdString();
    EXPECT_EQ(replaceCall.calls, 1);
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(app.snapshot().keys(), QStringList({"zorvix", AppFolder::motd})) << "something left beside the file";
}

} // namespace
