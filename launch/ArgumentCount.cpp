// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount_p.h"

#include <QList>

#include <algorithm>

namespace zorvix {
namespace {

// The runs of the characters that are not `separates`.
template <typename Text, typename Separates>
QList<Text> words(Text text, Separates separates)
{
    QList<Text> found;
    for (qsizetype i = 0; i < text.size();) {
        if (separates(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !separates(text[i]))
            ++i;
        found << text.sliced(start, i - start);
    }
    return found;
}

// What a program is handed ends at its first NUL.
template <typename Text>
Text toNul(Text line)
{
    const qsizetype nul = line.indexOf(typename Text::value_type('\0'));
    return nul < 0 ? line : line.first(nul);
}

char32_t unit(QByteArrayView line, qsizetype i) { return uchar(line[i]); }
char32_t unit(QStringView line, qsizetype i) { return line[i].unicode(); }

bool blankOrTab(char32_t c) { return c == ' ' || c == '\t'; }

enum class DoubledQuote { EndsQuoting, KeepsQuoting };

// How the program's name ends: for the C runtime, at a blank outside quotes,
// which only keep its blanks and escape nothing; for CommandLineToArgvW at
// its closing quote, or unquoted at a blank, whatever follows.
enum class ProgramName { CRuntime, CommandLineToArgv };

template <typename Text, typename Lead>
qsizetype splitCount(Text line, Lead lead, DoubledQuote doubled, ProgramName program)
{
    line = toNul(line);
    const qsizetype end = line.size();
    const auto at = [&](qsizetype i) { return unit(line, i); };

    qsizetype i = 0;
    bool quoted = false;
    if (program == ProgramName::CommandLineToArgv && end > 0 && at(0) == '"') {
        const qsizetype closing = line.indexOf(typename Text::value_type('"'), 1);
        i = closing < 0 ? end : closing + 1;
    } else {
        const bool quotesKeepBlanks = program == ProgramName::CRuntime;
        for (; i < end && (quoted || !blankOrTab(at(i))); ++i) {
            if (at(i) == '"' && quotesKeepBlanks)
                quoted = !quoted;
            else if (lead(i))
                ++i;
        }
    }

    qsizetype count = 0;
    quoted = false;
    for (;;) {
        while (i < end && blankOrTab(at(i)))
            ++i;
        if (i >= end)
            return count;
        ++count;
        while (i < end) {
            qsizetype backslashes = 0;
            for (; i < end && at(i) == '\\'; ++i)
                ++backslashes;
            if (i >= end)
                break;
            if (at(i) == '"' && backslashes % 2 == 0) {
                if (quoted && i + 1 < end && at(i + 1) == '"') {
                    ++i; // the second one stands for itself
                    quoted = doubled == DoubledQuote::KeepsQuoting;
                } else {
                    quoted = !quoted;
                }
                ++i;
                continue;
            }
            if (!quoted && blankOrTab(at(i)))
                break;
            // A second byte is never a blank, a quote or a backslash of its own.
            i += lead(i) ? 2 : 1;
        }
    }
}

qsizetype cRuntimeCount(QByteArrayView line, const LeadBytes& leadBytes, DoubledQuote doubled)
{
    const auto lead = [&](qsizetype i) { return leadBytes[uchar(line[i])]; };
    return splitCount(line, lead, doubled, ProgramName::CRuntime);
}

// The arguments id's engine makes of the line.
QList<QByteArrayView> idWindowsArguments(QByteArrayView line)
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

} // namespace

qsizetype wordsAtBlanks(QStringView tail)
{
    return words(tail, [](QChar c) { return c.unicode() <= u' '; }).size();
}

qsizetype cRuntimeArgumentCount(QByteArrayView line, const LeadBytes& leadBytes)
{
    return std::max(cRuntimeCount(line, leadBytes, DoubledQuote::EndsQuoting),
                    cRuntimeCount(line, leadBytes, DoubledQuote::KeepsQuoting));
}

qsizetype idWindowsArgumentCount(QByteArrayView line) { return idWindowsArguments(line).size(); }

bool cdArgumentsCanCrossTheLimit(qsizetype idCount)
{
    return idCount > gameArgumentLimit - cdArguments && idCount <= gameArgumentLimit;
}

qsizetype idWindowsArgumentCountWithCd(QByteArrayView line, const std::function<bool()>& cdInADrive)
{
    const QList<QByteArrayView> arguments = idWindowsArguments(line);
    const qsizetype count = arguments.size();
    // Its own "cddir" on the line keeps the engine from adding one.
    if (!cdArgumentsCanCrossTheLimit(count) || arguments.contains(QByteArrayView("cddir")) || !cdInADrive())
        return count;
    return count + cdArguments;
}

qsizetype commandLineToArgvCount(QStringView line)
{
    return splitCount(line, [](qsizetype) { return false; }, DoubledQuote::EndsQuoting,
                      ProgramName::CommandLineToArgv);
}

qsizetype windowsArgumentCount(QStringView wideLine, QByteArrayView line, const LeadBytes& leadBytes,
                               const std::function<bool()>& cdInADrive)
{
    return std::max({cRuntimeArgumentCount(line, leadBytes), idWindowsArgumentCountWithCd(line, cdInADrive),
                     commandLineToArgvCount(wideLine)});
}

QString tooManyArgumentsText(qsizetype count)
{
    return QStringLiteral("The command line has %1 arguments. id's Quake 2 and Yamagi Quake II take at most %2 "
                          "and will not start with more; Q2PRO takes more.\n\nLeave the options you do not "
                          "need at their defaults to make it shorter.\n\nLaunch anyway?")
        .arg(count)
        .arg(gameArgumentLimit);
}

} // namespace zorvix
