// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Which names the rules write and remove, literally, and the table of every
// name any release has written.
#include "Names.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

using namespace zorvix::setup;

TEST(PlainName, TakesTheNamesOfARelease)
{
    for (const char* name : {"zorvix-launch.exe", "Qt6Core.dll", "plugins\\platforms\\qwindows.dll",
                             "zorvix-launch-licences\\qt-3rdparty\\pcre2\\LICENCE-SLJIT", "a b\\c d.txt", "plugins\\",
                             "zorvix-launch.exe.zl-old", "console.txt", "com10.dll"})
        EXPECT_TRUE(isPlainName(name)) << name;
}

TEST(PlainName, RefusesWhatWindowsWouldTakeForAnotherFileOrSeveral)
{
    for (const char* name :
         {"", "*", "zorvix\\*", "readme.tx?", "quake2.exe.", "quake2.exe ", " quake2.exe", "zorvix \\motd.txt",
          "..\\Quake 2\\readme.txt", ".\\readme.txt", "\\readme.txt", "/readme.txt", "baseq2/pak0.pak", "C:readme.txt",
          "C:\\readme.txt", "baseq2\\\\pak0.pak", "\\\\server\\share\\x", "a\\.\\b", "con", "NUL.txt", "lpt1.dll",
          "Com3", "zorvix\\aux.cfg", "caf\xc3\xa9.txt", "a\"b", "a<b", "a|b", "a:b", "tab\there"})
        EXPECT_FALSE(isPlainName(name)) << name;
    EXPECT_FALSE(isPlainName(std::string(201, 'a')));
}

TEST(PlainName, FoldsCaseAsWindowsComparesThem)
{
    EXPECT_EQ(folded("Plugins\\QWindows.DLL"), "plugins\\qwindows.dll");
    EXPECT_EQ(foldersOf("a\\b\\c.txt"), (std::vector<std::string>{"a\\", "a\\b\\"}));
    EXPECT_EQ(foldersOf("a\\b\\"), (std::vector<std::string>{"a\\"}));
    EXPECT_TRUE(foldersOf("c.txt").empty());
}

TEST(NameTable, ReadsNamesAndRefusesOthers)
{
    std::vector<std::string> errors;
    const NameTable table = NameTable::parse("# a comment\r\nQt6Core.dll\r\n\r\nplugins\\platforms\\qwindows.dll\n"
                                             "quake2.exe.\nplugins\\\n",
                                             errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"quake2.exe.", "plugins\\"}));
    EXPECT_TRUE(table.has("qt6core.DLL"));
    EXPECT_FALSE(table.has("quake2.exe"));
    EXPECT_TRUE(table.hasFolder("Plugins\\"));
    EXPECT_TRUE(table.hasFolder("plugins\\platforms\\"));
    EXPECT_FALSE(table.hasFolder("baseq2\\"));
}

// make-installer refuses a release with a name outside the table; this holds
// every name of the table to the rules, so that each can be removed again.
TEST(NameTable, OfEveryReleaseHoldsOnlyNamesTheRulesRemove)
{
    std::ifstream in(RELEASED_NAMES, std::ios::binary);
    ASSERT_TRUE(in) << RELEASED_NAMES;
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> errors;
    const NameTable table = NameTable::parse(text, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* name : {"zorvix-launch.exe", "zorvix-launch-uninstall.exe", "Qt6Core.dll"})
        EXPECT_TRUE(table.has(name)) << name;
    for (const char* name : {"quake2.exe", "zorvix\\motd.txt", "baseq2\\pak0.pak", "readme.txt", "zorvix\\server.cfg",
                             "zorvix-launch-files.txt"})
        EXPECT_FALSE(table.has(name)) << name;
}
