// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "InChild_unix.h"

#include <QDataStream>
#include <QIODevice>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildRun inChild(const std::function<bool()>& prepare, const std::function<QByteArray()>& body)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {};
    }
    if (pid == 0) {
        close(pipeEnds[0]);
        // Bounds far above what any load or save needs.
        alarm(60);
        // Set before `prepare`, so the bounds cover it too. Both the alarm and this limit outlast
        // the change of user.
        const rlimit memory{rlim_t(4) << 30, rlim_t(4) << 30};
        setrlimit(RLIMIT_AS, &memory);
        if (!prepare())
            _exit(3);
        const QByteArray out = body();
        // A write to a pipe may take only part of the bytes, so the loop goes on from `done`.
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeEnds[1], out.constData() + done, out.size() - done);
            if (n <= 0)
                _exit(4);
            done += n;
        }
        // _exit leaves out the exit handlers and stdio flushes inherited from the test process,
        // which would otherwise run twice.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see the end of the pipe.
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
    // block in write, and each would wait for the other.
    waitpid(pid, &status, 0);
    // A child ended by a signal, such as the alarm's, gets -1 and so counts as prepared but not
    // finished.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.prepared = code != 3;
    run.finished = code == 0;
    return run;
}

namespace {

// The order matters: setgroups and setgid need root's rights, which setuid gives up. The last
// check makes sure the change took hold.
bool becomeUnprivilegedWith(std::size_t count, const gid_t* groups)
{
    return setgroups(count, groups) == 0 && setgid(unprivilegedGroup) == 0 && setuid(unprivilegedUser) == 0 &&
           geteuid() == unprivilegedUser;
}

} // namespace

bool becomeUnprivileged()
{
    return geteuid() != 0 || becomeUnprivilegedWith(0, nullptr);
}

bool becomeUnprivilegedIn(gid_t group)
{
    return geteuid() == 0 && becomeUnprivilegedWith(1, &group);
}

bool limitFileSize(long bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are equal, so a child that is not root cannot raise its limit
    // again.
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

namespace {

// Runs `write` in a child to stream its result back, and `read` on it.
template <typename Result>
ChildResult<Result> resultInChild(const std::function<bool()>& prepare,
                                  const std::function<void(QDataStream&)>& write,
                                  const std::function<void(QDataStream&, Result&)>& read)
{
    // The child works on a copy of the parent's memory, so anything it assigned to a captured
    // variable would be lost. Only the returned bytes reach the parent.
    const ChildRun child = inChild(prepare, [&] {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        write(stream);
        return out;
    });
    ChildResult<Result> run{child.prepared, child.finished, {}};
    // Output of a child that did not finish may be missing or cut short, so `result` then keeps
    // its defaults.
    if (child.finished) {
        QDataStream stream(child.output);
        read(stream, run.result);
    }
    return run;
}

} // namespace

ChildResult<zorvix::MotdLoad> loadInChild(const std::function<bool()>& prepare, const QString& folder)
{
    return resultInChild<zorvix::MotdLoad>(
        prepare,
        [&](QDataStream& out) {
            const zorvix::MotdLoad load = zorvix::loadMotd(folder);
            // The reader below must take the fields in this same order and with the same types, as
            // the stream does not mark them.
            out << load.text << load.saveEnabled << int(load.message);
        },
        [](QDataStream& in, zorvix::MotdLoad& load) {
            int message = -1;
            in >> load.text >> load.saveEnabled >> message;
            load.message = zorvix::MotdMessage(message);
        });
}

ChildResult<zorvix::MotdSave> saveInChild(const std::function<bool()>& prepare, const QString& folder,
                                          const QString& text)
{
    return resultInChild<zorvix::MotdSave>(
        prepare,
        [&](QDataStream& out) {
            const zorvix::MotdSave save = zorvix::saveMotd(folder, text);
            out << save.saved << save.reason << save.partlyWritten;
        },
        [](QDataStream& in, zorvix::MotdSave& save) { in >> save.saved >> save.reason >> save.partlyWritten; });
}
