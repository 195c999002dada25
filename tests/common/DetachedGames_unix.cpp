// SPDX-License-Identifier: GPL-2.0-or-later
#include "DetachedGames.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <sys/prctl.h>
#include <sys/wait.h>

// A detached game's parent ends at once, and Linux hands the game to the
// nearest ancestor that reaps orphans: this program, once it says it is one.
void adoptDetachedGames() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

bool detachedGamesEnded(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const pid_t ended = waitpid(-1, nullptr, WNOHANG);
        if (ended > 0 || (ended < 0 && errno == EINTR))
            continue;
        if (ended < 0) // ECHILD: no child left
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}
