// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CdDrive_win.h"

#include <string>

namespace zorvix {

CdDriveCalls& cdDriveCalls()
{
    static CdDriveCalls calls;
    return calls;
}

bool quake2CdInADrive()
{
    const CdDriveCalls& calls = cdDriveCalls();
    // For this thread only, and given back as it was.
    const DWORD before = calls.errorMode();
    calls.setErrorMode(before | SEM_FAILCRITICALERRORS, nullptr);
    bool found = false;
    for (wchar_t letter = L'C'; letter <= L'Z' && !found; ++letter) {
        const std::wstring root{letter, L':', L'\\'};
        if (calls.driveType(root.c_str()) != DRIVE_CDROM)
            continue;
        // The engine opens the file to read: a folder of that name is none.
        const DWORD attributes = calls.attributes((root + L"install\\data\\quake2.exe").c_str());
        found = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    calls.setErrorMode(before, nullptr);
    return found;
}

} // namespace zorvix
