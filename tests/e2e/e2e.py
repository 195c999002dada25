#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""End-to-end scenarios: the installed launcher in a Quake II folder of its
own, with the stand-in game as quake2.exe, in a private X display, driven
with real key presses and clicks at the controls' places.

    e2e.py --scenario NAME --build DIR --places TOOL --standin FILE
           --demo-motd FILE --master HOST --work DIR

Each scenario ends every process it started. On a failure it prints what
was expected and what happened, and keeps a screenshot in its work folder."""

import argparse
import os
import shutil
import signal
import stat
import subprocess
import sys
import time

# Run from the source tree: leave no compiled cache beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdriver import SCREEN_HEIGHT, SCREEN_WIDTH, Display, Failure, Places, Program, WindowManager, \
    kill_processes_under, report_failure, wait_until  # noqa: E402

MAIN_TITLE = "Zorvix Launch v0.1a"
SPLASH_SIZE = (492, 257)  # 7380 x 3855 twips
SPLASH_TIMER = 5.0        # seconds from its load to the hand-over by itself
LAUNCHER = "zorvix-launch"
INSTALLED = sorted([LAUNCHER, "LICENSE", "LiberationSans-LICENSE.txt"])
# The licences installed beside it, and words that show each is the one it
# should be: its own, which the About window names, and the font's.
INSTALLED_LICENCES = {
    "LICENSE": "GNU GENERAL PUBLIC LICENSE\n                       Version 2, June 1991",
    "LiberationSans-LICENSE.txt": "SIL OPEN FONT LICENSE Version 1.1",
}
CRLF = b"\r\n"
SCENARIO_LIMIT = 120      # seconds; the test's own timeout is longer


class SessionBus:
    """A session bus of the scenario's own, as every desktop has one. Without
    a bus libdbus starts one for Qt's accessibility bridge where dbus-x11 is
    installed, and leaves its files in the home folder; with the desktop's
    own, the launcher would reach into the session of whoever runs the test.
    Whatever the bus starts on request stays in its process group, and ends
    with it."""

    def __init__(self, log_dir):
        daemon = shutil.which("dbus-daemon")
        if not daemon:
            raise Failure("the program dbus-daemon is needed and not installed (scripts/test installs it)")
        with open(os.path.join(log_dir, "dbus.log"), "wb") as log:
            self.process = subprocess.Popen([daemon, "--session", "--nofork", "--nopidfile", "--print-address=1"],
                                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log,
                                            start_new_session=True)
        self.address = self.process.stdout.readline().decode().strip()
        if not self.address:
            self.stop()
            raise Failure("dbus-daemon started no session bus; see " + os.path.join(log_dir, "dbus.log"))

    def stop(self):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.process.wait(timeout=5)
                break
            except subprocess.TimeoutExpired:
                pass
        self.process.stdout.close()


class Scenario:
    """One run of the installed program in a fresh Quake II folder."""

    def __init__(self, name, opts):
        self.name = name
        self.opts = opts
        self.dir = os.path.join(opts.work, name)
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.dir)
        self.quake = os.path.join(self.dir, "quake2")
        self.places = self.read_places()
        self.display = None
        self.bus = None
        self.window_manager = None
        self.program = None
        self.started_at = None
        self.main = None

    def read_places(self):
        return Places.from_helper(self.opts.places)

    # -- the Quake II folder --------------------------------------------------

    def install(self):
        result = subprocess.run([self.opts.cmake, "--install", self.opts.build, "--prefix", self.quake],
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            raise Failure(f"cmake --install failed:\n{result.stdout}{result.stderr}")

    def lay_out(self, motd=True, game=True):
        """The installed launcher, the stand-in as quake2.exe and the sample
        message of the day: the folder a player has."""
        self.install()
        if game:
            shutil.copy(self.opts.standin, os.path.join(self.quake, "quake2.exe"))
        os.makedirs(os.path.join(self.quake, "zorvix"))
        if motd:
            shutil.copy(self.opts.demo_motd, self.motd_path())

    def motd_path(self):
        return os.path.join(self.quake, "zorvix", "motd.txt")

    def game_record(self):
        return os.path.join(self.quake, "quake2-args.txt")

    def game_starts(self):
        try:
            with open(os.path.join(self.dir, "game-starts.txt")) as f:
                return len(f.read().split())
        except FileNotFoundError:
            return 0

    # -- the program ----------------------------------------------------------

    def start(self, under=(), env=None, window_manager=False):
        """Starts the launcher, through the command `under` if one is given
        (one that runs the rest of its command line, as prlimit does), with
        `env` added to its environment; under openbox if window_manager."""
        self.display = Display(self.dir).__enter__()
        self.bus = SessionBus(self.dir)
        if window_manager:
            self.window_manager = WindowManager(self.display, os.path.join(self.dir, "openbox")).wait_ready()
        # Started from another folder: the launcher must find its files beside
        # itself, not in the current folder.
        elsewhere = os.path.join(self.dir, "elsewhere")
        os.makedirs(elsewhere, exist_ok=True)
        self.display.x("mousemove", 0, 0)
        self.started_at = time.monotonic()
        self.program = Program(self.display, [*under, os.path.join(self.quake, LAUNCHER)], elsewhere, self.dir,
                               env={"ZORVIX_STANDIN_STARTS": os.path.join(self.dir, "game-starts.txt"),
                                    "DBUS_SESSION_BUS_ADDRESS": self.bus.address, **(env or {})})

    def finish(self):
        if self.program:
            self.program.stop()
        kill_processes_under(self.quake)
        if self.bus:
            self.bus.stop()
        if self.window_manager:
            self.window_manager.stop()
            self.window_manager = None
        if self.display:
            self.display.__exit__(None, None, None)

    def expect_running(self, when):
        if not self.program.running():
            raise Failure(f"expected the launcher to be running {when}; it ended with status "
                          f"{self.program.process.returncode}\n{self.program.errors()}")

    def splash(self):
        """The splash window: the first window the program shows."""
        found = wait_until(lambda: self.display.windows(pid=self.program.pid), 20)
        self.expect_running("while its splash is shown")
        if not found:
            raise Failure("expected the splash window within 20 s of the start; nothing was shown")
        if len(found) != 1:
            raise Failure(f"expected the splash alone at start-up; shown: {self.display.shown_names()}")
        splash = found[0]
        x, y, width, height = self.display.geometry(splash)
        # Its client area, inside the border of a fixed dialog that it draws
        # itself, the same on every side.
        border = (width - SPLASH_SIZE[0], height - SPLASH_SIZE[1])
        if border[0] != border[1] or not 0 <= border[0] <= 12 or border[0] % 2:
            raise Failure(f"expected the splash's client area to be {SPLASH_SIZE[0]} x {SPLASH_SIZE[1]} pixels "
                          f"(7380 x 3855 twips) inside an even border; the window is {width} x {height}")
        centred = ((SCREEN_WIDTH - width) // 2, (SCREEN_HEIGHT - height) // 2)
        if abs(x - centred[0]) > 1 or abs(y - centred[1]) > 1:
            raise Failure(f"expected the splash centred at {centred}; it is at {(x, y)}")
        self.display.focus(splash)
        return splash

    def hand_over(self):
        """A character key on the splash; returns the main window."""
        splash = self.splash()
        self.display.key("space")
        self.display.wait_until_gone(splash, "the splash after a key press")
        return self.main_window()

    def key_hands_over(self, splash, key):
        """The key on the splash opens the main window at once, not only when
        the splash's own five seconds are up."""
        self.display.key(key)
        self.display.wait_until_gone(splash, f"the splash after the key {key}")
        self.main_window()
        if time.monotonic() - self.started_at >= SPLASH_TIMER:
            raise Failure(f"expected the key {key} to hand over at once; the main window came only when the "
                          "splash's own five seconds were up, so the key may have done nothing")

    def main_window(self):
        main = self.display.wait_for_window(MAIN_TITLE, "the main window", timeout=20)
        self.main = main
        x, y, width, height = self.display.geometry(main)
        if width != self.places.client_width or height < self.places.client_height:
            raise Failure(f"expected the main window's client area to be {self.places.client_width} x "
                          f"{self.places.client_height} pixels (4635 x 6315 twips) below its menu bar; "
                          f"the window is {width} x {height}")
        self.display.focus(main)
        return main

    def origin(self):
        """The top-left corner of the main window's client area: under the
        menu bar, which takes what the window has above the design height."""
        x, y, width, height = self.display.geometry(self.main)
        return x, y + height - self.places.client_height

    # -- a person's actions on the main window -------------------------------

    def click(self, name, at=None):
        control = self.places.control(name)
        if at is None:
            at = "box" if control["kind"] in ("check", "option") else "centre"
        self.display.click(*self.places.point(self.origin(), control, at))

    def click_tab(self, index):
        self.display.click(*self.places.point(self.origin(), self.places.tab(index)))

    def retype_motd(self, lines):
        """Types the lines over the message of the day and clicks Save."""
        self.click_tab(5)         # MOT&D
        self.click("txtMOTD")
        self.display.key("ctrl+a", "Delete")
        for i, line in enumerate(lines):
            if i:
                self.display.key("Return")
            self.display.type(line)
        self.click("cmdSave")

    def motd_bytes(self):
        with open(self.motd_path(), "rb") as f:
            return f.read()

    def dismiss(self, box, what):
        """Return on a message box, which closes it."""
        self.display.focus(box)
        self.display.key("Return")
        self.display.wait_until_gone(box, what + " after Return")

    def type_into(self, name, text):
        """Clicks into a text box, selects what it holds and types over it."""
        self.click(name)
        self.display.key("ctrl+a")
        self.display.type(text)

    def launch_record(self, what, timeout=15):
        """The arguments the stand-in game was started with."""
        path = self.game_record()
        if not wait_until(lambda: os.path.exists(path), timeout):
            raise Failure(f"expected {what} to start quake2.exe within {timeout} s; it did not start "
                          f"(no {path}); shown: {self.display.shown_names()}")
        with open(path) as f:
            return f.read().splitlines()

    def expect_arguments(self, what, expected):
        actual = self.launch_record(what)
        if actual != expected:
            raise Failure(f"{what}: expected quake2.exe to get the arguments\n  {expected}\nit got\n  {actual}")
        # Written before the arguments: there once they are. The game finds its
        # data relative to its working folder, which is its own, not the one
        # the launcher was started from.
        with open(os.path.join(self.quake, "quake2-start.txt"), "rb") as f:
            record = f.read().decode("utf-8", errors="surrogateescape").splitlines()
        if f"folder: {self.quake}" not in record:
            raise Failure(f"{what}: expected quake2.exe to start in its own folder {self.quake}; its record says "
                          f"{record}")

    def darkest(self, name):
        """The darkest grey (0 black to 65535 white) drawn inside a control
        of the main window: a caption in the text colour, or a dimmed one."""
        left, top = self.origin()
        place = self.places.control(name)
        per_pixel = self.places.per_pixel
        box = [round(place[k] / per_pixel) for k in ("left", "top", "width", "height")]
        shot = self.screenshot(f"look-{name}")
        result = subprocess.run(["convert", shot, "-crop", f"{box[2]}x{box[3]}+{left + box[0]}+{top + box[1]}",
                                 "-colorspace", "Gray", "-format", "%[min]", "info:"],
                                capture_output=True, text=True, timeout=20)
        if result.returncode != 0:
            raise Failure(f"could not read the picture of {name}: {result.stderr.strip()}")
        return float(result.stdout)

    def screenshot(self, label):
        return self.display.screenshot(os.path.join(self.dir, f"{label}.png"))


