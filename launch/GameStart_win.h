// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The two ways Windows starts the game (GameStart_win.cpp): directly, and,
// for a game that needs administrator rights, as Explorer starts it, with
// Windows' consent prompt.

#include <QtGlobal>

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace zorvix {

struct WindowsStartRequest {
    std::wstring program;     // the game's path
    std::wstring commandLine; // the raw line: the program, then the parameters
    std::wstring parameters;  // the line after the program and its blank
    std::wstring folder;      // where it starts
    quintptr owner = 0;       // the window that Windows' consent prompt belongs to, none if 0
};

// ERROR_ELEVATION_REQUIRED, which mingw-w64's headers lack: the game must
// run as administrator.
inline constexpr quint32 errorElevationRequired = 740;

// A way of starting: the Windows error code, 0 once started.
using WindowsStartWay = quint32 (*)(const WindowsStartRequest&);

// CreateProcessW with the raw line, its window asked to show maximized.
quint32 startDirectly(const WindowsStartRequest& request);
// ShellExecuteExW with the program, the parameters, the folder, the owner
// window and SW_SHOWMAXIMIZED: where the game needs elevation, Windows asks
// the user, in front of that window. Started only when the call says so.
quint32 startAsExplorerDoes(const WindowsStartRequest& request);

// The system error that a shell's SE_ERR value (hInstApp) names; Windows
// documents those values for comparison with their names only, not as
// system codes. One that names nothing gives ERROR_CAN_NOT_COMPLETE.
quint32 shellErrorCode(INT_PTR seError);

// The call the second way makes, which a test may stand in for: Wine's
// shell neither asks for consent nor fails as Windows' shells may.
struct WindowsStartCalls {
    decltype(&ShellExecuteExW) shellExecute = ShellExecuteExW;
};
WindowsStartCalls& windowsStartCalls();

// The ways the game start takes, the second only when the first fails with
// ERROR_ELEVATION_REQUIRED. Tests put others in their place, as Wine has no
// consent prompt and starts every program without elevation.
struct WindowsStartWays {
    WindowsStartWay direct = startDirectly;
    WindowsStartWay withConsent = startAsExplorerDoes;
};
WindowsStartWays& windowsStartWays();

} // namespace zorvix
