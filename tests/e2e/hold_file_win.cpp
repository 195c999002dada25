// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Holds a file open, as another program that writes to it does (a game's
// server, a virus scanner), until its standard input ends: for reading and
// writing, sharing reading and writing but not deletion. Whoever opens it
// for writing without sharing that, or replaces or removes it, is refused,
// while a probe that shares everything still gets in. Prints "held" once the
// file is open; ends with 1 if it cannot be opened.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2)
        return 2;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stdout, "cannot open: error %lu\n", GetLastError());
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    CloseHandle(file);
    return 0;
}
