#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
r"""The harness of the end-to-end scenarios under Wine, which the package's
scenarios (windows_scenarios.py), the installer's (installer.py) and
scripts/lib/screenshots.py share. A scenario unpacks the zip that ships into
a Quake II folder whose path holds a blank, C:\Games\Quake 2, on the C:
drive of a Wine prefix of its own, puts the Windows stand-in game there as
quake2.exe, starts `wine zorvix-launch.exe` in a private X display and
drives it as the Linux scenarios drive theirs, with key presses and clicks
at the controls' places. What Windows handed the game is read from the
stand-in's records.

The setup makes, once, what the scenarios share: the zip, made by CPack from
the build as scripts/windows/package makes it, a booted Wine prefix that each
scenario copies, and what two Windows helpers print (the controls' places,
and the system's words for a missing file). The build writes the options of
the setup and of the package's scenarios into one file (OPTIONS_FILE), which
build_options reads.

Each scenario has its own Wine server and X display, so none takes another's
keyboard. It ends every process it started; on a failure it prints what was
expected and what happened, and keeps a screenshot in its work folder."""

import argparse
import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
from xdriver import Display, Failure, Places, Program, report_failure, wait_until  # noqa: E402

# Every Wine program the harness starts runs without address space
# randomisation, as tests/wine/run runs the unit tests: now and then it puts
# something where Wine must map Windows' shared user data, and wineboot or a
# program ends before it starts. The flag is inherited by every child.
_ADDR_NO_RANDOMIZE = 0x0040000
_libc = ctypes.CDLL(None, use_errno=True)
_libc.personality(_libc.personality(0xFFFFFFFF) | _ADDR_NO_RANDOMIZE)

GAMES = "C:\\Games"
QUAKE = GAMES + "\\Quake 2"
GAME_PATH = QUAKE + "\\quake2.exe"
# Windows finds the program's name in a raw line by its quotes, which the path
# needs for its blank; the rest is the shown line, byte for byte.
RAW_PROGRAM = '"' + GAME_PATH + '"'
LAUNCHER = "zorvix-launch.exe"
STARTS = GAMES + "\\game-starts.txt"
SCENARIO_LIMIT = 240      # seconds; the test's own timeout is longer
SETUP = "windows-setup"   # the setup's folder under --work
# The errors whose system's words the scenarios expect, by their codes.
SYSTEM_ERRORS = {"fileNotFound": "2", "badExeFormat": "193"}


def wine_env(prefix, extra=None):
    env = {"WINEPREFIX": prefix, "WINEDEBUG": "-all",
           # No offer to install Mono or Gecko, which would wait for a click.
           "WINEDLLOVERRIDES": "mscoree,mshtml=",
           # Only the package's own DLLs, as on a player's machine.
           "WINEPATH": ""}
    env.update(extra or {})
    return env


def run(argv, what, env=None, timeout=120, log=None):
    """Runs a command; returns its output, or with a log file, writes it
    there: a command that leaves a server behind would keep a pipe open."""
    if log:
        with open(log, "ab") as out:
            result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=out,
                                    timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"{what} failed with status {result.returncode}; see {log}")
        return None
    result = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    if result.returncode != 0:
        raise Failure(f"{what} failed with status {result.returncode}:\n"
                      f"{result.stdout.decode(errors='replace')}{result.stderr.decode(errors='replace')}")
    return result.stdout


def stop_wine(env):
    """Ends every process of the prefix and its server."""
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=30)
    subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=30)


def copy_prefix(template, prefix):
    """A copy of the booted prefix. Wine's own DLLs in system32, most of its
    size, are linked instead: nothing writes to them once it is booted."""
    shared = os.path.join(template, "drive_c", "windows", "system32") + os.sep

    def link_or_copy(source, target):
        if source.startswith(shared):
            os.link(source, target)
        else:
            shutil.copy2(source, target)
    shutil.copytree(template, prefix, symlinks=True, copy_function=link_or_copy)


