// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the stand-in learns of its start where a program gets its arguments
// one by one: they and the working folder are all there is.
#include "StartRecord.h"

#include <system_error>

namespace standin {

std::vector<std::string> arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

std::filesystem::path ownFolder(const char* argv0) { return std::filesystem::path(argv0).parent_path(); }

std::string startRecord()
{
    // The game finds its data relative to this folder.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return "folder: " + (error ? "<unknown: " + error.message() + ">" : folder.native()) + "\n";
}

std::string eightBitLine() { return {}; }

} // namespace standin
