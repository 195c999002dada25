// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Where the launcher looks for a Quake II CD, as id's engine does before it
// adds its 3 arguments: through stand-ins for the drive calls, as Wine has no
// empty drive, nor a second CD-ROM drive. Each drive's type first, a file
// only on a CD-ROM drive, the system's box for a missing disc off meanwhile,
// and no drive asked at all where the CD's arguments cannot cross the limit.
#include "ArgumentCount.h"
#include "CdDrives_win.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace zorvix;

namespace {

const std::wstring theFile = L"install\\data\\quake2.exe";

std::vector<std::wstring> roots(wchar_t first, wchar_t last)
{
    std::vector<std::wstring> all;
    for (wchar_t letter = first; letter <= last; ++letter)
        all.push_back({letter, L':', L'\\'});
    return all;
}

// The stand-ins, with C: a fixed drive.
class StandInDrives : public testing::Test {
protected:
    StandInDrives() { drives_.types = {{L"C:\\", DRIVE_FIXED}}; }

    FakeDrives drives_;

private:
    CdDrivesStandIn standIn_{drives_};
};

struct Layout {
    const char* what;
    std::map<std::wstring, UINT> types; // beside C:, fixed
    std::set<std::wstring> files;
    std::set<std::wstring> folders;
    bool found;
    wchar_t lastAsked;                   // the last drive whose type is asked
    std::vector<std::wstring> looked;    // where the file was looked for
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.what; }

} // namespace

class CdSearch : public StandInDrives, public testing::WithParamInterface<Layout> {};

TEST_P(CdSearch, LooksOnlyOnCdRomDrivesWithTheBoxOff)
{
    const Layout& l = GetParam();
    drives_.types.insert(l.types.begin(), l.types.end());
    drives_.files = l.files;
    drives_.folders = l.folders;
    EXPECT_EQ(quake2CdInADrive(), l.found);
    EXPECT_EQ(drives_.typesAsked, roots(L'C', l.lastAsked)) << "each drive's type once, C: first";
    EXPECT_EQ(drives_.filesAsked, l.looked);
    for (const DWORD mode : drives_.modeWhileLooking) {
        EXPECT_TRUE(mode & SEM_FAILCRITICALERRORS) << "the box for a missing disc is on";
        EXPECT_TRUE(mode & SEM_NOGPFAULTERRORBOX) << "the thread's own mode is lost";
    }
    EXPECT_EQ(drives_.mode, DWORD(SEM_NOGPFAULTERRORBOX)) << "the thread's mode is not given back";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CdSearch,
    testing::Values(
        Layout{"the CD in X:", {{L"X:\\", DRIVE_CDROM}}, {L"X:\\" + theFile}, {}, true, L'X', {L"X:\\" + theFile}},
        Layout{"another disc in X:", {{L"X:\\", DRIVE_CDROM}}, {L"X:\\readme.txt"}, {}, false, L'Z',
               {L"X:\\" + theFile}},
        Layout{"no CD-ROM drive, the file on C: and D:", {{L"D:\\", DRIVE_REMOVABLE}},
               {L"C:\\" + theFile, L"D:\\" + theFile}, {}, false, L'Z', {}},
        Layout{"a network drive and a RAM disk", {{L"N:\\", DRIVE_REMOTE}, {L"R:\\", DRIVE_RAMDISK}},
               {L"N:\\" + theFile, L"R:\\" + theFile}, {}, false, L'Z', {}},
        Layout{"a folder of the file's name", {{L"E:\\", DRIVE_CDROM}}, {}, {L"E:\\" + theFile}, false, L'Z',
               {L"E:\\" + theFile}},
        Layout{"an empty drive, then the CD", {{L"D:\\", DRIVE_CDROM}, {L"E:\\", DRIVE_CDROM}},
               {L"E:\\" + theFile}, {}, true, L'E', {L"D:\\" + theFile, L"E:\\" + theFile}},
        Layout{"the CD in Z:, the last drive", {{L"Z:\\", DRIVE_CDROM}}, {L"Z:\\" + theFile}, {}, true, L'Z',
               {L"Z:\\" + theFile}}));

namespace {

const QString gamePath = QStringLiteral("C:\\Quake2\\quake2.exe");

QString words(int count, const QString& more = {})
{
    QString line = gamePath;
    for (int i = 1; i <= count; ++i)
        line += QString(" w%1").arg(i);
    return line + more;
}

struct Launch {
    const char* what;
    QString line;
    qsizetype arguments;  // with the CD in X:
    bool drivesAsked;
};

void PrintTo(const Launch& l, std::ostream* os) { *os << l.what; }

} // namespace

// The count before a launch, the CD in X:: its 3 arguments where they take
// id's count above 49; elsewhere no drive is touched.
class CdInTheCount : public StandInDrives, public testing::WithParamInterface<Launch> {};

TEST_P(CdInTheCount, OnlyWhereTheyCrossTheLimit)
{
    drives_.types[L"X:\\"] = DRIVE_CDROM;
    drives_.files = {L"X:\\" + theFile};
    const Launch& l = GetParam();
    EXPECT_EQ(gameArgumentCount(gamePath, l.line), l.arguments);
    EXPECT_EQ(!drives_.typesAsked.empty(), l.drivesAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CdInTheCount,
    testing::Values(Launch{"46 arguments", words(46), 46, false}, Launch{"47", words(47), 50, true},
                    Launch{"49", words(49), 52, true}, Launch{"50", words(50), 50, false},
                    Launch{"a cddir of its own", words(45, " +set cddir D:\\install\\data"), 48, false},
                    // é ends id's words: 48 there, 47 by the blanks.
                    Launch{"id's count in range, the others' not", words(46, QString::fromUtf16(u" a\u00e9b")), 51,
                           true},
                    Launch{"the blanks' count in range, id's not", words(46, QString::fromUtf16(u" \u00e9")), 47,
                           false}));

// Without the CD the count is the line's alone.
TEST_F(StandInDrives, WithoutTheCdTheCountIsTheLines)
{
    drives_.types[L"X:\\"] = DRIVE_CDROM;
    EXPECT_EQ(gameArgumentCount(gamePath, words(48)), 48);
    EXPECT_EQ(drives_.filesAsked, std::vector<std::wstring>{L"X:\\" + theFile});
}
