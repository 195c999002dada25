// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Which values of /D= and of the folder page the installer takes as they are
// written, without guessing: never a folder that was not given.
#include "Setup.h"

#include <gtest/gtest.h>

using namespace zorvix::setup;

TEST(FolderValue, TakesAFullPath)
{
    for (const char* value : {"C:\\Games\\Quake 2", "C:\\Games\\Quake 2\\", "q:\\", "E:\\Jeux\\Quake II \xc3\xa9" "dition",
                              "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Quake 2", "\\\\server\\share",
                              "\\\\server\\share\\Quake2", "C:\\QUAKE2~1"})
        EXPECT_EQ(folderValueProblem(value), "") << value;
}

TEST(FolderValue, RefusesWhatItWouldHaveToGuess)
{
    for (const char* value :
         {"", "\"C:\\Games\\Quake 2\"", "\"C:\\Games\\Quake 2", "C:/Games/Quake 2", "C:\\Games/Quake 2", "Games\\Quake 2",
          "Quake2", ".\\Quake2", "\\Games\\Quake2", "C:Games", "C:", "C:\\Games\\..\\Quake2", "C:\\Games\\.\\Quake2",
          "C:\\Games\\\\Quake2", "C:\\Games\\Quake2.", "C:\\Games\\Quake2 ", "C:\\Games\\Quake?", "C:\\Games\\Q*",
          "C:\\Games\\a:b", "C:\\Games\\a|b", "C:\\Games\\a<b>", "\\\\?\\C:\\Quake2", "\\\\.\\C:\\Quake2", "\\\\server",
          "\\\\server\\", "1:\\Quake2"})
        EXPECT_NE(folderValueProblem(value), "") << value;
}
