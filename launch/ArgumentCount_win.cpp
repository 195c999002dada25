// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount.h"
#include "ArgumentCount_win.h"

#include "GameStart.h"

#include <windows.h>

#include <string>

namespace zorvix {
namespace {

// The line as the system hands it to a program that reads it in 8 bits, as
// both engines do: in the code page of the system, whose table puts a
// character of its own in place of one it lacks. The launcher asks for no
// other code page of its own, so its code page is the system's.
QByteArray systemCodePageLine(const QString& line)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(line.utf16());
    const int length = int(line.size());
    if (length == 0)
        return {};
    QByteArray bytes(WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr), '\0');
    bytes.resize(WideCharToMultiByte(CP_ACP, 0, wide, length, bytes.data(), int(bytes.size()), nullptr, nullptr));
    return bytes;
}

LeadBytes systemLeadBytes()
{
    LeadBytes lead;
    CPINFO codePage;
    if (!GetCPInfo(CP_ACP, &codePage))
        return lead;
    // Pairs of first and last byte of a range, closed by two zeros.
    for (int i = 0; i + 1 < MAX_LEADBYTES && codePage.LeadByte[i] != 0; i += 2)
        for (int b = codePage.LeadByte[i]; b <= codePage.LeadByte[i + 1]; ++b)
            lead.set(b);
    return lead;
}

} // namespace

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

qsizetype gameArgumentCount(const QString& gamePath, const QString& commandLine)
{
    const QString line = windowsCommandLine(gamePath, commandLine);
    return windowsArgumentCount(line, systemCodePageLine(line), systemLeadBytes(), quake2CdInADrive);
}

} // namespace zorvix
