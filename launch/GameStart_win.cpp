// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameStart_p.h"

#include "GameStart_win.h"
#include "SystemError.h"

#include <QDir>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <utility>

namespace zorvix {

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

quint32 shellErrorCode(INT_PTR seError)
{
    switch (seError) {
    case SE_ERR_FNF:
        return ERROR_FILE_NOT_FOUND;
    case SE_ERR_PNF:
        return ERROR_PATH_NOT_FOUND;
    case SE_ERR_ACCESSDENIED:
        return ERROR_ACCESS_DENIED;
    case SE_ERR_OOM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case ERROR_BAD_FORMAT: // the shell's own for a file that is no program
        return ERROR_BAD_FORMAT;
    case SE_ERR_SHARE:
        return ERROR_SHARING_VIOLATION;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC:
        return ERROR_NO_ASSOCIATION;
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
        return ERROR_DDE_FAIL;
    case SE_ERR_DLLNOTFOUND:
        return ERROR_DLL_NOT_FOUND;
    }
    return ERROR_CAN_NOT_COMPLETE;
}

WindowsStartCalls& windowsStartCalls()
{
    static WindowsStartCalls calls;
    return calls;
}

quint32 startAsExplorerDoes(const WindowsStartRequest& request)
{
    // ShellExecuteExW may hand the start to shell extensions, which need COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // The launcher reports a failure itself, with the system's reason.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    // Owned by the launcher's window, the consent prompt comes to the front
    // rather than waiting as a flashing taskbar button.
    info.hwnd = reinterpret_cast<HWND>(request.owner);
    info.lpFile = request.program.c_str();
    info.lpParameters = request.parameters.c_str();
    info.lpDirectory = request.folder.c_str();
    info.nShow = SW_SHOWMAXIMIZED;
    const bool started = windowsStartCalls().shellExecute(&info);
    // Taken at the call, before COM's end may set a code of its own.
    const quint32 error = started ? 0 : SystemError::last().code();
    if (SUCCEEDED(com))
        CoUninitialize();
    if (started)
        return 0;
    // A shell that sets no error leaves only its SE_ERR value.
    return error ? error : shellErrorCode(reinterpret_cast<INT_PTR>(info.hInstApp));
}

WindowsStartWays& windowsStartWays()
{
    static WindowsStartWays ways;
    return ways;
}

GameStart startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder,
                           quintptr ownerWindow)
{
    // The game splits its raw command line itself and honours no quoting,
    // so it gets the shown line as it stands; QProcess would rebuild it.
    std::wstring line = windowsCommandLine(gamePath, commandLine).toStdWString();
    // Windows refuses a line of more than 32,767 characters, its end
    // included, with this reason; Wine would start the game with the line
    // cut, so the limit is kept here, for one behaviour wherever it runs.
    constexpr size_t windowsLineLimit = 32767;
    if (line.size() + 1 > windowsLineLimit)
        return {false, SystemError(ERROR_FILENAME_EXCED_RANGE).text()};
    const WindowsStartRequest request{gamePath.toStdWString(), std::move(line),
                                      commandLine.mid(gamePath.size() + 1).toStdWString(),
                                      QDir::toNativeSeparators(folder).toStdWString(), ownerWindow};
    const WindowsStartWays& ways = windowsStartWays();
    // A game marked to run as administrator, or whose manifest asks for it,
    // cannot be started directly; Explorer would ask for consent, and so
    // does the second way. Declined, it fails with ERROR_CANCELLED.
    quint32 code = ways.direct(request);
    if (code == errorElevationRequired)
        code = ways.withConsent(request);
    if (code == 0)
        return {true, {}};
    return {false, SystemError(code).text({QDir::toNativeSeparators(gamePath)})};
}

} // namespace zorvix
