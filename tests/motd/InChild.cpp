/*
 * Runs a function in a forked child and brings the bytes it returns back through a pipe, so that
 * restrictions taken on by `prepare` stay out of the test process. The parent reads to the end of
 * the pipe, then waits, and tells the outcome from the exit code: 0 is finished, 3 is a failed
 * `prepare`, 4 a failed write. The other two functions suit `prepare`; they change the process for
 * good.
 */
#include "InChild.h"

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
        if (!prepare())
            _exit(3);
        const QByteArray out = body();
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeEnds[1], out.constData() + done, out.size() - done);
            if (n <= 0)
                _exit(4);
            done += n;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.prepared = code != 3;
    run.finished = code == 0;
    return run;
}

bool becomeUnprivileged()
{
    if (geteuid() != 0)
        return true;
    const gid_t nogroup = 65534;
    const uid_t nobody = 65534;
    // Groups go first, since after setuid the process may no longer change them.
    return setgroups(0, nullptr) == 0 && setgid(nogroup) == 0 && setuid(nobody) == 0 && geteuid() == nobody;
}

bool limitFileSize(long bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
