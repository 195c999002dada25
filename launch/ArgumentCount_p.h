// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// How each engine counts the arguments of a line, for the platforms' halves
// of gameArgumentCount (ArgumentCount.h) and for the tests.
#include "ArgumentCount.h"

#include <QByteArrayView>
#include <QStringView>

#include <bitset>
#include <functional>

namespace zorvix {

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

// Yamagi's dedicated server (q2ded.exe): the C runtime's split at blanks and
// tabs outside double quotes, a backslash escaping a quote. The runtimes read
// a doubled quote inside quotes differently (msvcrt.dll's ends the quoted
// part there, later ones keep it open); the larger count stands, whichever
// Yamagi was built with.
qsizetype cRuntimeArgumentCount(QByteArrayView line, const LeadBytes& leadBytes = {});

// id's: after the program, as the C runtime hands WinMain the rest of the
// line, a word is a run of the bytes 33 to 126; every other byte ends one.
qsizetype idWindowsArgumentCount(QByteArrayView line);

// id's engine on Windows adds "+set cddir <drive>install\data" when it finds
// a Quake II CD in a drive, unless the line holds an argument "cddir".
constexpr qsizetype cdArguments = 3;

// Whether those arguments can take id's count from within the limit to above
// it: only then is a drive worth asking.
bool cdArgumentsCanCrossTheLimit(qsizetype idCount);

// id's count with the CD's arguments: `cdInADrive` is asked only where they
// would take the count above the limit, and the line holds no "cddir".
qsizetype idWindowsArgumentCountWithCd(QByteArrayView line, const std::function<bool()>& cdInADrive);

// Yamagi's Windows client (yquake2.exe, through SDL2's main):
// CommandLineToArgvW's split of the wide line. As the C runtime's, but the
// program's name ends at its closing quote, or unquoted at a blank or tab,
// whatever follows; a doubled quote inside quotes ends the quoted part.
qsizetype commandLineToArgvCount(QStringView line);

// The count that decides on Windows: the largest of the engines', id's with
// the CD's arguments. They differ where the wide line and the 8-bit one do:
// a character the code page lacks, or holds by a best fit (in Windows-1252,
// U+FF02 becomes a quote and U+3000 a blank).
qsizetype windowsArgumentCount(QStringView wideLine, QByteArrayView line, const LeadBytes& leadBytes,
                               const std::function<bool()>& cdInADrive);

} // namespace zorvix