# -- the setup -------------------------------------------------------------------

def windows_10(env, log):
    """Makes the prefix say Windows 10, which the launcher needs and its
    manifest names, as a new one says Windows 7; fails if it does not."""
    run(["wine", "winecfg", "-v", "win10"], "winecfg -v win10", env, log=log)
    out = run(["wine", "reg", "query", r"HKLM\Software\Microsoft\Windows NT\CurrentVersion", "/v",
               "CurrentBuild"], "reg query CurrentBuild", env).decode(errors="replace")
    build = re.search(r"CurrentBuild\s+REG_SZ\s+(\d+)", out)
    if not build or int(build.group(1)) < 10240:
        raise Failure(f"expected the Wine prefix to say Windows 10 (build 10240 or later); it says\n{out}")


def setup(opts):
    here = os.path.join(opts.work, SETUP)
    shutil.rmtree(here, ignore_errors=True)
    os.makedirs(here)
    package = os.path.join(here, "package")
    run([opts.cpack, "--config", os.path.join(opts.build, "CPackConfig.cmake"), "-B", package], "CPack",
        timeout=300)
    made = [f for f in os.listdir(package) if f.endswith(".zip")]
    if len(made) != 1:
        raise Failure(f"expected CPack to make one zip; it made {made}")

    template = os.path.join(here, "wine")
    with Display(here) as display:
        env = display.env(wine_env(template))
        try:
            run(["wineboot", "--init"], "wineboot --init", env, timeout=300, log=os.path.join(here, "wine.log"))
            windows_10(env, os.path.join(here, "wine.log"))
            helpers = dict(env, WINEPATH="Z:" + opts.qt_bin.replace("/", "\\"))
            places = run(["wine", opts.places], "the places helper", helpers).decode()
            Places(places)  # fails here, not in every scenario, if it is not what they read
            with open(os.path.join(here, "places.json"), "w") as f:
                f.write(places)
            reasons = run(["wine", opts.system_errors, *SYSTEM_ERRORS.values()], "the system errors' helper",
                          helpers).decode("utf-8").split("\0")[:-1]
            if len(reasons) != len(SYSTEM_ERRORS):
                raise Failure(f"expected the system's words for {len(SYSTEM_ERRORS)} errors; got {reasons}")
            with open(os.path.join(here, "system.json"), "w") as f:
                json.dump({name: text.strip() for name, text in zip(SYSTEM_ERRORS, reasons)}, f)
        finally:
            stop_wine(env)
    print(f"made {made[0]}, a Wine prefix to copy, the places and the system's words for its errors")


# -- a scenario ------------------------------------------------------------------

