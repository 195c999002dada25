// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// What the stand-in learns of its start; the one part that knows the
// platform (StartRecord_win.cpp, StartRecord_unix.cpp).

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

// The arguments after the program, as UTF-8. On Windows, where a program
// gets one raw line, they are that line split as Quake II splits it.
std::vector<std::string> arguments(int argc, char* argv[]);

// The folder of the stand-in's own file.
std::filesystem::path ownFolder(const char* argv0);

// What the system handed the program beyond its arguments, as lines
// "name: value": the working folder, and on Windows, in UTF-8, the raw
// command line and whether the window was asked to show maximized.
std::string startRecord();

// The raw command line as the system hands it to a program that reads it in
// 8 bits, as Quake II does: in the system code page. Empty where a program
// gets its arguments one by one.
std::string eightBitLine();

} // namespace standin
