// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArgumentCount_p.h"
#include "CdDrive_win.h"

#include "GameStart.h"

#include <windows.h>


namespace zorvix {
namespace {

// The line as the system hands it to a program that reads it in 8 bits, as
// both engines do: in the code page of the system, whose table puts a
// character of its own in place of one it lacks. The launcher asks for no
// other code page of its own, so its code page is the system's.
//
// This is the count's own, not a text conversion of system/'s: it must make
// what Windows makes of the line for the game, best fits and all, where the
// message of the day's (motd/EightBit_win.cpp) refuses a text it cannot
// give back byte for byte.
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

qsizetype gameArgumentCount(const QString& gamePath, const QString& commandLine)
{
    const QString line = windowsCommandLine(gamePath, commandLine);
    return windowsArgumentCount(line, systemCodePageLine(line), systemLeadBytes(), quake2CdInADrive);
}

} // namespace zorvix
