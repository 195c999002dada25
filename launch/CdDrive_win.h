// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Where id's engine on Windows looks for a Quake II CD when it starts
// (its Sys_ScanForCD): C: to Z:, a CD-ROM drive holding
// install\data\quake2.exe (CdDrive_win.cpp). The calls are replaceable for
// tests: Wine has no empty drive, nor the system's box for one.
#include <windows.h>

namespace zorvix {

struct CdDriveCalls {
    decltype(&GetDriveTypeW) driveType = GetDriveTypeW;
    decltype(&GetFileAttributesW) attributes = GetFileAttributesW;
    decltype(&GetThreadErrorMode) errorMode = GetThreadErrorMode;
    decltype(&SetThreadErrorMode) setErrorMode = SetThreadErrorMode;
};

// The calls the search makes: the system's own, unless a test put others in.
CdDriveCalls& cdDriveCalls();

// Whether a drive holds the CD. Each drive's type is asked first, so only a
// CD-ROM drive is looked into, with the system's box for a missing disc
// turned off: an empty drive fails at once.
bool quake2CdInADrive();

} // namespace zorvix
