// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Saves as a Windows player meets them: the read-only attribute, a file
// that another program holds open, other names (NTFS hard links) and the
// file's own attributes; and, through stand-ins for the calls that finish a
// save, what Wine cannot stage: ReplaceFileW.
#include "AppFolder.h"
#include "LoadCases.h"
#include "Motd.h"
#include "MotdFileSystem_win.h"
#include "MotdFileSystem.h"
#include "TestFiles.h"
#include "SaveFailure.h"
#include "HeldFiles_win.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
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
    EXPECT_TRUE(save.reason.contains("read-only")) << save.reason.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.reason.toStdString();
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
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(attributesOf(motd()) & kept, kept);
}

TEST_F(WindowsSave, AHardLinkSharesTheNewText)
{
    const QString other = app.file("zorvix/other.txt");
    ASSERT_TRUE(addHardLink(motd(), other));
    const MotdSave save = saveMotd(app.path(), newText);
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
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
    EXPECT_TRUE(save.reason.contains("in use by another program")) << save.reason.toStdString();
    EXPECT_FALSE(save.partlyWritten);
    EXPECT_EQ(app.snapshot(), before) << "the reason given: " << save.reason.toStdString();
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
    QString replaced, replacement, backup;
    DWORD flags = 0;
};
ReplaceCall replaceCall;

void record(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags)
{
    ++replaceCall.calls;
    replaceCall.replaced = QString::fromWCharArray(replaced);
    replaceCall.replacement = QString::fromWCharArray(replacement);
    replaceCall.backup = backup ? QString::fromWCharArray(backup) : QString();
    replaceCall.flags = flags;
}

