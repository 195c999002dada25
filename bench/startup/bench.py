#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Start-up benchmark: the installed launcher in a demo Quake II folder
against an empty Qt window, in one private Xvfb display, alternating run by
run. The same window with one line of text is measured too: it shows what
the first text on the screen costs any program. Every time comes from zorvix-bench-probe, which reads X events.

    bench.py --build DIR --probe FILE --empty FILE --standin FILE
             --demo-motd FILE [--rounds N] [--work DIR] [--baseline DIR]
             [--windows]

Prints the median of each figure and how it stands against its target. With
--baseline, the launcher of another build (an earlier commit, say) runs in
the same rounds, so a change can be measured against what it replaces.

With --windows the builds, the empty window and the stand-in are the
cross-built Windows ones, run under Wine in a prefix of the work folder:
the launcher installed into a Quake II folder on its C: drive, the empty
window beside the same DLLs there. Wine's server and desktop are started
before the first run and kept, so that the figures are the programs' and
not Wine's start."""

import argparse
import contextlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
# Run from the source tree: leave no compiled cache beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from xdriver import Display  # noqa: E402

MAIN_TITLE = "Zorvix Launch v0.1a"

# (figure of the launcher, figure of the empty window, highest ratio)
TARGETS = [
    ("exec to splash shown", "first_map_ms", "first_map_ms", 1.25),
    ("key on splash to main window shown", "key_to_main_ms", "first_map_ms", 0.75),
    ("peak memory", "peak_kib", "peak_kib", 1.2),
]
# Under Wine the splash and the memory are to stay as they were before the
# window system's check moved out of the hand-over (0.73 x and 1.17 x here,
# with room for the runs' spread); the hand-over is to take a tenth of an
# empty window's start.
WINDOWS_TARGETS = [
    ("exec to splash shown", "first_map_ms", "first_map_ms", 0.80),
    ("key on splash to main window shown", "key_to_main_ms", "first_map_ms", 0.10),
    ("peak memory", "peak_kib", "peak_kib", 1.20),
]


def probe(opts, env, args):
    result = subprocess.run([opts.probe, *args], env=env, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"the probe failed on {args[-1]}: {result.stderr.strip()}")
    figures = {}
    for line in result.stdout.splitlines():
        key, sep, value = line.partition("=")
        if sep:
            try:
                figures[key] = float(value)
            except ValueError:
                figures[key] = value
    return figures


def stage(opts, folder, build):
    """A Quake II folder as a player has it: the installed launcher, the
    game (the stand-in) and a message of the day."""
    subprocess.run([opts.cmake, "--install", build, "--prefix", folder], check=True,
                   stdout=subprocess.DEVNULL)
    shutil.copy(opts.standin, os.path.join(folder, "quake2.exe"))
    os.makedirs(os.path.join(folder, "zorvix"), exist_ok=True)
    shutil.copy(opts.demo_motd, os.path.join(folder, "zorvix", "motd.txt"))
    return os.path.join(folder, "zorvix-launch")


class Wine:
    """A Wine prefix of the benchmark's own, the command that starts a
    program in it, and the Windows paths of its C: drive."""

    def __init__(self, work):
        self.prefix = os.path.join(work, "wine")
        self.env = {"WINEPREFIX": self.prefix, "WINEDEBUG": "-all",
                    # No offer to install Mono or Gecko, which would wait for a click.
                    "WINEDLLOVERRIDES": "mscoree,mshtml=",
                    # Only the DLLs beside each program, as on a player's machine.
                    "WINEPATH": ""}
        # Address space randomisation now and then puts something where Wine
        # maps Windows' shared user data, and the program ends at once.
        self.start_program = [shutil.which("setarch") or sys.exit("setarch (util-linux) is needed"),
                              os.uname().machine, "--addr-no-randomize",
                              shutil.which("wine") or sys.exit("Wine is needed (scripts/bench-startup installs it)")]

    def unix_path(self, path):
        r"""Where a path on the C: drive lies (C:\Games -> .../drive_c/Games)."""
        return os.path.join(self.prefix, "drive_c", *path[3:].split("\\"))

    def run(self, display, *argv):
        # Into a file: the server stays, and would hold a pipe open.
        with open(os.path.join(os.path.dirname(self.prefix), "wine.log"), "ab") as log:
            if subprocess.run(argv, env=display.env(self.env), stdin=subprocess.DEVNULL, stdout=log,
                              stderr=log, timeout=300).returncode != 0:
                sys.exit(f"{' '.join(argv)} failed; see {log.name}")

    @contextlib.contextmanager
    def started(self, display):
        """Wine's server, services and desktop running until the end."""
        os.makedirs(self.prefix, exist_ok=True)
        self.run(display, "wineserver", "--persistent")
        try:
            # Boots a new prefix, and starts the services and the desktop of
            # one that is booted.
            self.run(display, "wineboot")
            # No window manager runs in the display, so Wine manages its
            # windows itself, as Windows does; waiting for one, it would take
            # seconds to hide the splash.
            self.run(display, "wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed",
                     "/d", "N", "/f")
            yield
        finally:
            subprocess.run(["wineserver", "-k"], env=display.env(self.env), capture_output=True, timeout=60)


# A person presses the key once the splash has been in view for a while, half
# a second here: a quarter is about the quickest anyone answers what they
# see. The key the moment the splash shows is timed too, for comparison.
KEY_AFTER_MS = 500


