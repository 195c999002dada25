// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Folders compared by themselves, not by their names: POSIX's device and
// inode.
#include "Folder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace zorvix::setup;
using namespace zorvix::setup::test;

TEST(SameFolder, IsTheFolderItselfHoweverItIsReached)
{
    Folder f;
    f.put("Quake 2\\quake2.exe", "the game");
    f.put("Other\\quake2.exe", "another game");
    std::filesystem::create_directory_symlink(f.native("Quake 2"), f.native("link"));
    const std::unique_ptr<Disk> disk = systemDisk();
    EXPECT_TRUE(disk->sameFolder(f.path("Quake 2"), f.path("Quake 2") + "/"));
    EXPECT_TRUE(disk->sameFolder(f.path("Quake 2"), f.path("link")));
    EXPECT_TRUE(disk->sameFolder(f.path("Quake 2"), f.path("Other") + "/../Quake 2"));
    EXPECT_FALSE(disk->sameFolder(f.path("Quake 2"), f.path("Other")));
    EXPECT_FALSE(disk->sameFolder(f.path("Quake 2"), f.path("gone")));
    EXPECT_FALSE(disk->sameFolder(f.path("Quake 2\\quake2.exe"), f.path("Quake 2\\quake2.exe")));
}
