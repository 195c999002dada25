// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Drives that a test lays out, in place of the system's, for the search for a
// Quake II CD (cdDriveCalls): Wine has no empty drive, nor a second CD-ROM
// drive. They answer the drive calls and keep what the search asked.
#include "CdDrive_win.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeDrives {
    std::map<std::wstring, UINT> types; // by root, "X:\"; any other: no drive
    std::set<std::wstring> files;
    std::set<std::wstring> folders;
    DWORD mode = SEM_NOGPFAULTERRORBOX; // the thread's error mode
    std::vector<std::wstring> typesAsked;
    std::vector<std::wstring> filesAsked;
    std::vector<DWORD> modeWhileLooking; // the error mode as each file was looked for
};

// While one lives, the search asks its drives, not the system's; after, the
// calls and drives from before it are back.
class CdDrivesStandIn {
public:
    explicit CdDrivesStandIn(FakeDrives& drives) : calls_(zorvix::cdDriveCalls()), drives_(current())
    {
        current() = &drives;
        zorvix::cdDriveCalls() = {driveType, attributes, errorMode, setErrorMode};
    }
    ~CdDrivesStandIn()
    {
        zorvix::cdDriveCalls() = calls_;
        current() = drives_;
    }
    CdDrivesStandIn(const CdDrivesStandIn&) = delete;
    CdDrivesStandIn& operator=(const CdDrivesStandIn&) = delete;

private:
    static FakeDrives*& current()
    {
        static FakeDrives* drives = nullptr;
        return drives;
    }

    static UINT WINAPI driveType(LPCWSTR root)
    {
        current()->typesAsked.push_back(root);
        const auto type = current()->types.find(root);
        return type == current()->types.end() ? DRIVE_NO_ROOT_DIR : type->second;
    }

    static DWORD WINAPI attributes(LPCWSTR path)
    {
        FakeDrives& d = *current();
        d.filesAsked.push_back(path);
        d.modeWhileLooking.push_back(d.mode);
        if (d.files.count(path))
            return FILE_ATTRIBUTE_READONLY;
        return d.folders.count(path) ? FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY : INVALID_FILE_ATTRIBUTES;
    }

    static DWORD WINAPI errorMode() { return current()->mode; }

    static BOOL WINAPI setErrorMode(DWORD mode, LPDWORD before)
    {
        if (before)
            *before = current()->mode;
        current()->mode = mode;
        return TRUE;
    }

    zorvix::CdDriveCalls calls_;
    FakeDrives* drives_;
};
