// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the Quake II program, for tests and the demo. It writes the
// arguments it was started with, one a line, to the file named by
// ZORVIX_STANDIN_LOG or else to quake2-args.txt beside itself, prints them,
// and exits. With ZORVIX_STANDIN_STARTS set, it first appends the moment it
// started (CLOCK_REALTIME, in nanoseconds) to the file so named, one line a
// start: how tests count starts and the benchmark times a launch. What the
// system hands a program beyond its arguments (its working folder, and on
// Windows its raw line and window) goes into a start record beside the log
// (StartRecord.h); on Windows the raw line as an 8-bit program reads it, in
// the system code page, into quake2-line-8bit.txt beside it too.
#include "StartRecord.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written beside and renamed, so a reader never sees half a record.
bool writeWhole(const fs::path& file, const std::string& text)
{
    const fs::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
            return false;
    }
    std::error_code ec;
    fs::rename(partial, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const char* starts = std::getenv("ZORVIX_STANDIN_STARTS"); starts && *starts) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::ofstream(starts, std::ios::app)
            << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << '\n';
    }

    const std::vector<std::string> args = standin::arguments(argc, argv);
    const char* named = std::getenv("ZORVIX_STANDIN_LOG");
    const fs::path log = named && *named ? fs::path(named) : standin::ownFolder(argv[0]) / "quake2-args.txt";

    // The start records first: a test that sees the log may read them at once.
    if (!writeWhole(log.parent_path() / "quake2-start.txt", standin::startRecord()))
        return 1;
    if (const std::string line = standin::eightBitLine();
        !line.empty() && !writeWhole(log.parent_path() / "quake2-line-8bit.txt", line))
        return 1;
    std::string lines;
    for (const std::string& arg : args)
        lines += arg + '\n';
    if (!writeWhole(log, lines))
        return 1;

    std::cout << "quake2.exe (stand-in) started with:";
    for (const std::string& arg : args)
        std::cout << ' ' << arg;
    std::cout << std::endl;
    return 0;
}