BOOL WINAPI recordReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID exclude,
                          LPVOID reserved)
{
    record(replaced, replacement, backup, flags);
    return ReplaceFileW(replaced, replacement, backup, flags, exclude, reserved);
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

// The file's name in a snapshot, from the full path the save used.
QString inSnapshot(const QString& path) { return "zorvix/" + QFileInfo(QDir::fromNativeSeparators(path)).fileName(); }

class Replacing : public WindowsSave {
protected:
    void SetUp() override
    {
        WindowsSave::SetUp();
        replaceCall = {};
    }

    MotdSave saveWith(motdfs::FileCalls calls)
    {
        const StandIn standIn(calls);
        return saveMotd(app.path(), newText);
    }
    MotdSave saveWith(decltype(&ReplaceFileW) replace)
    {
        motdfs::FileCalls calls;
        calls.replace = replace;
        return saveWith(calls);
    }
};

// The new file takes the old one's place through ReplaceFileW, which gives
// it the old one's ACL, owner, streams and object ID (Wine keeps none of
// them), merging everything or failing. The old file leaves by a name
// beside it, which is gone once the save is done.
TEST_F(Replacing, TheNewFileTakesTheOldOnesPlaceThroughReplaceFileW)
{
    const MotdSave save = saveWith(recordReplace);
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(replaceCall.calls, 1);
    EXPECT_EQ(replaceCall.replaced, QDir::toNativeSeparators(motd()));
    EXPECT_EQ(QFileInfo(replaceCall.replacement).absolutePath(), QFileInfo(motd()).absolutePath());
    EXPECT_EQ(QFileInfo(replaceCall.backup).absolutePath(), QFileInfo(motd()).absolutePath());
    EXPECT_EQ(replaceCall.flags, 0u) << "REPLACEFILE_IGNORE_MERGE_ERRORS would lose what cannot be kept";
    EXPECT_EQ(app.read(), newFile);
    EXPECT_EQ(app.snapshot().keys(), QStringList({"zorvix", AppFolder::motd})) << "something left beside the file";
}

// Each way ReplaceFileW documents that it may fail, staged by a stand-in:
// where it leaves the old file, and whether the new one is held open, as a
// virus scanner, the search indexer or a sync client holds a file just
// closed, so that no rename of it can succeed for a while.
enum class OldFile { KeepsItsName, Gone, Renamed };

struct FailedReplace {
    const char* name;
    DWORD error;
    OldFile old;
    int heldFor; // waits between tries that the new file stays held; -1: all along
    bool saved;
};

void PrintTo(const FailedReplace& c, std::ostream* os) { *os << c.name; }

// The row being run, and what its stand-ins did.
FailedReplace failing;
HANDLE holder = INVALID_HANDLE_VALUE;
bool heldOpen = false;
int waits = 0;
DWORD waited = 0;

void release()
{
    if (holder != INVALID_HANDLE_VALUE)
        CloseHandle(holder);
    holder = INVALID_HANDLE_VALUE;
}

BOOL WINAPI replaceFails(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID)
{
    record(replaced, replacement, backup, flags);
    switch (failing.old) {
    case OldFile::KeepsItsName:
        break;
    case OldFile::Gone:
        DeleteFileW(replaced);
        break;
    case OldFile::Renamed:
        MoveFileW(replaced, backup);
        break;
    }
    if (failing.heldFor != 0) {
        holder = CreateFileW(replacement, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        heldOpen = holder != INVALID_HANDLE_VALUE;
    }
    SetLastError(failing.error);
    return FALSE;
}

VOID WINAPI countWait(DWORD milliseconds)
{
    ++waits;
    waited += milliseconds;
    if (waits == failing.heldFor)
        release();
}

class ReplaceFails : public Replacing, public testing::WithParamInterface<FailedReplace> {
protected:
    void SetUp() override
    {
        Replacing::SetUp();
        failing = GetParam();
        heldOpen = false;
        waits = 0;
        waited = 0;
    }
    void TearDown() override { release(); }
};

// Whatever the call left, no text is lost: the old file still in place is
// written over; an empty place takes the new text, tried for a second or
// two; and what cannot be put right is said as it is on the disk.
TEST_P(ReplaceFails, LosesNoTextAndTheMessageSaysWhatIsOnTheDisk)
{
    const quint64 before = fileIndexOf(motd());
    ASSERT_NE(before, 0u);
    motdfs::FileCalls calls;
    calls.replace = replaceFails;
    calls.wait = countWait;
    const MotdSave save = saveWith(calls);
    release();
    ASSERT_EQ(replaceCall.calls, 1);
    if (failing.heldFor != 0)
        ASSERT_TRUE(heldOpen) << "the new file could not be held open";

    const QMap<QString, QByteArray> disk = app.snapshot();
    const QString message = motdSaveFailureText(save).text;
    EXPECT_EQ(save.saved, failing.saved) << message.toStdString();
    if (failing.saved) {
        const QMap<QString, QByteArray> expected{{"zorvix", app.describe("zorvix")}, {AppFolder::motd, newFile}};
        EXPECT_EQ(disk, expected);
        if (failing.old == OldFile::KeepsItsName)
            EXPECT_EQ(fileIndexOf(motd()), before) << "the old file, still in place, was not the one written";
    } else {
        QMap<QString, QByteArray> expected{{"zorvix", app.describe("zorvix")},
                                           {inSnapshot(replaceCall.replacement), newFile}};
        if (failing.old == OldFile::Renamed)
            expected.insert(inSnapshot(replaceCall.backup), oldMessage);
        EXPECT_EQ(disk, expected);
        const QString old = failing.old == OldFile::Renamed ? "The old text is in " + replaceCall.backup + "."
                                                            : QString("The old text is gone.");
        EXPECT_EQ(message, "motd.txt could not be saved: " + systemErrorText(ERROR_SHARING_VIOLATION) + "\n\nThere is no " +
                               QDir::toNativeSeparators(motd()) + " now. " + old + " The new text is in " +
                               replaceCall.replacement + ". Your text is still in the box.");
        EXPECT_FALSE(message.contains("left as it was"));
    }
    if (failing.heldFor > 0)
        EXPECT_EQ(waits, failing.heldFor);
    if (failing.heldFor < 0) {
        EXPECT_GE(waited, 1000u) << "given up on at once";
        EXPECT_LE(waited, 2000u) << "the user waits too long";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documented, ReplaceFails,
    testing::Values(
        // As when the old file's ACL cannot be given to the new one.
        FailedReplace{"unable to remove the replaced file, both keep their names", ERROR_UNABLE_TO_REMOVE_REPLACED,
                      OldFile::KeepsItsName, 0, true},
        FailedReplace{"unable to move the replacement, both keep their names", ERROR_UNABLE_TO_MOVE_REPLACEMENT,
                      OldFile::KeepsItsName, 0, true},
        FailedReplace{"unable to move the replacement, the old one gone", ERROR_UNABLE_TO_MOVE_REPLACEMENT,
                      OldFile::Gone, 0, true},
        FailedReplace{"unable to move the replacement, the old one gone, the new one held a while",
                      ERROR_UNABLE_TO_MOVE_REPLACEMENT, OldFile::Gone, 4, true},
        FailedReplace{"unable to move the replacement, the old one gone, the new one held all along",
                      ERROR_UNABLE_TO_MOVE_REPLACEMENT, OldFile::Gone, -1, false},
        FailedReplace{"unable to move the replacement 2, the old one renamed", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2,
                      OldFile::Renamed, 0, true},
        FailedReplace{"unable to move the replacement 2, the old one renamed, the new one held all along",
                      ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, OldFile::Renamed, -1, false}),
    [](const auto& info) { return testName(info.param.name); });

// A network disk that drops out as the file is looked at: the reason is
// that call's, though the handle's close after it clears the error code, as
// a call that succeeds may.
BOOL WINAPI informationFails(HANDLE, LPBY_HANDLE_FILE_INFORMATION)
{
    SetLastError(ERROR_NETNAME_DELETED);
    return FALSE;
}

BOOL WINAPI closeClearsTheCode(HANDLE handle)
{
    const BOOL closed = CloseHandle(handle);
    SetLastError(ERROR_SUCCESS);
    return closed;
}

TEST_F(WindowsSave, TheReasonIsThatOfTheCallThatFailed)
{
    const QMap<QString, QByteArray> before = app.snapshot();
    motdfs::FileCalls calls;
    calls.information = informationFails;
    calls.close = closeClearsTheCode;
    MotdSave save;
    {
        const StandIn standIn(calls);
        save = saveMotd(app.path(), newText);
    }
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.reason,
              QDir::toNativeSeparators(motd()) + " cannot be reached: " + systemErrorText(ERROR_NETNAME_DELETED));
    EXPECT_EQ(app.snapshot(), before);
}

// A file that has no Windows handle fails on that, which sets no Windows
// error: not with whatever an earlier call left.
TEST(WindowsFlush, AFileWithoutAHandleIsSaidSo)
{
    QFile closed;
    SetLastError(ERROR_FILE_NOT_FOUND);
    const motdfs::SaveStep synced = motdfs::syncToDisk(closed);
    EXPECT_FALSE(synced.done());
    EXPECT_EQ(synced.reason, systemErrorText(ERROR_INVALID_HANDLE));
}

// What the save gives the new file when it takes the old one's attributes,
// and when that was.
FILE_BASIC_INFO basicGiven{};
int basicCalls = 0;
FILETIME afterTakeOver{};

BOOL WINAPI recordBasic(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info, DWORD size)
{
    if (kind == FileBasicInfo && size == sizeof basicGiven) {
        ++basicCalls;
        basicGiven = *static_cast<const FILE_BASIC_INFO*>(info);
    }
    const BOOL set = SetFileInformationByHandle(file, kind, info, size);
    GetSystemTimeAsFileTime(&afterTakeOver);
    // The text is written a while later, so that a time fixed here shows.
    Sleep(50);
    return set;
}

// A time set on a handle stays as set for every later write through it, on
// Windows (Wine moves it on): only zero, "leave unchanged", lets the saved
// file's last-write time be the moment its text was written.
TEST_F(WindowsSave, TheNewFileTakesTheAttributesAndItsTimesMoveOn)
{
    ASSERT_TRUE(addAttributes(motd(), FILE_ATTRIBUTE_HIDDEN));
    basicCalls = 0;
    motdfs::FileCalls calls;
    calls.setInformation = recordBasic;
    MotdSave save;
    {
        const StandIn standIn(calls);
        save = saveMotd(app.path(), newText);
    }
    ASSERT_TRUE(save.saved) << save.reason.toStdString();
    EXPECT_EQ(app.read(), newFile);
    ASSERT_EQ(basicCalls, 1);
    EXPECT_TRUE(basicGiven.FileAttributes & FILE_ATTRIBUTE_HIDDEN);
    for (const LARGE_INTEGER time :
         {basicGiven.CreationTime, basicGiven.LastAccessTime, basicGiven.LastWriteTime, basicGiven.ChangeTime})
        EXPECT_EQ(time.QuadPart, 0) << "a time given, which would stay fixed";
    WIN32_FILE_ATTRIBUTE_DATA saved{};
    ASSERT_TRUE(GetFileAttributesExW(wide(QDir::toNativeSeparators(motd())), GetFileExInfoStandard, &saved));
    EXPECT_GT(CompareFileTime(&saved.ftLastWriteTime, &afterTakeOver), 0)
        << "the saved file's last-write time is from before its text was written";
}

} // namespace