# -- the scenarios -------------------------------------------------------------

def install_puts_only_the_launcher(s):
    """cmake --install puts the launcher straight into the Quake II folder,
    with its own licence and that of the font it carries, and nothing else."""
    s.install()
    found = sorted(os.path.relpath(os.path.join(root, f), s.quake)
                   for root, dirs, files in os.walk(s.quake) for f in files + [d for d in dirs])
    if found != INSTALLED:
        raise Failure(f"expected the install to hold only {INSTALLED}; it holds {found}")
    for name, words in INSTALLED_LICENCES.items():
        with open(os.path.join(s.quake, name), encoding="utf-8") as f:
            if words not in f.read():
                raise Failure(f"expected the installed {name} to hold {words!r}; it does not")
    mode = os.stat(os.path.join(s.quake, LAUNCHER)).st_mode
    if not mode & stat.S_IXUSR:
        raise Failure(f"expected {LAUNCHER} to be executable; its mode is {oct(mode)}")


# What is left in a folder: each file or folder under it, with the bytes of
# each file and the target of each link.
def snapshot(top, leave_out=()):
    found = {}
    for root, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if os.path.join(root, d) not in leave_out]
        for name in dirs + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                found[os.path.relpath(path, top)] = "a link to " + os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    found[os.path.relpath(path, top)] = f.read()
            else:
                found[os.path.relpath(path, top)] = "a folder"
    return found


