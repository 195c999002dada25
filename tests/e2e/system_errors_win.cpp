// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Prints, as UTF-8, the system's own words for each error code given, its
// inserts left as they are (%1...), each text followed by a NUL: what the
// launcher must show for a missing quake2.exe, or one that is no program. The
// Windows scenarios compare its messages with these, not with the words of
// one Windows or Wine.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        wchar_t* text = nullptr;
        const DWORD length =
            FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, DWORD(std::strtoul(argv[i], nullptr, 10)), 0, reinterpret_cast<wchar_t*>(&text),
                           0, nullptr);
        if (!length)
            return 1;
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
        std::string bytes(size, '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), bytes.data(), size, nullptr, nullptr);
        LocalFree(text);
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        std::fputc('\0', stdout);
    }
    return 0;
}
