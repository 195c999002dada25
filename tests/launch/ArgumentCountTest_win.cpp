// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The count that decides on Windows: the shown line as the system hands it
// to the game, in the system code page (Windows-1252 in these tests), split
// by each engine, the larger count standing.
#include "ArgumentCount.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace zorvix;

namespace {

struct Shown {
    const char* what;
    QString gamePath;
    QString tail; // after the program
    qsizetype arguments;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.what; }

const QString inFolder = QStringLiteral("C:\\Quake2\\quake2.exe");
const QString inFolderWithBlanks = QStringLiteral("C:\\Quake 2 Games\\quake2.exe");

} // namespace

class WindowsGameCount : public testing::TestWithParam<Shown> {};

TEST_P(WindowsGameCount, IsTheLargerOfTheEnginesCounts)
{
    ASSERT_EQ(GetACP(), 1252u) << "the cases are in Windows-1252";
    const Shown& s = GetParam();
    EXPECT_EQ(gameArgumentCount(s.gamePath, s.gamePath + s.tail), s.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WindowsGameCount,
    testing::Values(
        Shown{"plain words", inFolder, " +set game zorvix +map q2dm1", 5},
        Shown{"é, a break for id's engine", inFolder, QString::fromUtf16(u" +hostname Caf\u00e9_Zorvix"), 3},
        Shown{"é alone, a word to Yamagi's", inFolder, QString::fromUtf16(u" +hostname \u00e9 \u00e8"), 3},
        Shown{"every character above 126 of the code page", inFolder,
              QString::fromUtf16(u" a\u007fb\u20acc\u00a0d\u00ffe"), 5},
        Shown{"a quoted host name, two words to id's engine", inFolder, " +hostname \"Zorvix Server\"", 3},
        Shown{"a control character", inFolder, QString::fromUtf16(u" a\u0001b"), 2},
        Shown{"the program in quotes is no argument", inFolderWithBlanks, " +set game zorvix", 3},
        Shown{"é in the program's folder is no argument", QString::fromUtf16(u"C:\\Caf\u00e9\\quake2.exe"),
              " +set game zorvix", 3}));
