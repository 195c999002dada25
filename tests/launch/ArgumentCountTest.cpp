// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// How each engine splits the line it is given, counted after the program:
// the words at blanks that a Linux game is handed, and on Windows the raw
// line in the system code page, split by Yamagi's C runtime and by id's
// engine (with the CD's arguments), and the wide line, split by
// CommandLineToArgvW for Yamagi's client. Every platform checks every count;
// which one decides is the platform's (ArgumentCount_win.cpp,
// ArgumentCount_unix.cpp).
#include "ArgumentCount_p.h"
#include "WideLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zorvix;

namespace {

// Code pages of two-byte characters: Shift JIS's first bytes (932), which
// leave 0xA1 to 0xDF to the half-width katakana of one byte, and GBK's (936).
LeadBytes shiftJisLeadBytes()
{
    LeadBytes lead;
    for (int b = 0x81; b <= 0x9F; ++b)
        lead.set(b);
    for (int b = 0xE0; b <= 0xFC; ++b)
        lead.set(b);
    return lead;
}

LeadBytes gbkLeadBytes()
{
    LeadBytes lead;
    for (int b = 0x81; b <= 0xFE; ++b)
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
    // No wide line and no CD: the larger of the two.
    EXPECT_EQ(windowsArgumentCount({}, line, l.leadBytes, [] { return false; }), std::max(l.yamagi, l.id))
        << "the larger";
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
        WindowsLine{"the same bytes in a code page of one byte a character", program + " \x95\\\"a b\"", 2, 2},
        // A katakana (0xB1, 0xB2) is a character of one byte: the blank or
        // quote after it is its own.
        WindowsLine{"Shift JIS: a katakana before a blank", program + " \xB1 \xB2", 2, 0, shiftJisLeadBytes()},
        WindowsLine{"Shift JIS: a katakana before a quote", program + " \xB1\"a b\"", 1, 2, shiftJisLeadBytes()},
        // In GBK 0xA1 begins a character, which takes the blank after it.
        WindowsLine{"GBK: a first byte takes the blank after it", program + " \xA1 \xA2", 1, 0, gbkLeadBytes()},
        WindowsLine{"GBK: a character ending in 0x5C before a quote", program + " \x81\\\"a b\"", 1, 2,
                    gbkLeadBytes()}));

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

class WideCount : public testing::TestWithParam<WideLine> {};