def changes(before, after):
    return sorted(name for name in before.keys() | after.keys() if before.get(name) != after.get(name))


def folder_not_utf8_is_refused(s):
    """A Quake II folder whose name is not UTF-8 (a Latin-1 byte, as an old
    archive or a Windows disk leaves it): the launcher says at start that it
    cannot work there, and starts, reads and writes nothing, in the folder or
    anywhere else. It runs in a root folder of its own, the system's folders
    lent read-only, so that the places a launcher that lost its folder would
    use, / above all, hold stand-in games that count their starts and
    message-of-the-day files that must stay as they are."""
    fake_root = os.path.join(s.dir, "root")
    home = os.path.join(s.dir, "home")
    elsewhere = os.path.join(s.dir, "elsewhere")  # where start() starts it from
    s.lay_out()
    quake = os.path.join(s.dir, os.fsdecode(b"Quake II \xe9t\xe9"))
    os.rename(s.quake, quake)
    s.quake = quake
    # The system as it is, but for the files a launcher might take for its own.
    lent = [os.path.join(fake_root, name) for name in ("usr", "etc", "var", "dev", "proc", "sys", "tmp", "run")]
    for folder in lent + [fake_root + s.dir]:
        os.makedirs(folder)
    for name in os.listdir("/"):
        if os.path.islink("/" + name):  # /bin and /lib into /usr
            os.symlink(os.readlink("/" + name), os.path.join(fake_root, name))
    sentinels = ["quake2.exe", "quake2", os.path.join("zorvix", "motd.txt")]
    for place in (fake_root, s.dir, elsewhere, home):
        os.makedirs(os.path.join(place, "zorvix"), exist_ok=True)
        with open(os.path.join(place, "zorvix", "motd.txt"), "wb") as f:
            f.write(b"Not this folder's message" + CRLF)
        for game in sentinels[:2]:
            shutil.copy(s.opts.standin, os.path.join(place, game))

    # A message of the day read shows in its time of last access: one put a
    # day behind its last change is moved on by the next read, under the
    # relatime that Linux mounts with by default.
    messages = [os.path.join(place, "zorvix", "motd.txt") for place in (fake_root, s.dir, elsewhere, home, s.quake)]
    for message in messages:
        changed = os.stat(message).st_mtime_ns
        os.utime(message, ns=(changed - 86400 * 10**9, changed))

    def everything():
        found = {place: snapshot(place) for place in (elsewhere, home, s.quake)}
        found[fake_root] = snapshot(fake_root, lent + [fake_root + s.dir])
        found[s.dir] = {name: data for name, data in snapshot(s.dir, [fake_root, s.quake]).items()
                        if name in sentinels or name == "quake2-args.txt"}
        found["read"] = {message: os.stat(message).st_atime_ns for message in messages}
        return found
    before = everything()

    mount = ('set -e; root=$1; here=$2; shift 2\n'
             'for d in usr etc var; do mount --rbind "/$d" "$root/$d"; mount -o remount,bind,ro "$root/$d"; done\n'
             'for d in dev proc sys tmp run; do mount --rbind "/$d" "$root/$d"; done\n'
             'mount --bind "$here" "$root$here"\n'
             'exec chroot "$root" /bin/sh -c \'cd "$1" && shift && exec "$@"\' sh "$PWD" "$@"\n')
    unshare = ["unshare", "--mount"] + (["--map-root-user"] if os.geteuid() != 0 else [])
    if os.geteuid() != 0 and subprocess.run([*unshare, "true"], capture_output=True).returncode != 0:
        raise Skip("needs root, or user namespaces, to give the launcher a root folder of its own")
    s.start(under=[*unshare, "/bin/sh", "-c", mount, "sh", fake_root, s.dir], env={"HOME": home})
    shown = wait_until(lambda: s.display.windows(pid=s.program.pid) or not s.program.running(), 20)
    names = [s.display.window_name(w) for w in shown or []]
    if not names:
        s.expect_running("at start in a folder whose name is not UTF-8")
    s.screenshot("at-start")
    if names != ["Folder Not Usable"]:
        # It went on as if it had a folder: used as a player would, what it
        # then starts, reads and writes shows below.
        try:
            s.hand_over()
            s.display.key("ctrl+l")
            s.retype_motd(["Frag well"])
            time.sleep(1.0)
        except Failure:
            pass
    after = everything()
    touched = [os.path.join(place, name) for place in before for name in changes(before[place], after[place])]
    if s.game_starts() or touched:
        raise Failure(f"expected nothing started, read or written, in the folder whose name is not UTF-8 or "
                      f"outside it; games were started {s.game_starts()} times, changed or read: {touched}; "
                      f"shown at start: {names}")
    if names != ["Folder Not Usable"]:
        raise Failure(f"expected the \"Folder Not Usable\" report alone at start; shown: {names}")
    s.dismiss(shown[0], "the \"Folder Not Usable\" report")
    status = s.program.wait(15)
    if status is None or status == 0:
        raise Failure("expected the launcher to end with a failure after its report; "
                      f"{'it runs on' if status is None else 'it ended with status 0'}, "
                      f"shown: {s.display.shown_names()}")
    if s.game_starts() or changes(after, everything()):
        raise Failure("expected nothing started, read or written after the report either")