class WineScenario(e2e.Scenario):
    """One run of the unpacked package in a Quake II folder of a prefix of
    its own."""

    def __init__(self, name, opts):
        self.shared = os.path.join(opts.work, SETUP)
        super().__init__(name, opts)
        self.prefix = os.path.join(self.dir, "wine")
        self.quake = self.unix_path(QUAKE)
        self.env = wine_env(self.prefix, {"ZORVIX_STANDIN_STARTS": STARTS})
        with open(os.path.join(self.shared, "system.json")) as f:
            self.system = json.load(f)

    def read_places(self):
        with open(os.path.join(self.shared, "places.json")) as f:
            return Places(f.read())

    def unix_path(self, path):
        r"""Where a path on the prefix's C: drive lies (C:\Games -> .../drive_c/Games)."""
        assert path.startswith("C:\\")
        return os.path.join(self.prefix, "drive_c", *path[3:].split("\\"))

    def package(self):
        return os.path.join(self.shared, "package", self.opts.package)

    def lay_out(self, motd=True, game=True):
        """The zip unpacked into the Quake II folder, as a player does, with
        the stand-in as quake2.exe and the sample message of the day."""
        copy_prefix(os.path.join(self.shared, "wine"), self.prefix)
        os.makedirs(self.quake)
        with zipfile.ZipFile(self.package()) as z:
            z.extractall(self.quake)
        if game:
            shutil.copy(self.opts.standin, self.unix_path(GAME_PATH))
        os.makedirs(os.path.join(self.quake, "zorvix"))
        if motd:
            shutil.copy(self.opts.demo_motd, self.motd_path())

    def game_starts(self):
        try:
            with open(self.unix_path(STARTS)) as f:
                return len(f.read().split())
        except FileNotFoundError:
            return 0

    def start(self, under=(), env=None):
        assert not under, "a Windows program is started through wine alone"
        self.display = Display(self.dir).__enter__()
        env = self.display.env({**self.env, **(env or {})})
        # The prefix's server and services first, for good: a program that
        # had to start them could hang, and they would go again whenever no
        # program of the prefix ran.
        log = os.path.join(self.dir, "wine.log")
        run(["wineserver", "--persistent"], "wineserver --persistent", env, log=log)
        run(["wineboot"], "wineboot", env, log=log)
        # Started from another folder: the launcher must find its files beside
        # itself and start the game in the game's folder, not in this one.
        elsewhere = os.path.join(self.dir, "elsewhere")
        os.makedirs(elsewhere, exist_ok=True)
        self.display.x("mousemove", 0, 0)
        self.started_at = time.monotonic()
        self.program = Program(self.display, ["wine", QUAKE + "\\" + LAUNCHER], elsewhere, self.dir, env=env)

    def finish(self):
        if self.program:
            self.program.stop()
        if os.path.isdir(self.prefix):
            stop_wine({**os.environ, **self.env})
        if self.display:
            self.display.__exit__(None, None, None)

    # -- what the game and the person are shown ----------------------------------

    def start_record(self):
        return os.path.join(self.quake, "quake2-start.txt")

    def forget_last_start(self):
        for path in (self.game_record(), self.start_record()):
            if os.path.exists(path):
                os.remove(path)

    def expect_start(self, what, tail):
        """The stand-in got the raw line RAW_PROGRAM + tail, was asked to show
        maximized, and started in its own folder."""
        self.launch_record(what)  # written after the start record: both are there
        with open(self.start_record(), encoding="utf-8") as f:
            record = dict(line.partition(": ")[::2] for line in f.read().splitlines())
        expected = {"line": RAW_PROGRAM + tail, "folder": QUAKE, "maximized": "yes"}
        if record != expected:
            raise Failure(f"{what}: expected quake2.exe to be started with\n  {expected}\nit was started with\n"
                          f"  {record}")

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.display.env(),
                                capture_output=True, timeout=10)
        return result.stdout.decode("utf-8", errors="replace").replace("\r\n", "\n")

    def message(self, box, title):
        """The title, text and buttons of a message box, as Ctrl+C on it puts
        them on the clipboard on Windows: each part between lines of dashes."""
        def copied():
            parts = re.split(r"(?m)^-+\n", self.clipboard())
            return parts[1:4] if len(parts) >= 5 and parts[1] == title + "\n" else None
        self.display.focus(box)
        self.display.key("ctrl+c")
        parts = wait_until(copied, 10)
        if not parts:
            raise Failure(f"expected Ctrl+C on the message box {title!r} to copy its text; the clipboard holds "
                          f"{self.clipboard()!r}")
        return parts[0][:-1], parts[1][:-1], parts[2].split()

    def expect_message(self, what, title, text):
        box = self.display.wait_for_window(title, what)
        shown = self.message(box, title)
        if shown != (title, text, ["OK"]):
            raise Failure(f"expected {what} to say\n  {text!r}\ntitled {title!r} with the button OK; it says\n"
                          f"  {shown[1]!r}\ntitled {shown[0]!r} with the buttons {shown[2]}")
        self.dismiss(box, what)

    def restore_defaults(self):
        """Ctrl+R: the main window goes, and a new one comes with every
        default."""
        old = self.main
        self.display.focus(old)
        self.display.key("ctrl+r")
        self.display.wait_until_gone(old, "the main window after Ctrl+R (Restore Defaults)")
        self.main_window()

    def loaded_files(self):
        """The launcher's own files that its process maps: the programs and
        DLLs it loaded."""
        files = set()
        with open(f"/proc/{self.program.pid}/maps") as maps:
            for line in maps:
                fields = line.rstrip("\n").split(None, 5)
                if len(fields) == 6 and re.search(r"\.(dll|exe)$", fields[5], re.IGNORECASE):
                    files.add(fields[5])
        return files


