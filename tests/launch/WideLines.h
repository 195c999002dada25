// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Wide lines and the arguments CommandLineToArgvW makes of them after the
// program, as its documented rules give them: the pure count checks this
// table on every platform, and Windows holds it against the call itself.
#include <QString>

#include <ostream>
#include <vector>

struct WideLine {
    const char* what;
    QString line; // the program first
    qsizetype arguments;
};

inline void PrintTo(const WideLine& l, std::ostream* os) { *os << l.what; }

inline std::vector<WideLine> wideLines()
{
    const QString program = QStringLiteral("C:\\Q2\\quake2.exe");
    return {
        {"plain words", program + " +set game zorvix", 3},
        {"runs of blanks and tabs", program + "  \t+set \t game   zorvix  ", 3},
        {"the program alone", program, 0},
        {"the program in quotes, a blank in it", "\"C:\\Quake 2\\quake2.exe\" +set game zorvix", 3},
        {"the program's closing quote ends it, whatever follows", "\"C:\\Q2\\quake2.exe\"x y", 2},
        {"a quote in an unquoted program keeps no blank", "C:\\Q\"2 x\\quake2.exe a", 2},
        {"a quoted host name", program + " +hostname \"Zorvix Server\" +map q2dm1", 4},
        {"a quoted part inside a word", program + " Zor\"vix Ser\"ver x", 2},
        {"an empty quoted argument", program + " +hostname \"\"", 2},
        {"a quote left open takes the rest", program + " +hostname \"Zorvix Server +map q2dm1", 2},
        {"an escaped quote quotes nothing", program + " \\\"a b\\\"", 2},
        {"backslashes in pairs before a quote", program + " \\\\\"a b\"", 1},
        {"three backslashes before a quote escape it", program + " \\\\\\\"a b", 2},
        {"backslashes before no quote", program + " a\\\\b \\ c", 3},
        {"a doubled quote inside quotes ends them", program + " \"a\"\" \"b c d\"", 2},
        {"three quotes outside quotes are one quote", program + " \"\"\"a b", 2},
        {"four quotes open quotes", program + " \"\"\"\"a b", 1},
        {"U+3000 is no blank", program + QString::fromUtf16(u" a\u3000b \u3000"), 2},
        {"U+FF02 is no quote", program + QString::fromUtf16(u" \uff02a b\uff02"), 2},
        {"a control character is no blank", program + QString::fromUtf16(u" a\u0001b c\u001fd"), 2},
        {"é and € are letters", program + QString::fromUtf16(u" Caf\u00e9 \u20ac"), 2},
        {"a NUL ends the line", program + " a" + QChar(u'\0') + " b c", 1},
    };
}
