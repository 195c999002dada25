// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The count that decides off Windows: the words a game is handed, at the
// line's blanks, whatever they hold.
#include "ArgumentCount.h"

#include <gtest/gtest.h>

using namespace zorvix;

namespace {

struct Shown {
    const char* what;
    QString tail; // after the program
    qsizetype arguments;
};

void PrintTo(const Shown& s, std::ostream* os) { *os << s.what; }

const QString gamePath = QStringLiteral("/games/quake 2/quake2");

} // namespace

class PosixGameCount : public testing::TestWithParam<Shown> {};

TEST_P(PosixGameCount, IsTheWordsAtBlanks)
{
    EXPECT_EQ(gameArgumentCount(gamePath, gamePath + GetParam().tail), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PosixGameCount,
    testing::Values(Shown{"plain words", " +set game zorvix +map q2dm1", 5},
                    Shown{"é adds none", QString::fromUtf16(u" +hostname Caf\u00e9_Zorvix \u00e9"), 3},
                    Shown{"characters above 126 add none", QString::fromUtf16(u" a\u007fb\u20acc\u00a0d\u00ffe"), 1},
                    Shown{"quotes keep no blanks", " +hostname \"Zorvix Server\"", 3},
                    Shown{"a control character is a blank", QString::fromUtf16(u" a\u0001b"), 2},
                    Shown{"the program's blanks are none", "", 0}));
