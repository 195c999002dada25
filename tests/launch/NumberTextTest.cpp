// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CommandLine.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdlib>

using zorvix::NumberText;

namespace {

struct Case {
    const char* text;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberTextCase : public testing::TestWithParam<Case> {};

TEST_P(NumberTextCase, ReadsTheNumberAtTheStart)
{
    EXPECT_EQ(NumberText(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Whole, NumberTextCase,
    testing::Values(Case{"20", "20"}, Case{" 20", "20"}, Case{"020", "20"}, Case{"20 min", "20"},
                    Case{"2 0", "20"}, Case{"\t2\n0", "20"}, Case{"abc", "0"}, Case{"", "0"}, Case{"-", "0"},
                    Case{"-5", "-5"}, Case{"- 5", "-5"}, Case{"+7", "7"}, Case{"1E2", "100"}, Case{"1e2", "100"},
                    Case{"1 E 2", "100"}, Case{"-0", "0"}, Case{"000", "0"}, Case{"12abc34", "12"},
                    Case{"1,000", "1"}, Case{"5-3", "5"}, Case{"x5", "0"}, Case{"1E", "1"}, Case{"1E+", "1"},
                    Case{"1Ex", "1"}, Case{"2.5E1", "25"}, Case{"1.E1", "10"}, Case{"1.0", "1"}, Case{"5.", "5"},
                    Case{"--5", "0"}, Case{"&H10", "0"}, Case{"\r5", "0"}));

// Not whole: a point and the digits as typed, trailing zeros dropped.
INSTANTIATE_TEST_SUITE_P(
    Fractions, NumberTextCase,
    testing::Values(Case{"2.5", "2.5"}, Case{"2.50", "2.5"}, Case{".5", "0.5"}, Case{"-.25", "-0.25"},
                    Case{"1,5", "1"}, Case{"0.1", "0.1"}, Case{"1E-2", "0.01"}, Case{"123.456E1", "1234.56"},
                    Case{"0.30000000000000004", "0.30000000000000004"}, Case{".", "0"}, Case{"-.", "0"},
                    Case{"0.000", "0"}));

// Large numbers are written out exactly as typed, never rounded to a double;
// only an exponent that would add more than 32 zeros stays in E notation.
// An exponent is counted up to 10^9 and no further: so far out, every value
// is beyond what the game can hold, which reads its settings as floats
// (at most about 3.4E+38), so 1E+1000000000 is to the game the number typed.
const Case large[] = {
    Case{"1E15", "1000000000000000"}, Case{"1000000000000000", "1000000000000000"},
    Case{"12345678901234567890", "12345678901234567890"}, Case{"9007199254740993", "9007199254740993"},
    Case{"1E32", "100000000000000000000000000000000"},
    Case{"1E33", "1E+33"}, Case{"2.5E400", "2.5E+400"}, Case{"-1E309", "-1E+309"},
    Case{"1E-400", "1E-400"}, Case{"1E-5", "0.00001"},
    Case{"1E99999999999999999999", "1E+1000000000"}, Case{"0E999999", "0"}};

INSTANTIATE_TEST_SUITE_P(Large, NumberTextCase, testing::ValuesIn(large));

// What the player meets: the game reads the value on the line as the same
// number as the one typed.
class LargeNumberText : public testing::TestWithParam<Case> {};

TEST_P(LargeNumberText, IsToTheGameTheNumberTyped)
{
    const QString written = NumberText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(std::strtof(written.toLatin1().constData(), nullptr), std::strtof(GetParam().text, nullptr))
        << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Large, LargeNumberText, testing::ValuesIn(large));

} // namespace
