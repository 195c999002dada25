// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program with the command line given as its one argument, raw, as
// an administrator's script hands Windows a line (setup.exe /S
// /D="C:\Games\Quake 2"), waits for it and ends with its exit code. Wine
// joins the arguments it is given with its own quoting, so a line with
// quotes of its own cannot be passed otherwise. Ends with 255 if the program
// cannot be started.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2)
        return 255;
    std::wstring line = argv[1];
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stdout, "cannot start: error %lu\n", GetLastError());
        return 255;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 255;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(code);
}
