// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace zorvix {

// Quake II takes at most this many arguments after the program: id's engine
// and Yamagi's keep 50 (MAX_NUM_ARGVS), the program among them. With more,
// the engine refuses to start ("argc > MAX_NUM_ARGVS") and drops nothing:
// id's on Windows splits up to 127 first, then refuses to start.
constexpr qsizetype gameArgumentLimit = 49;

// The arguments after the program in a command line, as the game on this
// platform will take them, to hold against gameArgumentLimit. Elsewhere than
// on Windows the game is given the words at the line's blanks. On Windows each
// engine splits the raw line itself, its own way: the largest of their counts,
// the CD's arguments in id's among them where a Quake II CD is in a drive.
// ArgumentCount_win.cpp, ArgumentCount_unix.cpp; how each engine counts:
// ArgumentCount_p.h.
qsizetype gameArgumentCount(const QString& gamePath, const QString& commandLine);

// The question before a launch with more than gameArgumentLimit arguments.
QString tooManyArgumentsText(qsizetype count);

} // namespace zorvix
