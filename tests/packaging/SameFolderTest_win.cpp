// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Windows' own calls: a folder is the same by its volume and file index
// however its path is written, and a folder given is checked on the disk.
#include "Folder.h"
#include "Wide_win.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace zorvix::setup;
using namespace zorvix::setup::test;

namespace {

std::string shortName(const std::string& path)
{
    std::wstring wide(MAX_PATH, L'\0');
    wide.resize(GetShortPathNameW(toWide(path).c_str(), wide.data(), MAX_PATH));
    return fromWide(wide);
}

std::string upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

} // namespace

TEST(SameFolder, IsTheFolderItselfHoweverItsPathIsWritten)
{
    Folder f;
    f.put("Quake II Edition\\quake2.exe", "the game");
    f.put("Other\\quake2.exe", "another game");
    const std::string folder = f.path("Quake II Edition");
    const std::string shortForm = shortName(folder);
    ASSERT_FALSE(shortForm.empty());
    ASSERT_NE(shortForm, folder) << "a short name for a long one";
    const std::unique_ptr<Disk> disk = systemDisk();
    for (const std::string& other : {shortForm, upper(folder), folder + "\\", "\\\\?\\" + folder,
                                     f.path("Other") + "\\..\\Quake II Edition"})
        EXPECT_TRUE(disk->sameFolder(folder, other)) << other;
    EXPECT_FALSE(disk->sameFolder(folder, f.path("Other")));
    EXPECT_FALSE(disk->sameFolder(folder, f.path("gone")));
    EXPECT_FALSE(disk->sameFolder(f.path("Other\\quake2.exe"), f.path("Other\\quake2.exe")));
}

TEST(UsableFolder, IsOneOnADriveThatIsThere)
{
    Folder f;
    f.put("Quake 2\\quake2.exe", "the game");
    const std::unique_ptr<Disk> disk = systemDisk();
    EXPECT_EQ(usableFolder(*disk, f.path("Quake 2")).code, Done);
    EXPECT_EQ(usableFolder(*disk, f.path("New")).code, Done) << "made by the install";
    EXPECT_EQ(usableFolder(*disk, f.path("Quake 2\\quake2.exe")).code, Refused) << "the game, not its folder";
    EXPECT_EQ(usableFolder(*disk, f.path("gone\\New")).code, Refused) << "nowhere to make it";
    // A drive letter that no drive has: from the end of the alphabet.
    std::string missing;
    for (char letter = 'Z'; letter > 'C' && missing.empty(); --letter)
        if (GetDriveTypeA((std::string(1, letter) + ":\\").c_str()) == DRIVE_NO_ROOT_DIR)
            missing = std::string(1, letter) + ":\\Quake2";
    ASSERT_FALSE(missing.empty());
    const Said said = usableFolder(*disk, missing);
    EXPECT_EQ(said.code, Refused);
    EXPECT_NE(said.text.find("There is no drive"), std::string::npos) << said.text;
}
