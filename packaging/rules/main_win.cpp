// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// zorvix-launch-setup-rules SAID COMMAND ARGUMENTS (Commands.h), as the
// installer calls it: each argument in quotes, or a word without blanks.
// Paths hold no quotes, and a folder's may end with '\', which Windows' own
// rules would take for an escape; so the line is split here. The folder
// command takes its value from ZORVIX_LAUNCH_FOLDER, as it is given to the
// installer, quotes and all.
#include "Commands.h"
#include "Wide_win.h"

#include <cstdio>

#include <windows.h>

namespace {

std::vector<std::string> ownArguments()
{
    std::vector<std::string> args;
    std::wstring_view line = GetCommandLineW();
    bool first = true;
    while (!line.empty()) {
        while (!line.empty() && (line.front() == L' ' || line.front() == L'\t'))
            line.remove_prefix(1);
        if (line.empty())
            break;
        std::size_t end;
        std::wstring_view arg;
        if (line.front() == L'"') {
            end = line.find(L'"', 1);
            arg = line.substr(1, end == std::wstring_view::npos ? std::wstring_view::npos : end - 1);
            end = end == std::wstring_view::npos ? line.size() : end + 1;
        } else {
            end = std::min(line.find_first_of(L" \t"), line.size());
            arg = line.substr(0, end);
        }
        if (!first)
            args.push_back(zorvix::setup::fromWide(arg));
        first = false;
        line.remove_prefix(end);
    }
    return args;
}

} // namespace

int main()
{
    using namespace zorvix::setup;
    std::vector<std::string> args = ownArguments();
    if (args.empty())
        return 2;
    const std::wstring saidPath = toWide(args.front());
    args.erase(args.begin());
    if (args.size() == 1 && args[0] == "folder") {
        std::wstring value(32768, L'\0');
        value.resize(GetEnvironmentVariableW(L"ZORVIX_LAUNCH_FOLDER", value.data(), DWORD(value.size())));
        args.push_back(fromWide(value));
    }
    std::string said;
    const std::unique_ptr<Disk> disk = systemDisk();
    const int code = runCommand(*disk, args, said);
    if (FILE* f = _wfopen(saidPath.c_str(), L"wb")) {
        const std::string bytes = utf16le(said);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return code;
}
