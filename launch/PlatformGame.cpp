#include "PlatformGame.h"

#include "GameStart.h"

#ifdef Q_OS_WIN
#include "SystemText.h"

#include <QDir>
#include <windows.h>
#else
#include <QProcess>

#include <filesystem>
#include <system_error>
#endif

namespace zorvix {

#ifdef Q_OS_WIN

QByteArray executableFolderName() { return {}; }

QStringList gameProgramNames() { return {QStringLiteral("quake2.exe")}; }

bool startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder, QString& error)
{
    // The game splits its raw command line itself and honours no quoting,
    // so it gets the shown line as it stands; QProcess would rebuild it.
    std::wstring line = windowsCommandLine(gamePath, commandLine).toStdWString();
    // Windows refuses a line of more than 32,767 characters, its end
    // included, with this reason; Wine would start the game with the line
    // cut, so the limit is kept here, for one behaviour wherever it runs.
    constexpr size_t windowsLineLimit = 32767;
    if (line.size() + 1 > windowsLineLimit) {
        error = systemText(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const std::wstring program = gamePath.toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(folder).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, directory.c_str(), &startup, &started)) {
        const DWORD code = GetLastError();
        error = systemText(code, {QDir::toNativeSeparators(gamePath)});
        return false;
    }
    // A started game is not tracked.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

#else

QByteArray executableFolderName()
{
    // Linux's record of the executable, links resolved, whatever the start
    // went through; its bytes as they are, where Qt would give up on a name
    // that is not UTF-8 and answer with nothing.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute())
        return {};
    return QByteArray::fromStdString(executable.parent_path().native());
}

QStringList gameProgramNames()
{
    // Linux ports of Quake II (Yamagi, id's own) install the game without ".exe".
    return {QStringLiteral("quake2.exe"), QStringLiteral("quake2")};
}

bool startGameProcess(const QString& gamePath, const QString& commandLine, const QString& folder, QString& error)
{
    QProcess process;
    const GameCommand command = gameCommand(gamePath, commandLine);
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    process.setWorkingDirectory(folder);
    if (process.startDetached())
        return true;
    error = process.errorString();
    return false;
}

#endif

} // namespace zorvix
