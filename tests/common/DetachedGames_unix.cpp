// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DetachedGames.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The ids of this program's children that a detached start made: each runs
// in a session of its own (QProcess::startDetached makes one on Unix, as its
// documentation says). QProcess's own children, which stay in this
// program's session, are QProcess's to wait for: a wait that took their exit
// would leave QProcess reporting a crash.
std::vector<pid_t> detachedChildren()
{
    const pid_t self = getpid();
    const pid_t session = getsid(0);
    std::vector<pid_t> games;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().native();
        pid_t pid = 0;
        const auto [end, parsed] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (parsed != std::errc() || end != name.data() + name.size())
            continue;
        // "pid (name) state ppid pgrp session ...", where the name may hold
        // blanks and parentheses of its own.
        // Read with stdio: a process that ends meanwhile fails the read
        // (ESRCH), which a std::filebuf would throw out of the wait.
        std::FILE* stat = std::fopen((entry.path() / "stat").c_str(), "r");
        if (!stat)
            continue;
        std::string line(4096, '\0');
        line.resize(std::fread(line.data(), 1, line.size(), stat));
        std::fclose(stat);
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos)
            continue; // ended while being read
        char state = 0;
        pid_t parent = 0, group = 0, itsSession = 0;
        if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d %d %d", &state, &parent, &group, &itsSession) == 4 &&
            parent == self && itsSession != session)
            games.push_back(pid);
    }
    return games;
}

} // namespace

// A detached game's parent ends at once, and Linux hands the game to the
// nearest ancestor that reaps orphans: this program, once it says it is one.
void adoptDetachedGames() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

bool detachedGamesEnded(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        bool running = false;
        for (const pid_t game : detachedChildren()) {
            pid_t ended;
            do
                ended = waitpid(game, nullptr, WNOHANG);
            while (ended < 0 && errno == EINTR);
            running = running || ended == 0;
        }
        if (!running)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}
