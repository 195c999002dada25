// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DetachedGames.h"

#include <QDeadlineTimer>
#include <QThread>

#include <windows.h>

namespace {

HANDLE job = nullptr;

} // namespace

// Every process this program starts joins its job, unless it asks to leave.
void adoptDetachedGames()
{
    if (job)
        return;
    job = CreateJobObjectW(nullptr, nullptr);
    if (job && !AssignProcessToJobObject(job, GetCurrentProcess())) {
        CloseHandle(job);
        job = nullptr;
    }
}

bool detachedGamesEnded(int waitMs)
{
    if (!job)
        return true; // nothing to wait with
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
        if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr))
            return true;
        if (info.ActiveProcesses <= 1) // this program alone
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}
