// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A single-line box's text after an edit: line breaks and tabs become
// blanks, a NUL goes, and the maximum length holds for the converted text
// without splitting a character.
#include "OneLine.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using zorvix::oneLine;
using zorvix::OneLineText;

namespace {

const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units

struct Edit {
    const char* what;
    QString before;
    QString after;
    qsizetype cursor;
    qsizetype maxLength;
    QString text;
    qsizetype cursorAfter;
};

void PrintTo(const Edit& e, std::ostream* os) { *os << e.what; }

} // namespace

class OneLineEdit : public testing::TestWithParam<Edit> {};

TEST_P(OneLineEdit, HoldsOneLineWithinItsLength)
{
    const Edit& e = GetParam();
    EXPECT_EQ(oneLine(e.before, e.after, e.cursor, e.maxLength), (OneLineText{e.text, e.cursorAfter}));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, OneLineEdit,
    testing::Values(
        Edit{"a typed letter", "ab", "abc", 3, 4, "abc", 3},
        Edit{"a pasted LF", "", "q2dm1\nbase1", 11, 0x7fff, "q2dm1 base1", 11},
        Edit{"a pasted CR LF is one blank", "", "a\r\nb", 4, 0x7fff, "a b", 3},
        Edit{"a lone CR", "", "a\rb", 3, 0x7fff, "a b", 3},
        Edit{"a tab", "x", "x\ty", 3, 0x7fff, "x y", 3},
        Edit{"the other line ends", "", QString::fromUtf16(u"1\v2\f3\u00854\u20285\u20296"), 11, 0x7fff,
             "1 2 3 4 5 6", 11},
        Edit{"empty lines are a blank each", "", "\r\n\r\n\n", 5, 0x7fff, "   ", 3},
        Edit{"the cursor before a later break stays", "", "ab\r\ncd", 1, 0x7fff, "ab cd", 1},
        Edit{"converted before the length is counted", "", "1\r\n2\r\n3", 7, 5, "1 2 3", 5},
        Edit{"a too long paste is cut at its end", "", "123456", 6, 4, "1234", 4},
        Edit{"what the box held is kept", "abc", "aXYZbc", 4, 4, "aXbc", 2},
        Edit{"a full box takes nothing", "abcd", "abXcd", 3, 4, "abcd", 2},
        Edit{"a paste over a selection", "abcd", "a\tXd", 3, 4, "a Xd", 3},
        Edit{"a repeated letter", "aa", "aaaa", 4, 3, "aaa", 3},
        Edit{"a cut never splits a pair", "", emoji.repeated(3), 6, 5, emoji.repeated(2), 4},
        Edit{"a pair that does not fit is left out", "abcd", "abcd" + emoji, 6, 5, "abcd", 4},
        Edit{"pairs that fit are kept", "", emoji + "\t" + emoji, 5, 5, emoji + " " + emoji, 5},
        Edit{"20,000 emoji in a box without a limit", "", emoji.repeated(20000), 40000, 32767,
             emoji.repeated(16383), 32766},
        Edit{"an undo back to a shorter text", "abcd", "ab", 2, 4, "ab", 2},
        // A NUL would end the line or the word the game gets; the other
        // control characters stay, and count as blanks.
        Edit{"a pasted NUL is dropped", "", QString::fromUtf16(u"q2\0dm1", 6), 6, 0x7fff, "q2dm1", 5},
        Edit{"NULs before and after the cursor", "ab", QString::fromUtf16(u"a\0\0X\0b", 6), 5, 0x7fff, "aXb", 2},
        Edit{"a paste of NULs alone leaves the box as it was", "ab", QString::fromUtf16(u"a\0\0b", 4), 3, 0x7fff,
             "ab", 1},
        Edit{"NULs take no room in the length", "ab", QString::fromUtf16(u"a\0\0\0XYb", 7), 6, 4, "aXYb", 3},
        Edit{"the other control characters stay", "", QString::fromUtf16(u"a\u0001b\u0008c\u000ed\u001fe\u007ff"),
             11, 0x7fff, QString::fromUtf16(u"a\u0001b\u0008c\u000ed\u001fe\u007ff"), 11}));
