// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartRecord.h"

#include <windows.h>

#include <algorithm>

namespace standin {

namespace {

std::string utf8(const wchar_t* text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating NUL
    return bytes;
}

} // namespace

std::vector<std::string> arguments(int, char*[])
{
    // The raw line split as the game splits it: after the program, which
    // Windows may have put in double quotes, at every run of blanks, and
    // honouring no quotes. The wide line, so no code page loses a character.
    const std::wstring line = GetCommandLineW();
    std::size_t at = 0;
    if (!line.empty() && line[0] == L'"')
        at = std::min(line.find(L'"', 1), line.size() - 1) + 1;
    else
        at = std::min(line.find_first_of(L" \t"), line.size());
    std::vector<std::string> args;
    std::wstring word;
    for (; at <= line.size(); ++at) {
        if (at == line.size() || line[at] == L' ' || line[at] == L'\t') {
            if (!word.empty())
                args.push_back(utf8(word.c_str(), int(word.size())));
            word.clear();
        } else {
            word += line[at];
        }
    }
    return args;
}

std::filesystem::path ownFolder(const char*)
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return std::filesystem::path(path).parent_path();
}

std::string startRecord()
{
    std::wstring folder(32768, L'\0');
    folder.resize(GetCurrentDirectoryW(DWORD(folder.size()), folder.data()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const bool maximized = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_SHOWMAXIMIZED;
    return "line: " + utf8(GetCommandLineW()) + "\nfolder: " + utf8(folder.c_str()) +
           "\nmaximized: " + (maximized ? "yes" : "no") + "\n";
}

std::string eightBitLine() { return GetCommandLineA(); }

} // namespace standin
