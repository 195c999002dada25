// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program and times, from X events and not by polling, when its
// windows are shown: the first MapNotify of a window of the process after the
// exec; optionally a key pressed on that window the moment it maps, or
// --key-after milliseconds later, and the MapNotify of the window named by
// --hand-over; optionally Ctrl+L on that
// window and the moment the started game says it began. Prints key=value
// lines; every time is in milliseconds. A program under Wine names the file
// the game records its start in by its Windows path (--launch-as).
//
//   zorvix-bench-probe [--hand-over NAME [--key-after MS]]
//                      [--launch STARTS-FILE [--launch-as PATH]] [--settle MS]
//                      -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long long realtimeNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "zorvix-bench-probe: %s\n", what.c_str());
    std::exit(2);
}

struct X {
    Display* dpy = nullptr;
    Window root = 0;
    Atom netWmPid = 0;
    Atom netWmName = 0;
    Atom utf8 = 0;

    pid_t ownerOf(Window w) const
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data && count == 1 && format == 32)
            pid = pid_t(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    std::string nameOf(Window w) const
    {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::string name;
        if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
                Success &&
            data)
            name.assign(reinterpret_cast<char*>(data), count);
        if (data)
            XFree(data);
        if (name.empty()) {
            char* plain = nullptr;
            if (XFetchName(dpy, w, &plain) && plain) {
                name = plain;
                XFree(plain);
            }
        }
        return name;
    }

    void press(KeySym key, KeySym modifier = NoSymbol) const
    {
        const KeyCode mod = modifier == NoSymbol ? 0 : XKeysymToKeycode(dpy, modifier);
        const KeyCode code = XKeysymToKeycode(dpy, key);
        if (mod)
            XTestFakeKeyEvent(dpy, mod, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        if (mod)
            XTestFakeKeyEvent(dpy, mod, False, CurrentTime);
        XFlush(dpy);
    }
};

struct Mapped {
    Window window;
    std::string name;
    Clock::time_point at;
};

// The next window of the process to be mapped, within the deadline.
std::optional<Mapped> nextMap(const X& x, pid_t pid, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(x.dpy)) {
            XEvent ev;
            XNextEvent(x.dpy, &ev);
            if (ev.type != MapNotify || ev.xmap.event != x.root)
                continue;
            const auto at = Clock::now();
            if (x.ownerOf(ev.xmap.window) == pid)
                return Mapped{ev.xmap.window, x.nameOf(ev.xmap.window), at};
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd fd{ConnectionNumber(x.dpy), POLLIN, 0};
        poll(&fd, 1, int(std::max<long long>(1, std::min<long long>(left, 100))));
    }
    return std::nullopt;
}

// Handles X events, without waiting for any, for a while.
void drain(const X& x, int ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        while (XPending(x.dpy)) {
            XEvent ev;
            XNextEvent(x.dpy, &ev);
        }
        pollfd fd{ConnectionNumber(x.dpy), POLLIN, 0};
        poll(&fd, 1, 10);
    }
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    std::string handOver;
    std::string startsFile;
    std::string startsName;
    int settleMs = 1000;
    int keyAfterMs = 0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            fail("missing value after " + arg);
        if (arg == "--hand-over")
            handOver = argv[++i];
        else if (arg == "--launch")
            startsFile = argv[++i];
        else if (arg == "--launch-as")
            startsName = argv[++i];
        else if (arg == "--key-after")
            keyAfterMs = std::atoi(argv[++i]);
        else if (arg == "--settle")
            settleMs = std::atoi(argv[++i]);
        else
            fail("unknown option " + arg);
    }
    if (i >= argc)
        fail("no program to start");
    if (startsName.empty())
        startsName = startsFile;

    X x;
    x.dpy = XOpenDisplay(nullptr);
    if (!x.dpy)
        fail("cannot open the display");
    int event, error, major, minor;
    if (!XTestQueryExtension(x.dpy, &event, &error, &major, &minor))
        fail("the display has no XTEST extension");
    x.root = DefaultRootWindow(x.dpy);
    x.netWmPid = XInternAtom(x.dpy, "_NET_WM_PID", False);
    x.netWmName = XInternAtom(x.dpy, "_NET_WM_NAME", False);
    x.utf8 = XInternAtom(x.dpy, "UTF8_STRING", False);
    XSelectInput(x.dpy, x.root, SubstructureNotifyMask);
    XSync(x.dpy, False);

    if (!startsFile.empty())
        std::remove(startsFile.c_str());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const auto exec = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        close(ConnectionNumber(x.dpy));
        // Our output is the figures alone; the game the launcher starts
        // inherits the variable that makes it record its start.
        if (FILE* null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDOUT_FILENO);
        if (!startsFile.empty())
            setenv("ZORVIX_STANDIN_STARTS", startsName.c_str(), 1);
        execv(argv[i], argv + i);
        _exit(127);
    }
    const auto deadline = exec + std::chrono::seconds(30);

    const auto first = nextMap(x, pid, deadline);
    if (!first) {
        stop(pid);
        fail("no window of the program was shown within 30 s");
    }
    std::printf("first_map_ms=%.3f\nfirst_map_name=%s\n", msSince(exec, first->at), first->name.c_str());

    Window main = first->window;
    if (!handOver.empty()) {
        // A character key on the window that has just appeared, or that a
        // person has had in view for a while.
        drain(x, keyAfterMs);
        XSetInputFocus(x.dpy, first->window, RevertToPointerRoot, CurrentTime);
        const auto key = Clock::now();
        x.press(XK_space);
        std::optional<Mapped> next;
        while ((next = nextMap(x, pid, deadline)) && next->name != handOver) {
        }
        if (!next) {
            stop(pid);
            fail("the window named \"" + handOver + "\" was not shown within 30 s of the start");
        }
        std::printf("key_to_main_ms=%.3f\n", msSince(key, next->at));
        main = next->window;
    }

    drain(x, settleMs);
    std::printf("peak_kib=%ld\n", peakKiB(pid));

    if (!startsFile.empty()) {
        XSetInputFocus(x.dpy, main, RevertToPointerRoot, CurrentTime);
        XSync(x.dpy, False);
        const long long sent = realtimeNs();
        x.press(XK_l, XK_Control_L);
        long long started = 0;
        for (int tries = 0; tries < 2000 && !started; ++tries) {
            std::ifstream in(startsFile);
            in >> started;
            if (!started)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!started) {
            stop(pid);
            fail("the game was not started within 10 s of Ctrl+L");
        }
        std::printf("launch_ms=%.3f\n", double(started - sent) / 1e6);
    }

    stop(pid);
    XCloseDisplay(x.dpy);
    return 0;
}
