// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The two ways Windows starts the game (PlatformGame_win.cpp): directly, and,
// for a game that needs administrator rights, as Explorer starts it, with
// Windows' consent prompt.

#include <QtGlobal>

#include <string>

namespace zorvix {

struct WindowsStartRequest {
    std::wstring program;     // the game's path
    std::wstring commandLine; // the raw line: the program, then the parameters
    std::wstring parameters;  // the line after the program and its blank
    std::wstring folder;      // where it starts
};

// ERROR_ELEVATION_REQUIRED, which mingw-w64's headers lack: the game must
// run as administrator.
inline constexpr quint32 errorElevationRequired = 740;

// A way of starting: the Windows error code, 0 once started.
using WindowsStartWay = quint32 (*)(const WindowsStartRequest&);

// CreateProcessW with the raw line, its window asked to show maximized.
quint32 startDirectly(const WindowsStartRequest& request);
// ShellExecuteExW with the program, the parameters, the folder and
// SW_SHOWMAXIMIZED: where the game needs elevation, Windows asks the user.
quint32 startAsExplorerDoes(const WindowsStartRequest& request);

// The ways the game start takes, the second only when the first fails with
// ERROR_ELEVATION_REQUIRED. Tests put others in their place, as Wine has no
// consent prompt and starts every program without elevation.
struct WindowsStartWays {
    WindowsStartWay direct = startDirectly;
    WindowsStartWay withConsent = startAsExplorerDoes;
};
WindowsStartWays& windowsStartWays();

} // namespace zorvix