def splash_hands_over_on_a_key(s):
    s.lay_out()
    s.start()
    splash = s.splash()
    s.display.key("shift", "ctrl", "Right", "Down")
    time.sleep(0.5)
    open_still = s.display.is_shown(splash) and not s.display.windows("^" + MAIN_TITLE.replace(".", "\\.") + "$")
    # Past the splash's own time, its closing would tell nothing of the keys.
    if time.monotonic() - s.started_at >= SPLASH_TIMER:
        raise Failure(f"could not tell whether Shift, Ctrl and the arrow keys leave the splash open: the check "
                      f"came more than {SPLASH_TIMER} s after the start, when the splash closes by itself")
    if not open_still:
        raise Failure("expected Shift, Ctrl and the arrow keys to leave the splash open; "
                      f"shown after them: {s.display.shown_names()}")
    s.key_hands_over(splash, "z")
    if len(s.display.windows(pid=s.program.pid)) != 1:
        raise Failure(f"expected the main window alone after the hand-over; shown: {s.display.shown_names()}")
    x, y, width, height = s.display.geometry(s.main)
    centred = ((SCREEN_WIDTH - width) // 2, (SCREEN_HEIGHT - height) // 2)
    if abs(x - centred[0]) > 1 or abs(y - centred[1]) > 1:
        raise Failure(f"expected the main window centred at {centred}; it is at {(x, y)}")


def splash_hands_over_by_itself(s):
    s.lay_out()
    s.start()
    splash = s.splash()
    s.display.wait_until_gone(splash, "the splash without any input", timeout=20)
    waited = time.monotonic() - s.started_at
    if waited < SPLASH_TIMER - 0.5:
        raise Failure(f"expected the splash to stay five seconds without input; it closed after {waited:.1f} s")
    s.main_window()


def options_by_clicks_and_ctrl_l(s):
    s.lay_out()
    s.start()
    s.hand_over()
    s.click("optGType(0)")   # Capture The Flag, which enables the capture limit
    s.click("chkSudden")
    s.type_into("txtCapLimit", "7")
    s.type_into("txtTimelimit", "20")
    s.click_tab(1)           # &Maps
    s.type_into("txtMap", "q2dm1")
    s.display.key("ctrl+l")
    s.expect_arguments("Ctrl+L after Capture The Flag, Sudden Death, capture limit 7, time limit 20, map q2dm1",
                       ["+set", "game", "zorvix", "+set", "timelimit", "20", "+set", "deathmatch", "1",
                        "+set", "ctf", "1", "+set", "capturelimit", "7", "+set", "sudden", "1",
                        "+map", "q2dm1"])
    s.expect_running("after a launch: it stays open")


def teamplay_by_the_launch_button(s):
    s.lay_out()
    s.start()
    s.hand_over()
    s.click("chkTeamplay")    # enables the team count
    s.click("chkDeath")       # disabled by Teamplay: stays checked
    s.click("cboTeams")
    # Its list opens in a window of its own; "3" is the middle one of three.
    popup = wait_until(lambda: [w for w in s.display.windows(pid=s.program.pid) if w != s.main], 10)
    if len(popup) != 1:
        raise Failure(f"expected a click on Maxteams to open its list; shown: {s.display.shown_names()}")
    x, y, width, height = s.display.geometry(popup[0])
    s.display.click(x + width // 2, y + height // 2)
    s.display.wait_until_gone(popup[0], "the list of Maxteams after a pick")
    s.click("cmdLaunch")
    s.expect_arguments("the Launch ZVX button after Teamplay with 3 teams picked",
                       ["+set", "game", "zorvix", "+set", "deathmatch", "1", "+set", "teamplay", "1",
                        "+set", "maxteams", "3"])


def dedicated_server_needs_a_map(s):
    s.lay_out()
    s.start()
    s.hand_over()
    s.click_tab(2)            # &Server Settings
    s.click("chkDedicated")
    s.display.key("ctrl+l")
    box = s.display.wait_for_window("Error Launching Quake 2", "the message that a map is needed")
    s.screenshot("map-needed")
    s.display.focus(box)
    s.display.key("Return")
    s.display.wait_until_gone(box, "the map message after Return")
    time.sleep(1.0)
    if os.path.exists(s.game_record()) or s.game_starts():
        raise Failure("expected a dedicated server without a map to start nothing; quake2.exe was started")
    if not s.display.is_shown(s.main):
        raise Failure("expected the main window to stay after the map message; it is gone")
    s.display.focus(s.main)
    s.click_tab(1)
    s.type_into("txtMap", "base1")
    s.display.key("ctrl+l")
    # The host name reaches the game as it stands, one argument a word.
    s.expect_arguments("Ctrl+L for a dedicated server with the map base1",
                       ["+set", "game", "zorvix", "+set", "deathmatch", "1", "+set", "dedicated", "1",
                        "+hostname", "Zorvix", "Server", "+set", "maxclients", "8", "+set", "dmflags", "0",
                        "+setmaster", *s.opts.master.split(), "+map", "base1"])
    if s.game_starts() != 1:
        raise Failure(f"expected one start of quake2.exe in all; it was started {s.game_starts()} times")


def missing_game_is_reported(s):
    s.lay_out(game=False)
    s.start()
    s.hand_over()
    s.display.key("ctrl+l")
    box = s.display.wait_for_window("Error", "the message that quake2.exe could not be started")
    s.display.focus(box)
    s.display.key("Return")
    s.display.wait_until_gone(box, "the start failure message after Return")
    s.expect_running("after a failed start")


def expect_saved(s, expected):
    if not wait_until(lambda: s.motd_bytes() == expected, 10):
        raise Failure(f"expected Save Changes to leave exactly {expected!r} in motd.txt; it holds {s.motd_bytes()!r}")


def motd_edit_and_save(s):
    s.lay_out()
    s.start()
    s.hand_over()
    s.retype_motd(["Welcome to Zorvix", "No camping, frag well"])
    expect_saved(s, b"Welcome to Zorvix" + CRLF + b"No camping, frag well" + CRLF)


def motd_owner_kept(s):
    """A motd.txt of the game server's own user, saved by root: it stays the
    server's, with its mode, so the server can still read it."""
    if os.geteuid() != 0:
        raise Skip("needs root to give motd.txt another owner")
    s.lay_out()
    owner, group, mode = 4242, 4343, 0o640
    os.chown(s.motd_path(), owner, group)
    os.chmod(s.motd_path(), mode)
    s.start()
    s.hand_over()
    s.retype_motd(["Frag well"])
    expect_saved(s, b"Frag well" + CRLF)
    st = os.stat(s.motd_path())
    kept = (st.st_uid, st.st_gid, stat.S_IMODE(st.st_mode))
    if kept != (owner, group, mode):
        raise Failure(f"expected motd.txt to keep owner {owner}, group {group} and mode {mode:o} after a save; "
                      f"it has owner {kept[0]}, group {kept[1]} and mode {kept[2]:o}")


def motd_save_under_a_size_limit(s):
    """Under a file-size limit below the message, Save fails: the launcher
    runs on, says so, keeps the text, and the file stays as it was."""
    s.lay_out()
    old = s.motd_bytes()
    s.start(under=["prlimit", "--fsize=10", "--"])
    s.hand_over()
    s.retype_motd(["Welcome to Zorvix", "No camping"])
    box = wait_until(lambda: s.display.windows("^MOTD Not Saved$") or not s.program.running(), 15)
    s.expect_running("after Save Changes under a file-size limit")
    if not box:
        raise Failure("expected the \"MOTD Not Saved\" message after Save Changes under a file-size limit of 10 "
                      f"bytes; shown: {s.display.shown_names()}")
    s.screenshot("not-saved")
    s.dismiss(box[0], "the \"MOTD Not Saved\" message")
    time.sleep(0.5)
    s.expect_running("after the \"MOTD Not Saved\" message")
    if s.motd_bytes() != old:
        raise Failure(f"expected motd.txt to stay as it was after a failed save; it holds {s.motd_bytes()!r}")
    if not s.display.is_shown(s.main):
        raise Failure("expected the main window to stay after the message; it is gone")


def exit_asks_and_yes_ends(s):
    s.lay_out()
    s.start()
    s.hand_over()
    s.display.key("ctrl+x")
    question = s.display.wait_for_window("Zorvix Launch", "the exit question")
    s.display.focus(question)
    s.display.key("Escape")   # No
    s.display.wait_until_gone(question, "the exit question after Escape")
    time.sleep(0.5)
    s.expect_running("after No to the exit question")
    if not s.display.is_shown(s.main):
        raise Failure("expected the main window to stay after No; it is gone")
    s.display.focus(s.main)
    s.display.key("ctrl+x")
    question = s.display.wait_for_window("Zorvix Launch", "the exit question, asked again")
    s.display.focus(question)
    s.display.key("Return")   # Yes, the default
    status = s.program.wait(15)
    if status is None:
        raise Failure(f"expected Return (Yes) to end the program; it is still running, "
                      f"shown: {s.display.shown_names()}")
    if status != 0:
        raise Failure(f"expected the program to end with status 0; it ended with {status}\n{s.program.errors()}")


def missing_motd_is_reported_first(s, make=None):
    """With no motd.txt to read, or `make` putting something else in its
    place, the report comes before the main window and Save does nothing."""
    s.lay_out(motd=False)
    if make:
        make(s.motd_path())
    found = describe(s.motd_path())
    s.start()
    splash = s.splash()
    s.display.key("space")
    box = s.display.wait_for_window("ERROR:  No File Found", "the missing message-of-the-day report")
    others = [w for w in s.display.windows(pid=s.program.pid) if w != box]
    if others:
        raise Failure("expected the report to stand alone, before the main window is shown; also shown: "
                      f"{[s.display.window_name(w) for w in others]}")
    if s.display.is_shown(splash):
        raise Failure("expected the splash to be closed when the report comes")
    s.screenshot("no-motd")
    s.display.focus(box)
    s.display.key("Return")
    s.display.wait_until_gone(box, "the report after Return")
    s.main_window()
    # Save is disabled, and shows it: its caption is dimmed, where Restore
    # Defaults, a command button as it is, draws its own in the text colour.
    s.click_tab(5)
    time.sleep(0.3)
    save, restore = s.darkest("cmdSave"), s.darkest("cmdRestore")
    if save < restore + 16384:
        raise Failure("expected Save Changes to be disabled without a readable motd.txt, its caption dimmed; it is "
                      f"drawn as dark as Restore Defaults' (darkest grey {save:.0f} to {restore:.0f} of 65535)")
    # Typing and clicking it writes no file and reports nothing.
    s.click("txtMOTD")
    s.display.type("hello")
    s.click("cmdSave")
    time.sleep(1.0)
    if s.display.windows("^MOTD Not Saved$", pid=s.program.pid):
        raise Failure("expected a click on the disabled Save Changes to do nothing; it tried to save and says "
                      "\"MOTD Not Saved\"")
    if describe(s.motd_path()) != found:
        raise Failure("expected Save Changes to be disabled without a readable motd.txt; it wrote the file, which "
                      f"was {found} and is now {describe(s.motd_path())}")
    s.expect_running("after the report")


def nothing_is_left_in_home(s):
    """A session that uses every window leaves no file in the user's home:
    no settings, no history of the file dialog."""
    home = os.path.join(s.dir, "home")
    os.makedirs(home)
    s.lay_out()
    config = os.path.join(s.quake, "server.cfg")
    open(config, "w").close()
    s.start(env={"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                 "XDG_CACHE_HOME": os.path.join(home, ".cache"), "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                 "XDG_STATE_HOME": os.path.join(home, ".local/state")})
    s.hand_over()
    for round_ in range(2):   # the second Find would read what the first one kept
        s.click_tab(4)        # &INI Settings
        s.click("cmdFindCFG")
        dialog = s.display.wait_for_window("Locate Quake2.exe", "the file dialog of Find")
        s.display.focus(dialog)
        s.display.type(config)
        s.display.key("Return")
        s.display.wait_until_gone(dialog, "the file dialog after a file was chosen")
        s.display.focus(s.main)
    s.display.key("ctrl+l")
    s.launch_record("Ctrl+L")
    s.click_tab(5)            # MOT&D
    s.click("txtMOTD")
    s.display.type("x")
    s.click("cmdSave")
    s.display.key("alt+h", "a")
    about = s.display.wait_for_window("About Zorvix Launch", "the About window")
    s.display.focus(about)
    s.display.key("Return")
    s.display.wait_until_gone(about, "the About window after OK")
    s.display.focus(s.main)
    s.display.key("ctrl+r")   # Restore Defaults: a new main window
    time.sleep(0.5)
    s.main_window()
    s.display.key("ctrl+x")
    question = s.display.wait_for_window("Zorvix Launch", "the exit question")
    s.display.focus(question)
    s.display.key("Return")
    if s.program.wait(15) != 0:
        raise Failure(f"expected the program to end after Yes; shown: {s.display.shown_names()}")
    # The system's font cache is the font library's, not the launcher's.
    written = sorted(os.path.relpath(os.path.join(root, f), home) for root, dirs, files in os.walk(home)
                     for f in files if not os.path.relpath(root, home).startswith(os.path.join(".cache", "fontconfig")))
    if written:
        raise Failure(f"expected the launcher to leave nothing in the user's home; it wrote {written}")


def describe(path):
    try:
        mode = os.lstat(path).st_mode
    except FileNotFoundError:
        return "missing"
    return "a FIFO" if stat.S_ISFIFO(mode) else "a regular file" if stat.S_ISREG(mode) else f"of mode {mode:o}"


def fifo_motd_is_reported_first(s):
    """A FIFO as motd.txt: the launcher does not wait for a writer; it says
    there is no file and shows its window."""
    missing_motd_is_reported_first(s, os.mkfifo)


def keyboard_only_launch(s):
    """No mouse: Ctrl with a letter hands over from the splash, Alt+M makes the
    Maps tab current, Tab reaches the map box and then Launch ZVX, and Enter
    presses the button that has the focus."""
    s.lay_out()
    s.start()
    s.key_hands_over(s.splash(), "ctrl+q")
    s.display.key("alt+m")
    s.display.key("Tab")
    s.display.type("q2dm1")
    s.display.key("Return")   # in a box: launches nothing
    time.sleep(1.0)
    if os.path.exists(s.game_record()):
        raise Failure("expected Enter in the map box to launch nothing; quake2.exe was started")
    s.display.key("Tab", "Tab")  # Restore Defaults, then Launch ZVX
    s.display.key("Return")
    s.expect_arguments("Enter on Launch ZVX, reached with Tab after typing the map q2dm1",
                       ["+set", "game", "zorvix", "+set", "deathmatch", "1", "+map", "q2dm1"])


def paste_stays_on_one_line(s):
    """A map pasted with a tab and a line break in it reaches the game as
    words on one line, not as one argument holding them."""
    s.lay_out()
    s.start()
    s.hand_over()
    clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], env=s.display.env(),
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)
    try:
        clipboard.stdin.write(b"q2dm1\tbase1\r\n")
        clipboard.stdin.close()
        time.sleep(0.5)       # xclip owns the clipboard once it has read its input
        s.click_tab(1)        # &Maps
        s.click("txtMap")
        s.display.key("ctrl+v")
        s.display.key("ctrl+l")
        s.expect_arguments("Ctrl+L after pasting a map with a tab and a line break in it",
                           ["+set", "game", "zorvix", "+set", "deathmatch", "1", "+map", "q2dm1", "base1"])
    finally:
        clipboard.kill()
        clipboard.wait()


