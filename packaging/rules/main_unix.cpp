// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// zorvix-launch-setup-rules SAID COMMAND ARGUMENTS (Commands.h), for the
// plain tests: paths in the system's bytes, what is said to SAID in UTF-16LE.
#include "Commands.h"

#include <fstream>

int main(int argc, char** argv)
{
    using namespace zorvix::setup;
    if (argc < 2)
        return 2;
    std::string said;
    const std::unique_ptr<Disk> disk = systemDisk();
    const int code = runCommand(*disk, std::vector<std::string>(argv + 2, argv + argc), said);
    std::ofstream(argv[1], std::ios::binary) << utf16le(said);
    return code;
}
