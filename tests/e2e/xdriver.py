# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Drives a real program in a private X display the way a person would:
xdotool presses keys and clicks at places on its windows, and windows are
found by their names as X shows them.

Shared by the end-to-end test and the screenshot script. Python's standard
library only; the X side needs Xvfb, xdotool and ImageMagick's import."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768


class Failure(Exception):
    """What the person expected to see, and what happened instead."""


def _need(tool):
    path = shutil.which(tool)
    if not path:
        raise Failure(f"the program {tool} is needed and not installed (scripts/test installs it)")
    return path


class Display:
    """An Xvfb server of our own on a display number the server picks, so
    several of these can run side by side."""

    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.process = None
        self.name = None
        self.runtime_dir = None
        self._root = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.log_dir, "xvfb.log"), "wb")
        self.process = subprocess.Popen(
            [_need("Xvfb"), "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write_end)
        log.close()
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            os.set_blocking(pipe.fileno(), False)
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline or self.process.poll() is not None:
                    self.__exit__(None, None, None)
                    raise Failure("Xvfb did not start; see " + os.path.join(self.log_dir, "xvfb.log"))
                try:
                    chunk = pipe.read()
                except BlockingIOError:
                    chunk = None
                if chunk:
                    number += chunk
                else:
                    time.sleep(0.02)
        self.name = ":" + number.decode().strip()
        self.runtime_dir = tempfile.mkdtemp(prefix="xdg-", dir=self.log_dir)
        os.chmod(self.runtime_dir, 0o700)
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
        return False

    def env(self, extra=None):
        """The environment of a program shown on this display with Qt's X
        backend, whatever the surrounding test run asked of Qt."""
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                     "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            env.pop(name, None)
        # Nor the desktop of whoever runs it: its name picks Qt's platform theme
        # (GNOME's brings GTK's own file dialog, where qt6-gtk-platformtheme is
        # installed), and its input method, accessibility bus and session
        # manager are no part of this display.
        for name in ("XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                     "GNOME_DESKTOP_SESSION_ID", "QT_IM_MODULE", "XMODIFIERS", "QT_ACCESSIBILITY",
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            env.pop(name, None)
        env.update({"DISPLAY": self.name, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": self.runtime_dir,
                    "QT_ENABLE_HIGHDPI_SCALING": "0"})
        env.update(extra or {})
        return env

    def x(self, *args, timeout=10, check=True):
        """Runs xdotool on this display; returns its output."""
        result = subprocess.run([_need("xdotool"), *map(str, args)], env=self.env(), capture_output=True,
                                text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout

    # -- windows --------------------------------------------------------------

    def windows(self, name=None, pid=None):
        """Ids of the shown windows whose name matches the regular
        expression (anchor it to match whole names), or of the process."""
        args = ["search", "--onlyvisible", "--all"]
        if pid is not None:
            args += ["--pid", pid]
        if name is not None or pid is None:
            args += ["--name", name or ""]
        # A window destroyed while xdotool walks the tree makes it fail with
        # an X error; that says nothing about the windows asked for.
        for _ in range(10):
            result = subprocess.run([_need("xdotool"), *map(str, args)], env=self.env(), capture_output=True,
                                    text=True, timeout=10)
            if result.returncode in (0, 1) and not result.stderr.strip():
                return [int(line) for line in result.stdout.split() if int(line) != self.root()]
            time.sleep(0.05)
        raise Failure(f"xdotool {' '.join(map(str, args))} keeps failing: {result.stderr.strip()}")

    def root(self):
        if self._root is None:
            out = subprocess.run([_need("xwininfo"), "-root", "-int"], env=self.env(), capture_output=True,
                                 text=True, timeout=10).stdout
            self._root = int(out.split("Window id:")[1].split()[0])
        return self._root

    def window_name(self, window):
        return self.x("getwindowname", window, check=False).rstrip("\n")

    def shown_names(self, pid=None):
        return sorted(self.window_name(w) or "(no name)" for w in self.windows(pid=pid))

    def geometry(self, window):
        """Left, top, width and height of a window on the screen, in pixels."""
        values = {}
        for line in self.x("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def frame_geometry(self, window):
        """Left, top, width and height of the window with the frame a window
        manager put around it: the window just below the root that holds it,
        border included."""
        outer = window
        while True:
            tree = subprocess.run([_need("xwininfo"), "-int", "-tree", "-id", str(outer)], env=self.env(),
                                  capture_output=True, text=True, timeout=10).stdout
            parent = int(tree.split("Parent window id:")[1].split()[0])
            if parent == self.root():
                break
            outer = parent
        info = subprocess.run([_need("xwininfo"), "-int", "-id", str(outer)], env=self.env(), capture_output=True,
                              text=True, timeout=10).stdout
        values = {key.strip(): value.strip() for key, _, value in
                  (line.partition(":") for line in info.splitlines()) if value}
        border = int(values["Border width"])
        return (int(values["Absolute upper-left X"]) - border, int(values["Absolute upper-left Y"]) - border,
                int(values["Width"]) + 2 * border, int(values["Height"]) + 2 * border)

    def wait_for_window(self, name, what, timeout=15, pid=None):
        """The one shown window named exactly so; fails after the timeout."""
        pattern = "^" + "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in name) + "$"
        found = wait_until(lambda: self.windows(pattern, pid), timeout)
        if not found:
            raise Failure(f"expected {what} (a window named {name!r}) within {timeout} s; "
                          f"shown instead: {self.shown_names() or 'nothing'}")
        if len(found) > 1:
            raise Failure(f"expected one {what}, but {len(found)} windows named {name!r} are shown")
        return found[0]

    def wait_until_gone(self, window, what, timeout=10):
        if not wait_until(lambda: window not in self.windows(), timeout):
            raise Failure(f"expected {what} to close within {timeout} s, it is still shown")

    def is_shown(self, window):
        return window in self.windows()

    # -- input ----------------------------------------------------------------

    def click(self, x, y, button=1):
        self.x("mousemove", "--sync", x, y)
        self.x("click", button)

    def double_click(self, x, y, interval_ms):
        """Two clicks at one point, the second pressed interval_ms after the
        first was released."""
        self.x("mousemove", "--sync", x, y)
        self.x("click", "--repeat", 2, "--delay", interval_ms, 1)

    def hold(self, keys, seconds):
        """Holds a key or chord down for a while, so that the X server
        repeats it as a held key repeats, then lets it go."""
        self.x("keydown", keys)
        time.sleep(seconds)
        self.x("keyup", keys)

    def repeat_held_keys(self, delay_ms, per_second):
        """Sets the X server's auto-repeat of held keys."""
        subprocess.run([_need("xset"), "r", "on", "r", "rate", str(delay_ms), str(per_second)], env=self.env(),
                       check=True, timeout=10)

    def keyboard_layout(self, layout):
        """Gives the display's keyboard the layout of that name, as a player's
        desktop does; the programs on it see the change."""
        subprocess.run([_need("setxkbmap"), "-layout", layout], env=self.env(), check=True, timeout=10)

    def key(self, *keys):
        """Presses and releases each key or chord ("ctrl+l", "Return") in
        turn, to the window that has the keyboard."""
        self.x("key", "--delay", 40, *keys)

    def type(self, text):
        self.x("type", "--delay", 30, text)

    def focus(self, window):
        """Gives the window the keyboard, as a window manager would for the
        window a person clicked or that just opened."""
        self.x("windowfocus", "--sync", window, check=False)

    # -- pictures -------------------------------------------------------------

    def screenshot(self, path, window="root"):
        result = subprocess.run([_need("import"), "-display", self.name, "-window", str(window), path],
                                env=self.env(), capture_output=True, text=True, timeout=20)
        if result.returncode != 0:
            raise Failure(f"could not take a screenshot: {result.stderr.strip()}")
        return path


def report_failure(name, failure, scenario):
    """Prints why scenario `name` failed, a screenshot of its display and what
    the launcher wrote on its error output."""
    if isinstance(failure, (Failure, subprocess.TimeoutExpired)):
        print(f"FAILED {name}: {failure}")
    else:
        print(f"FAILED {name}:")
        traceback.print_exc(file=sys.stdout)
    if scenario and scenario.display:
        try:
            print("screenshot kept:", scenario.screenshot("failure"))
        except Failure as e:
            print(e)
    if scenario and scenario.program:
        errors = scenario.program.errors()
        if errors:
            print("the launcher's error output:\n" + errors)


def wait_until(condition, timeout, interval=0.05):
    """The first true value of condition() within the timeout, else that
    last false value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Program:
    """A program started on a display, in a process group of its own so
    that nothing it started is left behind."""

    def __init__(self, display, argv, cwd, log_dir, env=None):
        self.display = display
        self.stdout_path = os.path.join(log_dir, "program.out")
        self.stderr_path = os.path.join(log_dir, "program.err")
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = subprocess.Popen(argv, cwd=cwd, env=display.env(env), stdin=subprocess.DEVNULL,
                                            stdout=out, stderr=err, start_new_session=True)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait(self, timeout):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.running():
            try:
                os.killpg(self.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            if self.wait(5) is None:
                try:
                    os.killpg(self.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.process.wait()

    def errors(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read().strip()


class WindowManager:
    """Openbox on a display, as a desktop has a window manager: it puts a
    frame with a title bar around each window. Its settings and cache go to
    a folder of the test's own."""

    def __init__(self, display, folder):
        os.makedirs(folder, exist_ok=True)
        self.display = display
        env = {"HOME": folder, "XDG_CONFIG_HOME": os.path.join(folder, "config"),
               "XDG_CACHE_HOME": os.path.join(folder, "cache"), "XDG_DATA_HOME": os.path.join(folder, "data")}
        self.program = Program(display, [_need("openbox"), "--sm-disable"], folder, folder, env=env)

    def wait_ready(self, timeout=15):
        def managing():
            out = subprocess.run([_need("xprop"), "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.display.env(),
                                 capture_output=True, text=True, timeout=10).stdout
            return "window id" in out
        if not wait_until(managing, timeout):
            raise Failure(f"expected openbox to manage the display within {timeout} s; it did not\n"
                          f"{self.program.errors()}")
        return self

    def stop(self):
        self.program.stop()


def kill_processes_under(folder):
    """Ends the processes whose program lies in the folder (a game the
    launcher started detached is in no process group of ours)."""
    folder = os.path.realpath(folder) + os.sep
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            exe = os.readlink(f"/proc/{entry}/exe")
        except OSError:
            continue
        if exe.startswith(folder):
            try:
                os.kill(int(entry), signal.SIGKILL)
            except ProcessLookupError:
                pass


class Places:
    """Screen points of the main window's controls, from their places in
    twips (15 to a pixel at 96 dots per inch) on the window's client area."""

    def __init__(self, places_json):
        self.table = json.loads(places_json)
        self.per_pixel = self.table["twipsPerPixel"]
        self.client_width = round(self.table["clientArea"]["width"] / self.per_pixel)
        self.client_height = round(self.table["clientArea"]["height"] / self.per_pixel)

    @classmethod
    def from_helper(cls, helper):
        return cls(subprocess.run([helper], capture_output=True, text=True, check=True, timeout=20).stdout)

    def control(self, name):
        try:
            return self.table["controls"][name]
        except KeyError:
            raise Failure(f"no control named {name!r} in the option table") from None

    def tab(self, index):
        return self.table["tabs"][index]

    def point(self, origin, place, at="centre"):
        """The screen point of a place on a client area whose top-left corner
        is at origin. "centre", or "box" for the check mark or the round
        button at the left end of a check box or option button."""
        left, top = place["left"] / self.per_pixel, place["top"] / self.per_pixel
        width, height = place["width"] / self.per_pixel, place["height"] / self.per_pixel
        x = left + (min(8, width / 2) if at == "box" else width / 2)
        return origin[0] + round(x), origin[1] + round(top + height / 2)