def altgr_types_with_access_letters(s):
    """On a German keyboard AltGr, the key X11 calls ISO_Level3_Shift, types
    a character with each tab's access letter: they reach the map box, no tab
    is picked (the box would lose the keys that follow), and the game gets
    them as the map."""
    s.lay_out()
    s.start()
    s.hand_over()
    s.display.keyboard_layout("de")
    time.sleep(0.5)           # the launcher reads the new keyboard's map
    s.click_tab(1)            # &Maps
    s.click("txtMap")
    # G, M, S, O, I and D, the tabs' letters, then Q and E for @ and the euro.
    s.display.key(*("ISO_Level3_Shift+" + letter for letter in "gmsoidqe"))
    s.display.key("ctrl+l")
    s.launch_record("Ctrl+L after AltGr with the tabs' letters in the map box")
    with open(s.game_record(), encoding="utf-8") as f:
        arguments = f.read().splitlines()
    expected = DEFAULT_ARGUMENTS + ["+map", "\u014b\u00b5\u017f\u00f8\u2192\u00f0@\u20ac"]
    if arguments != expected:
        raise Failure(f"AltGr with g, m, s, o, i, d, q and e in the map box, then Ctrl+L: expected quake2.exe to "
                      f"get\n  {expected}\nit got\n  {arguments}")


