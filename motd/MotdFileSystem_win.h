// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The Windows calls that finish a save, which a test may stand in for to
// stage what Wine cannot: a flush that fails, as a network disk's late write
// error does, a replace that fails half-way, a call whose success clears the
// error code before it was read, and the waits between tries.
#include <windows.h>

namespace zorvix::motdfs {

struct FileCalls {
    decltype(&FlushFileBuffers) flush = FlushFileBuffers;
    decltype(&ReplaceFileW) replace = ReplaceFileW;
    decltype(&SetFileInformationByHandle) setInformation = SetFileInformationByHandle;
    decltype(&GetFileInformationByHandle) information = GetFileInformationByHandle;
    decltype(&CloseHandle) close = CloseHandle;
    decltype(&Sleep) wait = Sleep;
};

// The calls a save makes: the system's own, unless a test put others in.
FileCalls& fileCalls();

} // namespace zorvix::motdfs