def hand_overs(programs, name, program, starts, launch_as=()):
    """The launcher's runs: the key after a person's while, and at once."""
    for key, after in ((name, KEY_AFTER_MS), (name + " at once", 0)):
        programs[key] = ["--hand-over", MAIN_TITLE, "--key-after", str(after), "--launch", starts, *launch_as,
                         "--", *program]


def linux_programs(opts, work, starts):
    """The probe's arguments for each program measured, by its name."""
    programs = {}
    hand_overs(programs, "launcher", [stage(opts, os.path.join(work, "quake2"), opts.build)], starts)
    programs["empty"] = ["--", opts.empty]
    programs["text"] = ["--", opts.empty, "--text"]
    if opts.baseline:
        hand_overs(programs, "baseline", [stage(opts, os.path.join(work, "quake2-baseline"), opts.baseline)],
                   starts)
    return programs


def windows_programs(opts, wine, starts):
    """The same for the Windows builds: each launcher in a Quake II folder
    on the prefix's C: drive, the floors beside the first one's DLLs and
    plugins."""
    quake = "C:\\Games\\Quake 2"
    launch_as = ("--launch-as", "Z:" + starts.replace("/", "\\"))

    def launcher(folder, build):
        stage(opts, wine.unix_path(folder), build)
        return [*wine.start_program, folder + "\\zorvix-launch.exe"]
    programs = {}
    hand_overs(programs, "launcher", launcher(quake, opts.build), starts, launch_as)
    empty = quake + "\\" + os.path.basename(opts.empty)
    shutil.copy(opts.empty, wine.unix_path(empty))
    programs["empty"] = ["--", *wine.start_program, empty]
    programs["text"] = ["--", *wine.start_program, empty, "--text"]
    if opts.baseline:
        hand_overs(programs, "baseline", launcher(quake + " baseline", opts.baseline), starts, launch_as)
    return programs


def main():
    parser = argparse.ArgumentParser()
    for name in ("build", "probe", "empty", "standin", "demo-motd"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--work")
    parser.add_argument("--baseline")
    parser.add_argument("--windows", action="store_true")
    opts = parser.parse_args()

    work = os.path.abspath(opts.work or tempfile.mkdtemp(prefix="zorvix-bench-"))
    os.makedirs(work, exist_ok=True)
    starts = os.path.join(work, "game-starts.txt")

    wine = Wine(work) if opts.windows else None
    with Display(work) as display, (wine.started(display) if wine else contextlib.nullcontext()):
        programs = windows_programs(opts, wine, starts) if wine else linux_programs(opts, work, starts)
        env = display.env(wine.env if wine else None)
        runs = {name: [] for name in programs}
        # One of each first, not counted: the caches of fonts and libraries
        # are then as warm for every counted run.
        for args in programs.values():
            probe(opts, env, args)
        # Each round in another order, so that no program always follows the
        # same one.
        names = list(programs)
        for round_ in range(opts.rounds):
            shift = round_ % len(names)
            order = names[shift:] + names[:shift]
            if round_ % 2:
                order.reverse()
            for name in order:
                runs[name].append(probe(opts, env, programs[name]))

    def median(name, key):
        return statistics.median(r[key] for r in runs[name])

    print(f"Start-up{' under Wine' if opts.windows else ''}, median of {opts.rounds} runs each, alternating "
          "(times in ms, memory in KiB)")
    print(f"  empty window: exec to shown {median('empty', 'first_map_ms'):8.1f}   "
          f"peak memory {median('empty', 'peak_kib'):8.0f}")
    print(f"  one line of text: exec to shown {median('text', 'first_map_ms'):4.1f}   "
          f"peak memory {median('text', 'peak_kib'):8.0f}")
    for name in ("launcher", "baseline") if opts.baseline else ("launcher",):
        print(f"  {name + ':':13s} exec to splash {median(name, 'first_map_ms'):7.1f}   "
              f"key to main window {median(name, 'key_to_main_ms'):7.1f}   "
              f"peak memory {median(name, 'peak_kib'):8.0f}"
              + (f"   ({opts.baseline})" if name == "baseline" else ""))
        at_once = median(name + " at once", "key_to_main_ms")
        print(f"  {'':13s} key as the splash shows, to main window {at_once:7.1f}")
        print(f"  {'':13s} launch: Ctrl+L to the game's start {median(name, 'launch_ms'):7.1f}")
    print("Against the empty window:")
    missed = 0
    for label, ours, theirs, highest in WINDOWS_TARGETS if wine else TARGETS:
        ratio = median("launcher", ours) / median("empty", theirs)
        verdict = "meets" if ratio <= highest else "MISSES"
        missed += ratio > highest
        print(f"  {label:36s} {ratio:5.2f} x   target <= {highest:.2f} x   {verdict}")
    print("Against the window with one line of text, for comparison (no targets):")
    for label, ours, theirs, _ in WINDOWS_TARGETS if wine else TARGETS:
        print(f"  {label:36s} {median('launcher', ours) / median('text', theirs):5.2f} x")
    print(f"Raw figures: {work}")
    with open(os.path.join(work, "runs.txt"), "w") as f:
        for name, results in runs.items():
            for r in results:
                f.write(f"{name} {r}\n")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