DEFAULT_ARGUMENTS = ["+set", "game", "zorvix", "+set", "deathmatch", "1"]


def expect_starts(s, what, expected):
    """The game has been started `expected` times in all, and a while later
    still no more often."""
    wait_until(lambda: s.game_starts() >= expected, 15)
    time.sleep(1.5)
    if s.game_starts() != expected:
        raise Failure(f"after {what}, expected {expected} starts of quake2.exe in all; there were {s.game_starts()}")


def one_game_per_press(s):
    """A held key is one press however often the display repeats it: Ctrl+L,
    or Enter or Space on Launch ZVX, held starts one game. Two presses, or a
    double-click on the button, start two."""
    s.lay_out()
    s.start()
    s.hand_over()
    s.display.repeat_held_keys(200, 30)
    # The display does repeat a held key: held in the map box, q types itself
    # again and again.
    s.click_tab(1)            # &Maps
    s.click("txtMap")
    s.display.hold("q", 1.0)
    s.display.key("ctrl+l")
    held_map = s.launch_record("Ctrl+L")[-1]
    if len(held_map) < 10 or set(held_map) != {"q"}:
        raise Failure(f"expected q held for a second to type many q's, as the display repeats it; the map is "
                      f"{held_map!r}")
    expect_starts(s, "one Ctrl+L", 1)
    steps = [
        ("Ctrl+L held for 1.5 s", lambda: s.display.hold("ctrl+l", 1.5), 1),
        ("Ctrl+L pressed twice", lambda: s.display.key("ctrl+l", "ctrl+l"), 2),
        ("a double-click on Launch ZVX", lambda: s.display.double_click(
            *s.places.point(s.origin(), s.places.control("cmdLaunch")), 100), 2),
        # The click left the focus on the button.
        ("Enter held for 1.5 s on Launch ZVX", lambda: s.display.hold("Return", 1.5), 1),
        ("Space held for 1.5 s on Launch ZVX", lambda: s.display.hold("space", 1.5), 1),
    ]
    starts = 1
    for what, act, more in steps:
        act()
        starts += more
        expect_starts(s, what, starts)
        s.expect_arguments(what, [*DEFAULT_ARGUMENTS, "+map", held_map])


