// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// How each engine splits the line it is given, counted after the program:
// the words at blanks that a Linux game is handed, and on Windows the raw
// line in the system code page, split by Yamagi's C runtime and by id's
// engine. Every platform checks every count; which one decides is the
// platform's (ArgumentCount_win.cpp, ArgumentCount_unix.cpp).
#include "ArgumentCount.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorvix;

namespace {

// A code page of two-byte characters: Shift JIS's first bytes.
LeadBytes shiftJisLeadBytes()
{
    LeadBytes lead;
    for (int b = 0x81; b <= 0x9F; ++b)
        lead.set(b);
    for (int b = 0xE0; b <= 0xFC; ++b)
        lead.set(b);
    return lead;
}

struct WindowsLine {
    const char* what;
    std::string line; // bytes of the code page, the program first
    qsizetype yamagi;
    qsizetype id;
    LeadBytes leadBytes = {};
};

void PrintTo(const WindowsLine& l, std::ostream* os) { *os << l.what; }

const std::string program = "C:\\Q2\\quake2.exe";

} // namespace

class WindowsCount : public testing::TestWithParam<WindowsLine> {};

TEST_P(WindowsCount, IsEachEnginesSplitOfTheLine)
{
    const WindowsLine& l = GetParam();
    const QByteArrayView line(l.line.data(), qsizetype(l.line.size()));
    EXPECT_EQ(cRuntimeArgumentCount(line, l.leadBytes), l.yamagi) << "Yamagi's";
    EXPECT_EQ(idWindowsArgumentCount(line), l.id) << "id's";
    EXPECT_EQ(windowsArgumentCount(line, l.leadBytes), std::max(l.yamagi, l.id)) << "the larger";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WindowsCount,
    testing::Values(
        WindowsLine{"plain words", program + " +set game zorvix", 3, 3},
        WindowsLine{"runs of blanks", program + "   +set  game   zorvix  ", 3, 3},
        WindowsLine{"the program alone", program, 0, 0},
        // In Windows-1252 "é" is 0xE9: a break for id's engine, a letter for Yamagi's.
        WindowsLine{"é inside a word", program + " +hostname Caf\xE9_Zorvix", 2, 3},
        WindowsLine{"a word of é alone", program + " +hostname \xE9 \xE9\xE8", 3, 1},
        WindowsLine{"é in UTF-8, two bytes above 126", program + " +hostname Caf\xC3\xA9s", 2, 3},
        WindowsLine{"DEL, 127", program + " a\x7F" "b", 1, 2},
        WindowsLine{"the lowest and highest bytes above 127", program + " a\x80" "b\xA0" "c\xFF" "d", 1, 4},
        WindowsLine{"126 is the last byte of a word", program + " a~b", 1, 1},
        WindowsLine{"a control character", program + " a\x01" "b c\x1F" "d", 2, 4},
        WindowsLine{"a tab", program + " a\tb", 2, 2},
        WindowsLine{"a NUL ends the line", program + " +map q2dm1" + std::string(1, '\0') + " a b c", 2, 2},
        // Yamagi honours double quotes; id's engine keeps them as letters.
        WindowsLine{"a quoted host name", program + " +hostname \"Zorvix Server\" +map q2dm1", 4, 5},
        WindowsLine{"a quoted part inside a word", program + " Zor\"vix Ser\"ver x", 2, 3},
        WindowsLine{"an empty quoted argument", program + " +hostname \"\"", 2, 2},
        WindowsLine{"a quote left open takes the rest", program + " +hostname \"Zorvix Server +map q2dm1", 2, 5},
        WindowsLine{"é inside quotes", program + " \"Caf\xE9 Zorvix\"", 1, 2},
        WindowsLine{"an escaped quote quotes nothing", program + " \\\"a b\\\"", 2, 2},
        WindowsLine{"backslashes in pairs before a quote", program + " \\\\\"a b\"", 1, 2},
        WindowsLine{"backslashes before no quote", program + " a\\\\b \\ c", 3, 3},
        // msvcrt.dll closes the quotes at a doubled quote, later runtimes do
        // not: 2 and 3 arguments; the larger is Yamagi's.
        WindowsLine{"a doubled quote inside quotes", program + " \"a\"\" \"b c d\"", 3, 4},
        WindowsLine{"a doubled quote left open", program + " \"a\"\" b c", 3, 3},
        WindowsLine{"the program in quotes", "\"C:\\Quake 2\\quake2.exe\" +set game zorvix", 3, 3},
        WindowsLine{"the program's é in an unquoted path", "C:\\Caf\xE9\\quake2.exe +set game zorvix", 3, 3},
        // A second byte may be 0x5C, the backslash, which then escapes no quote.
        WindowsLine{"a two-byte character ending in 0x5C before a quote", program + " \x95\\\"a b\"", 1, 2,
                    shiftJisLeadBytes()},
        WindowsLine{"the same bytes in a code page of one byte a character", program + " \x95\\\"a b\"", 2, 2}));

namespace {

struct Words {
    const char* what;
    QString tail;
    qsizetype words;
};

void PrintTo(const Words& w, std::ostream* os) { *os << w.what; }

} // namespace

class BlankCount : public testing::TestWithParam<Words> {};

TEST_P(BlankCount, IsTheWordsALinuxGameIsGiven)
{
    EXPECT_EQ(wordsAtBlanks(GetParam().tail), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, BlankCount,
    testing::Values(Words{"nothing", "", 0}, Words{"blanks alone", "   ", 0},
                    Words{"runs of blanks", "  +set   game zorvix  ", 3},
                    Words{"é is a letter", QString::fromUtf16(u" +hostname Caf\u00e9_Zorvix \u00e9"), 3},
                    Words{"quotes are letters", " +hostname \"Zorvix Server\"", 3},
                    Words{"control characters are blanks",
                          QString::fromUtf16(u" a\u0001b c\u0008d e\u000ef g\u001fh"), 8},
                    Words{"DEL is none", QString::fromUtf16(u" a\u007fb"), 1},
                    Words{"a no-break space is a letter", QString::fromUtf16(u" a\u00a0b"), 1}));
