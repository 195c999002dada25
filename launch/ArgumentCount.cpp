// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount.h"

#include <algorithm>

namespace zorvix {
namespace {

// A run of the characters that are not `separates`, counted.
template <typename Text, typename Separates>
qsizetype words(const Text& text, Separates separates)
{
    qsizetype count = 0;
    bool inWord = false;
    for (const auto c : text) {
        const bool separator = separates(c);
        count += !separator && !inWord;
        inWord = !separator;
    }
    return count;
}

// What a program is handed ends at its first NUL.
QByteArrayView toNul(QByteArrayView line)
{
    const qsizetype nul = line.indexOf('\0');
    return nul < 0 ? line : line.first(nul);
}

bool blankOrTab(char c) { return c == ' ' || c == '\t'; }

enum class DoubledQuote { EndsQuoting, KeepsQuoting };

qsizetype cRuntimeCount(QByteArrayView line, const LeadBytes& leadBytes, DoubledQuote doubled)
{
    line = toNul(line);
    const qsizetype end = line.size();
    const auto lead = [&](qsizetype i) { return leadBytes[uchar(line[i])]; };

    // The program's name: quotes only keep its blanks, and escape nothing.
    qsizetype i = 0;
    bool quoted = false;
    for (; i < end && (quoted || !blankOrTab(line[i])); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (lead(i))
            ++i;
    }

    qsizetype count = 0;
    quoted = false;
    for (;;) {
        while (i < end && blankOrTab(line[i]))
            ++i;
        if (i >= end)
            return count;
        ++count;
        while (i < end) {
            qsizetype backslashes = 0;
            for (; i < end && line[i] == '\\'; ++i)
                ++backslashes;
            if (i >= end)
                break;
            if (line[i] == '"' && backslashes % 2 == 0) {
                if (quoted && i + 1 < end && line[i + 1] == '"') {
                    ++i; // the second one stands for itself
                    quoted = doubled == DoubledQuote::KeepsQuoting;
                } else {
                    quoted = !quoted;
                }
                ++i;
                continue;
            }
            if (!quoted && blankOrTab(line[i]))
                break;
            // A second byte is never a blank, a quote or a backslash of its own.
            i += lead(i) ? 2 : 1;
        }
    }
}

} // namespace

qsizetype wordsAtBlanks(QStringView tail)
{
    return words(tail, [](QChar c) { return c.unicode() <= u' '; });
}

qsizetype cRuntimeArgumentCount(QByteArrayView line, const LeadBytes& leadBytes)
{
    return std::max(cRuntimeCount(line, leadBytes, DoubledQuote::EndsQuoting),
                    cRuntimeCount(line, leadBytes, DoubledQuote::KeepsQuoting));
}

qsizetype idWindowsArgumentCount(QByteArrayView line)
{
    line = toNul(line);
    // WinMain is handed the line after the program's name, which ends at
    // its closing quote, or unquoted at its first byte up to the blank.
    qsizetype i = 0;
    if (!line.isEmpty() && line[0] == '"') {
        i = line.indexOf('"', 1);
        i = i < 0 ? line.size() : i + 1;
    } else {
        while (i < line.size() && uchar(line[i]) > ' ')
            ++i;
    }
    return words(line.sliced(i), [](char c) { return uchar(c) <= 32 || uchar(c) > 126; });
}

qsizetype windowsArgumentCount(QByteArrayView line, const LeadBytes& leadBytes)
{
    return std::max(cRuntimeArgumentCount(line, leadBytes), idWindowsArgumentCount(line));
}

QString tooManyArgumentsText(qsizetype count)
{
    return QStringLiteral("The command line has %1 arguments. Quake 2 takes at most %2 and will not start with "
                          "more.\n\nLeave the options you do not need at their defaults to make it shorter.\n\n"
                          "Launch anyway?")
        .arg(count)
        .arg(gameArgumentLimit);
}

} // namespace zorvix