# -- the command line ------------------------------------------------------------

def run_scenarios(scenarios, make_scenario, setup, setup_name, options, paths):
    """The command line of the Windows scenarios' scripts: --setup runs
    setup(opts), --scenario NAME runs that scenario on make_scenario(NAME,
    opts); each --option of `options` takes a value, and those of `paths`
    are made absolute; --options FILE gives the values a build wrote (see
    read_options). Returns the exit status."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--work", required=True)
    parser.add_argument("--setup", action="store_true")
    parser.add_argument("--scenario", choices=sorted(scenarios))
    # The build's file of options, which those on the command line override.
    parser.add_argument("--options")
    for name in options:
        parser.add_argument("--" + name)
    opts = parser.parse_args()
    if opts.options:
        for name, value in read_options(opts.options).items():
            if name in options and getattr(opts, name.replace("-", "_")) is None:
                setattr(opts, name.replace("-", "_"), value)
    for name in ("work", *paths):
        name = name.replace("-", "_")
        if getattr(opts, name):
            setattr(opts, name, os.path.abspath(getattr(opts, name)))

    def overrun(signum, frame):
        raise Failure(f"did not finish within {SCENARIO_LIMIT} s" if signum == signal.SIGALRM else "stopped")
    signal.signal(signal.SIGALRM, overrun)
    signal.signal(signal.SIGTERM, overrun)
    signal.alarm(SCENARIO_LIMIT)

    if opts.setup:
        try:
            setup(opts)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED {setup_name}: {failure}")
            return 1
        finally:
            signal.alarm(0)
        return 0

    s = None
    try:
        s = make_scenario(opts.scenario, opts)
        scenarios[opts.scenario](s)
    except Exception as failure:
        report_failure(opts.scenario, failure, s)
        return 1
    finally:
        signal.alarm(0)
        if s:
            s.finish()
    print(f"passed {opts.scenario}")
    return 0


# The options of the setup and of the package's scenarios, each with a value,
# and those of them that are paths. The build writes their values into
# OPTIONS_FILE of its tests/e2e folder (tests/e2e/CMakeLists.txt).
OPTIONS = ("build", "cpack", "places", "system-errors", "qt-bin", "package", "standin", "demo-motd", "master",
           "objdump", "style-plugin", "examples")
PATHS = ("build", "places", "system-errors", "qt-bin", "standin", "demo-motd", "examples")
OPTIONS_FILE = "wine-options.json"


def read_options(path):
    """The options' values that the build wrote to `path`, by their names
    on the command line."""
    with open(path, encoding="utf-8") as f:
        values = json.load(f)
    unknown = sorted(set(values) - set(OPTIONS))
    if unknown:
        raise Failure(f"{path} names options the scenarios do not take: {unknown}")
    return values


def build_options(build):
    """The options that a Windows build folder's scenarios run with, as
    run_scenarios parses them, for a run of the harness outside CTest."""
    path = os.path.join(build, "tests", "e2e", OPTIONS_FILE)
    if not os.path.isfile(path):
        raise Failure(f"{build} has no {os.path.join('tests', 'e2e', OPTIONS_FILE)}: give a Windows build folder")
    values = read_options(path)
    return argparse.Namespace(work=None, setup=False, scenario=None,
                              **{name.replace("-", "_"): values.get(name) for name in OPTIONS})
