/*
 * Installs a hook that QProcess runs while creating the process, so the call must come before the
 * start; outside Windows it does nothing.
 */
#include "ShowMaximized.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorvix {

void showMaximized([[maybe_unused]] QProcess& process)
{
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMAXIMIZED;
    });
#endif
}

} // namespace zorvix
