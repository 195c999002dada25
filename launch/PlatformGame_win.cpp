// SPDX-License-Identifier: GPL-2.0-or-later
#include "PlatformGame.h"

#include "SystemText.h"
#include "WindowsStart.h"

#include <QDir>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <utility>

namespace zorvix {

QByteArray executableFolderName() { return {}; }

QStringList gameProgramNames() { return {QStringLiteral("quake2.exe")}; }

quint32 startDirectly(const WindowsStartRequest& request)
{
    std::wstring line = request.commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(request.program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        request.folder.c_str(), &startup, &started))
        return GetLastError();
    // A started game is not tracked.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

quint32 startAsExplorerDoes(const WindowsStartRequest& request)
{
    // ShellExecuteExW may hand the start to shell extensions, which need COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // The launcher reports a failure itself, with the system's reason.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpFile = request.program.c_str();
    info.lpParameters = request.parameters.c_str();
    info.lpDirectory = request.folder.c_str();
    info.nShow = SW_SHOWMAXIMIZED;
    DWORD code = 0;
    if (!ShellExecuteExW(&info)) {
        code = GetLastError();
        // Older shells leave only their own code, which matches the
        // system's for the errors they name.
        if (code == 0)
            code = DWORD(reinterpret_cast<INT_PTR>(info.hInstApp));
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return code;
}

WindowsStartWays& windowsStartWays()
{
    static WindowsStartWays ways;
    return ways;
}

GameStart startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder)
{
    // The game splits its raw command line itself and honours no quoting,
    // so it gets the shown line as it stands; QProcess would rebuild it.
    std::wstring line = windowsCommandLine(gamePath, commandLine).toStdWString();
    // Windows refuses a line of more than 32,767 characters, its end
    // included, with this reason; Wine would start the game with the line
    // cut, so the limit is kept here, for one behaviour wherever it runs.
    constexpr size_t windowsLineLimit = 32767;
    if (line.size() + 1 > windowsLineLimit)
        return {false, systemText(ERROR_FILENAME_EXCED_RANGE)};
    const WindowsStartRequest request{gamePath.toStdWString(), std::move(line),
                                      commandLine.mid(gamePath.size() + 1).toStdWString(),
                                      QDir::toNativeSeparators(folder).toStdWString()};
    const WindowsStartWays& ways = windowsStartWays();
    // A game marked to run as administrator, or whose manifest asks for it,
    // cannot be started directly; Explorer would ask for consent, and so
    // does the second way. Declined, it fails with ERROR_CANCELLED.
    quint32 code = ways.direct(request);
    if (code == errorElevationRequired)
        code = ways.withConsent(request);
    if (code == 0)
        return {true, {}};
    return {false, systemText(code, {QDir::toNativeSeparators(gamePath)})};
}

} // namespace zorvix