TEST_P(WideCount, IsCommandLineToArgvWsSplit)
{
    EXPECT_EQ(commandLineToArgvCount(GetParam().line), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(Lines, WideCount, testing::ValuesIn(wideLines()));

namespace {

// A line of `count` plain arguments after the program, and `more` after them.
std::string wordsLine(int count, const std::string& more = {})
{
    std::string line = program;
    for (int i = 1; i <= count; ++i)
        line += " w" + std::to_string(i);
    return line + more;
}

// A drive search that counts how often it was asked.
struct CdSearch {
    bool found;
    int asked = 0;
    std::function<bool()> query()
    {
        return [this] {
            ++asked;
            return found;
        };
    }
};

struct CdLine {
    const char* what;
    std::string line;
    qsizetype withoutCd;  // id's count: the line's own
    qsizetype withCd;     // id's count with a CD in a drive
    bool asksTheDrives;   // whether the drives were asked at all
};

void PrintTo(const CdLine& l, std::ostream* os) { *os << l.what; }

} // namespace

// Only from 47 to 49 arguments can the CD's three take id's count above the
// limit: only there are the drives asked, and nowhere else.
TEST(CdArguments, AreAskedForOnlyWhereTheyCrossTheLimit)
{
    for (int count = 0; count <= 60; ++count) {
        const bool within = count >= 47 && count <= 49;
        EXPECT_EQ(cdArgumentsCanCrossTheLimit(count), within) << count;
        const std::string text = wordsLine(count);
        const QByteArrayView line(text.data(), qsizetype(text.size()));
        for (const bool found : {true, false}) {
            CdSearch cd{found};
            EXPECT_EQ(idWindowsArgumentCountWithCd(line, cd.query()), count + (within && found ? 3 : 0))
                << count << (found ? " with the CD" : " without");
            EXPECT_EQ(cd.asked, within ? 1 : 0) << count;
        }
    }
}

class CdCount : public testing::TestWithParam<CdLine> {};

TEST_P(CdCount, AddsThreeUnlessTheLineHoldsCddir)
{
    const CdLine& l = GetParam();
    const QByteArrayView line(l.line.data(), qsizetype(l.line.size()));
    CdSearch cd{true};
    EXPECT_EQ(idWindowsArgumentCountWithCd(line, cd.query()), l.withCd);
    EXPECT_EQ(cd.asked, l.asksTheDrives ? 1 : 0);
    CdSearch none{false};
    EXPECT_EQ(idWindowsArgumentCountWithCd(line, none.query()), l.withoutCd) << "without the CD";
    EXPECT_EQ(idWindowsArgumentCount(line), l.withoutCd);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CdCount,
    testing::Values(CdLine{"48 arguments", wordsLine(48), 48, 51, true},
                    CdLine{"an argument cddir", wordsLine(45, " +set cddir D:\\install\\data"), 48, 48, false},
                    CdLine{"cddir as the last argument", wordsLine(47, " cddir"), 48, 48, false},
                    CdLine{"cddir inside a word is none", wordsLine(47, " +cddir"), 48, 51, true},
                    CdLine{"CDDIR is not cddir", wordsLine(47, " CDDIR"), 48, 51, true},
                    CdLine{"cddir in quotes is not cddir", wordsLine(47, " \"cddir\""), 48, 51, true},
                    // An accent ends id's words: "cddir" then stands alone.
                    CdLine{"cddir cut out by a byte above 126", wordsLine(46, " \xE9" "cddir\xE9"), 47, 47, false},
                    CdLine{"the program's name is no argument", "C:\\cddir " + wordsLine(47).substr(program.size()),
                           47, 50, true}));

namespace {

struct BothLines {
    const char* what;
    QString wide;           // as the launcher starts the game
    std::string eightBit;   // the same in Windows-1252, best fits included
    bool cd;
    qsizetype largest;
};

void PrintTo(const BothLines& l, std::ostream* os) { *os << l.what; }

QString wideWords(int count, const QString& more = {})
{
    return QString::fromStdString(wordsLine(count)) + more;
}

} // namespace

class LargestCount : public testing::TestWithParam<BothLines> {};

TEST_P(LargestCount, DecidesOnWindows)
{
    const BothLines& l = GetParam();
    const QByteArrayView line(l.eightBit.data(), qsizetype(l.eightBit.size()));
    EXPECT_EQ(windowsArgumentCount(l.wide, line, {}, [&] { return l.cd; }), l.largest);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LargestCount,
    testing::Values(
        // U+3000 is a blank once in 8 bits: a word to CommandLineToArgvW alone.
        BothLines{"words of U+3000, Yamagi's client's", wideWords(48, QString::fromUtf16(u" 　 　")),
                  wordsLine(48, "    "), false, 50},
        // U+FF02 is a quote in 8 bits: the C runtime joins what it spans.
        BothLines{"U+FF02 around words, counted whole by id's and the client",
                  wideWords(46, QString::fromUtf16(u" ＂a b c＂")), wordsLine(46, " \"a b c\""), false, 49},
        // "é" ends id's words and is a letter to the others.
        BothLines{"é inside words, id's", wideWords(48, QString::fromUtf16(u" aéb")), wordsLine(48, " a\xE9" "b"),
                  false, 50},
        BothLines{"a word of é alone, Yamagi's", wideWords(49, QString::fromUtf16(u" é")), wordsLine(49, " \xE9"),
                  false, 50},
        BothLines{"47 with the CD, id's", wideWords(47), wordsLine(47), true, 50},
        BothLines{"47 without the CD", wideWords(47), wordsLine(47), false, 47}));
