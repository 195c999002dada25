// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <bitset>

namespace zorvix {

// Quake II takes at most this many arguments after the program: id's engine
// and Yamagi's keep 50 (MAX_NUM_ARGVS), the program among them. With more,
// the engine refuses to start ("argc > MAX_NUM_ARGVS"); id's on Windows
// stops splitting there and drops the rest, the map with it.
constexpr qsizetype gameArgumentLimit = 49;

// The arguments after the program in a command line, as the game on this
// platform will take them, to hold against gameArgumentLimit. Elsewhere than
// on Windows the game is given the words at the line's blanks. On Windows the
// game splits the raw line itself, as the system hands an 8-bit program that
// line in its code page: the larger of Yamagi's count and id's engine's.
// ArgumentCount_win.cpp, ArgumentCount_unix.cpp.
qsizetype gameArgumentCount(const QString& gamePath, const QString& commandLine);

// The question before a launch with more than gameArgumentLimit arguments.
QString tooManyArgumentsText(qsizetype count);

// Each platform's count, for any line, on any platform.

// The words of the line after the program, as a Linux game is handed them:
// a blank ends one. So does every other character below 0x20 that a box
// keeps, as both engines' tokenizers take it for a blank: there the count
// may be above the words handed over, never below.
qsizetype wordsAtBlanks(QStringView tail);

// The bytes of a code page of two-byte characters that begin one.
using LeadBytes = std::bitset<256>;

// The raw line Windows hands a program, as bytes of the system code page
// (the program's name first), and the arguments after the program each
// engine makes of it; both stop at a NUL.

// Yamagi's: the C runtime's split at blanks and tabs outside double quotes,
// a backslash escaping a quote. The runtimes read a doubled quote inside
// quotes differently (msvcrt.dll's ends the quoted part there, later ones
// keep it open); the larger count stands, whichever Yamagi was built with.
qsizetype cRuntimeArgumentCount(QByteArrayView line, const LeadBytes& leadBytes = {});

// id's: after the program, as the C runtime hands WinMain the rest of the
// line, a word is a run of the bytes 33 to 126; every other byte ends one.
qsizetype idWindowsArgumentCount(QByteArrayView line);

// The count that decides on Windows: the larger of the two engines'.
qsizetype windowsArgumentCount(QByteArrayView line, const LeadBytes& leadBytes = {});

} // namespace zorvix
