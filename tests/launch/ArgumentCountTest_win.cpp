// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The count that decides on Windows: the shown line as the system hands it
// to the game, in the system code page (Windows-1252 in these tests), split
// by each engine, and the wide line as CommandLineToArgvW splits it, the
// largest count standing.
#include "ArgumentCount_p.h"
#include "WideLines.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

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
              " +set game zorvix", 3},
        // U+3000 has the blank for its best fit in the code page: a word of
        // it alone is none in 8 bits and one to CommandLineToArgvW, and it
        // parts a word in 8 bits, which it does not in the wide line.
        Shown{"U+3000 alone, a word to Yamagi's client only", inFolder,
              QString::fromUtf16(u" +hostname \u3000 \u3000"), 3},
        Shown{"U+3000 inside a word, a blank to the 8-bit engines", inFolder,
              QString::fromUtf16(u" +hostname a\u3000b c"), 4},
        // U+FF02 is a quote in 8 bits, a letter in the wide line.
        Shown{"U+FF02 around words, a quote to Yamagi's server only", inFolder,
              QString::fromUtf16(u" +hostname \uff02Zorvix Server\uff02"), 3},
        // In 8 bits: 3 to the C runtime, the blank between quotes; 4 were
        // U+FF02 not a quote there; 2 to id's and to CommandLineToArgvW.
        Shown{"U+3000 between two U+FF02, Yamagi's server's", inFolder,
              QString::fromUtf16(u" \u00e9\uff02\u3000\uff02\u00e9 \u00e9\u3000\u00e9"), 3}));

// The pure count of the wide line is what the system's own split makes of it.
class RealCommandLineToArgvW : public testing::TestWithParam<WideLine> {};

TEST_P(RealCommandLineToArgvW, SplitsAsTheTableSays)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(reinterpret_cast<LPCWSTR>(GetParam().line.utf16()), &argc);
    ASSERT_NE(argv, nullptr);
    LocalFree(argv);
    EXPECT_EQ(argc - 1, GetParam().arguments);
    EXPECT_EQ(commandLineToArgvCount(GetParam().line), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Lines, RealCommandLineToArgvW, testing::ValuesIn(wideLines()));

namespace {

// The words w1 to w`count`, after a blank each: one argument to every engine.
QString plainWords(int count)
{
    QString words;
    for (int i = 1; i <= count; ++i)
        words += QString(" w%1").arg(i);
    return words;
}

// The count of a line in a code page of two-byte characters, as a Japanese
// or a Chinese Windows hands it to the game.
class CodePageGameCount : public testing::TestWithParam<Shown> {
protected:
    void check(UINT codePage)
    {
        ASSERT_EQ(GetACP(), codePage) << "these cases need the code page " << codePage
                                      << " (CMake runs them under its locale)";
        const Shown& s = GetParam();
        EXPECT_EQ(gameArgumentCount(s.gamePath, s.gamePath + s.tail), s.arguments);
    }
};

class ShiftJisGameCount : public CodePageGameCount {};
class GbkGameCount : public CodePageGameCount {};

} // namespace

// Shift JIS (932): two-byte characters whose first byte is 0x81 to 0x9F or
// 0xE0 to 0xFC, and the half-width katakana 0xA1 to 0xDF, one byte each. A
// byte that begins a character takes the next with it, be it a blank or a
// quote, so a katakana taken for one would swallow them.
TEST_P(ShiftJisGameCount, IsTheLargerOfTheEnginesCounts) { check(932); }

INSTANTIATE_TEST_SUITE_P(
    ShiftJis, ShiftJisGameCount,
    testing::Values(
        Shown{"two-byte characters, breaks to id's engine", inFolder,
              QString::fromUtf16(u" +hostname \u3042\u3044 \u3046"), 3},
        Shown{"half-width katakana, breaks to id's engine", inFolder,
              QString::fromUtf16(u" +hostname \uff71\uff72 \uff73"), 3},
        // Yamagi's runtime keeps the quotes open at the doubled quote: "ｱ"
        // ｲ", then ｳ ｴ ｵ ｶ; CommandLineToArgvW closes them (2), id's engine
        // has the three runs of quotes (3).
        Shown{"a katakana before a doubled quote", inFolder,
              QString::fromUtf16(u" \"\uff71\"\" \"\uff72 \uff73 \uff74 \uff75 \uff76"), 5},
        // "ソ" is 0x83 0x5C: its second byte is no backslash to escape the quote.
        Shown{"a character ending in 0x5C before a doubled quote", inFolder,
              QString::fromUtf16(u" \"\u30bd\"\" \"\uff72 \uff73 \uff74 \uff75 \uff76"), 5},
        // 50 for Yamagi's server, which refuses them: the question comes.
        Shown{"a katakana before a doubled quote, and 45 words", inFolder,
              QString::fromUtf16(u" \"\uff71\"\" \"\uff72 \uff73 \uff74 \uff75 \uff76") + plainWords(45), 50}));

// GBK (936): every byte from 0x81 to 0xFE begins a character of two, whose
// second byte may be 0x5C.
TEST_P(GbkGameCount, IsTheLargerOfTheEnginesCounts) { check(936); }

INSTANTIATE_TEST_SUITE_P(
    Gbk, GbkGameCount,
    testing::Values(
        Shown{"two-byte characters, breaks to id's engine", inFolder,
              QString::fromUtf16(u" +hostname \u4e2d\u6587 \u4e2d"), 3},
        // "乗" is 0x81 0x5C; "中" (0xD6 0xD0) is no word to id's engine.
        Shown{"a character ending in 0x5C before a doubled quote", inFolder,
              QString::fromUtf16(u" \"\u4e57\"\" \"\u4e2d \u4e2d \u4e2d \u4e2d"), 4}));