def host_named(s, words):
    """Types a Host Name of `words` words on the Server Settings tab; the
    arguments of the dedicated server on q2dm1 then, 20 and the name's."""
    name = [f"w{i}" for i in range(1, words + 1)]
    s.click_tab(2)            # &Server Settings
    s.type_into("txtHostName", " ".join(name))
    return [*DEFAULT_ARGUMENTS, "+set", "dedicated", "1", "+hostname", *name, "+set", "maxclients", "8",
            "+set", "dmflags", "0", "+setmaster", *s.opts.master.split(), "+map", "q2dm1"]


def the_question(s, what):
    """The question before a launch of too many arguments, once it shows;
    given the keyboard."""
    box = s.display.wait_for_window("Too Many Arguments", f"the question after {what}")
    s.display.focus(box)
    return box


def clipboard(s):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=s.display.env(), capture_output=True,
                            timeout=10)
    return result.stdout.decode("utf-8", errors="replace")


def expect_no_start(s, what):
    time.sleep(1.0)
    if s.game_starts():
        raise Failure(f"expected {what} to start nothing; quake2.exe was started")


def fifty_arguments_ask_first(s):
    """A dedicated server whose Host Name of many words makes 50 arguments:
    the launch asks first, in a box a person answers with Y, N, Escape or
    Enter, and only Yes starts the game, with the whole line; a held Ctrl+L or
    Enter asks once and answers nothing. At 49 the game starts at once."""
    s.lay_out()
    s.start()
    s.hand_over()
    s.display.repeat_held_keys(200, 30)
    s.click_tab(1)            # &Maps
    s.type_into("txtMap", "q2dm1")
    s.click_tab(2)
    s.click("chkDedicated")
    fifty = host_named(s, 30)
    shown = os.path.join(s.quake, "quake2.exe") + " " + " ".join(fifty)

    s.display.key("ctrl+l")
    box = the_question(s, "Ctrl+L at 50 arguments")
    s.screenshot("question")
    s.display.key("n")
    s.display.wait_until_gone(box, "the question after N")
    expect_no_start(s, "No")
    # The Output tab is current and shows the line that was built.
    s.display.focus(s.main)
    s.click("lblThing")
    s.display.key("ctrl+a", "ctrl+c")
    if not wait_until(lambda: clipboard(s) == shown, 10):
        raise Failure(f"expected the Output tab to show\n  {shown!r}\nafter No; it holds\n  {clipboard(s)!r}")

    for key in ("Escape", "Return"):
        s.display.focus(s.main)
        s.display.key("ctrl+l")
        box = the_question(s, f"Ctrl+L, before {key}")
        s.display.key(key)
        s.display.wait_until_gone(box, f"the question after {key}")
        expect_no_start(s, f"{key} on the question")

    def held_then_yes(keys, what, starts):
        """The key held asks once, and answers nothing: Y starts the game."""
        s.display.focus(s.main)
        s.display.hold(keys, 1.5)
        box = the_question(s, what)
        s.display.key("y")
        s.display.wait_until_gone(box, "the question after Y")
        s.expect_arguments(f"{what}, then Y", fifty)
        expect_starts(s, f"{what}, then Y", starts)

    held_then_yes("ctrl+l", "Ctrl+L held for 1.5 s", 1)
    # The focus on Launch ZVX, for Enter.
    s.click("cmdLaunch")
    s.display.key("n")
    s.display.wait_until_gone(the_question(s, "a click on Launch ZVX"), "the question after N")
    os.remove(s.game_record())
    held_then_yes("Return", "Enter held for 1.5 s on Launch ZVX", 2)

    os.remove(s.game_record())
    s.display.focus(s.main)
    forty_nine = host_named(s, 29)
    s.display.key("ctrl+l")
    s.expect_arguments("Ctrl+L at 49 arguments", forty_nine)
    if s.display.windows("^Too Many Arguments$"):
        raise Failure("expected no question at 49 arguments; it was asked")
    expect_starts(s, "Ctrl+L at 49 arguments", 3)


def double_click_on_the_splash(s):
    """A click on the splash hands over and does nothing else: the second
    click of a double-click lands on the main window that has just opened
    under the pointer, over an option, and changes nothing. A click of the
    person's own after that changes the option."""
    s.lay_out()
    # Where the main window opens, and so which option lies under which
    # point of the splash: from a run handed over by a key.
    s.start()
    splash = s.splash()
    splash_place = s.display.geometry(splash)
    s.display.key("space")
    s.display.wait_until_gone(splash, "the splash after a key press")
    s.main_window()
    main_place = s.display.geometry(s.main)
    origin = s.origin()
    s.finish()
    # Inside the double-click interval of Qt on X (400 ms from press to
    # press), each over an option, with what a click on it adds to the
    # command line.
    rows = [(150, "chkFreeze", ["+set", "freeze", "1"]),
            (225, "optGType(1)", ["+set", "vorgul", "3", "+set", "minplayers", "10"]),
            (300, "chkRealism", ["+set", "realism", "0"])]
    for interval, name, clicked in rows:
        x, y = s.places.point(origin, s.places.control(name), "box")
        left, top, width, height = splash_place
        if not (left <= x < left + width and top <= y < top + height):
            raise Failure(f"{name} stands at {(x, y)} on the main window, outside the splash at {splash_place}; "
                          "the double-click cannot land on both")
        for record in (s.game_record(), os.path.join(s.dir, "game-starts.txt")):
            if os.path.exists(record):
                os.remove(record)
        s.start()
        s.splash()
        s.display.double_click(x, y, interval)
        s.main_window()
        if s.display.geometry(s.main) != main_place:
            raise Failure(f"expected the main window at {main_place}, where it opened before; it is at "
                          f"{s.display.geometry(s.main)}")
        s.display.key("ctrl+l")
        s.expect_arguments(f"Ctrl+L after a double-click on the splash over {name}, {interval} ms between the "
                           "clicks", DEFAULT_ARGUMENTS)
        os.remove(s.game_record())
        s.click_tab(0)        # &Game Settings, left for the Output tab by the launch
        s.click(name)
        s.display.key("ctrl+l")
        s.expect_arguments(f"Ctrl+L after a click of its own on {name}, after the double-click",
                           [*DEFAULT_ARGUMENTS, *clicked])
        s.finish()


def expect_frame_centred(s, window, what):
    """The window's frame, title bar included, stands in the middle of the
    screen, to within a pixel."""
    def place():
        left, top, width, height = s.display.frame_geometry(window)
        centred = ((SCREEN_WIDTH - width) / 2, (SCREEN_HEIGHT - height) / 2)
        return (left, top, width, height), centred, abs(left - centred[0]) <= 1 and abs(top - centred[1]) <= 1
    wait_until(lambda: place()[2], 10)
    frame, centred, ok = place()
    inner = s.display.geometry(window)
    if frame[3] <= inner[3]:
        raise Failure(f"expected openbox to put a frame with a title bar around {what}; the window is {inner}, "
                      f"its frame {frame}")
    if not ok:
        raise Failure(f"expected the frame of {what} centred on the screen, its top-left corner at {centred}; the "
                      f"frame is at {frame[:2]}, {frame[2]} x {frame[3]} (the window inside it at {inner[:2]})")


def frames_centred_under_a_window_manager(s):
    """Under a window manager, the main window and the About window stand in
    the middle of the screen with their frames, as Windows centres a window;
    so does the main window that Restore Defaults opens again."""
    s.lay_out()
    s.start(window_manager=True)
    first = s.hand_over()
    expect_frame_centred(s, first, "the main window")
    s.display.key("alt+h", "a")
    about = s.display.wait_for_window("About Zorvix Launch", "the About window")
    expect_frame_centred(s, about, "the About window")
    s.dismiss(about, "the About window")
    s.display.focus(first)
    s.display.key("ctrl+r")
    s.display.wait_until_gone(first, "the main window that Restore Defaults replaces")
    expect_frame_centred(s, s.main_window(), "the main window after Restore Defaults")


SCENARIOS = {
    "install": install_puts_only_the_launcher,
    "folder-not-utf8": folder_not_utf8_is_refused,
    "splash-key": splash_hands_over_on_a_key,
    "splash-timer": splash_hands_over_by_itself,
    "launch-options": options_by_clicks_and_ctrl_l,
    "launch-button": teamplay_by_the_launch_button,
    "dedicated-map": dedicated_server_needs_a_map,
    "game-missing": missing_game_is_reported,
    "motd-save": motd_edit_and_save,
    "exit": exit_asks_and_yes_ends,
    "motd-missing": missing_motd_is_reported_first,
    "motd-fifo": fifo_motd_is_reported_first,
    "motd-size-limit": motd_save_under_a_size_limit,
    "motd-owner": motd_owner_kept,
    "home-untouched": nothing_is_left_in_home,
    "keyboard-launch": keyboard_only_launch,
    "paste-one-line": paste_stays_on_one_line,
    "altgr-types": altgr_types_with_access_letters,
    "one-game-per-press": one_game_per_press,
    "argument-limit": fifty_arguments_ask_first,
    "splash-double-click": double_click_on_the_splash,
    "centred-frames": frames_centred_under_a_window_manager,
}

SKIPPED = 77  # the test's SKIP_RETURN_CODE


class Skip(Exception):
    """The scenario cannot run here, and why."""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))
    for name in ("build", "places", "standin", "demo-motd", "master", "work"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--cmake", default="cmake")
    opts = parser.parse_args()
    for name in ("build", "places", "standin", "demo_motd", "work"):
        setattr(opts, name, os.path.abspath(getattr(opts, name)))

    # Every wait has its own bound; this one bounds the whole scenario, and
    # ends it like a failure, cleaning up, before the test runner's timeout
    # would kill this script and leave the programs it started behind.
    def overrun(signum, frame):
        raise Failure(f"the scenario did not finish within {SCENARIO_LIMIT} s"
                      if signum == signal.SIGALRM else "the scenario was stopped")
    signal.signal(signal.SIGALRM, overrun)
    signal.signal(signal.SIGTERM, overrun)
    signal.alarm(SCENARIO_LIMIT)

    s = Scenario(opts.scenario, opts)
    try:
        SCENARIOS[opts.scenario](s)
    except Skip as why:
        print(f"skipped {opts.scenario}: {why}")
        return SKIPPED
    except Exception as failure:
        report_failure(opts.scenario, failure, s)
        return 1
    finally:
        signal.alarm(0)
        s.finish()
    print(f"passed {opts.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
