#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Start-up benchmark: the installed launcher in a demo Quake II folder
against an empty Qt window, in one private Xvfb display, alternating run by
run. The same window with one line of text is measured too: it shows what
the first text on the screen costs any program. Every time comes from zorvix-bench-probe, which reads X events.

    bench.py --build DIR --probe FILE --empty FILE --standin FILE
             --demo-motd FILE [--rounds N] [--work DIR] [--baseline DIR]

Prints the median of each figure and how it stands against its target. With
--baseline, the launcher of another build (an earlier commit, say) runs in
the same rounds, so a change can be measured against what it replaces."""

import argparse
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


def probe(opts, display, args):
    result = subprocess.run([opts.probe, *args], env=display.env(), capture_output=True, text=True, timeout=120)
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


def main():
    parser = argparse.ArgumentParser()
    for name in ("build", "probe", "empty", "standin", "demo-motd"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--work")
    parser.add_argument("--baseline")
    opts = parser.parse_args()

    work = opts.work or tempfile.mkdtemp(prefix="zorvix-bench-")
    os.makedirs(work, exist_ok=True)
    starts = os.path.join(work, "game-starts.txt")

    def launcher(folder, build):
        return ["--hand-over", MAIN_TITLE, "--launch", starts, "--", stage(opts, os.path.join(work, folder), build)]
    programs = {
        "launcher": launcher("quake2", opts.build),
        "empty": ["--", opts.empty],
        "text": ["--", opts.empty, "--text"],
    }
    if opts.baseline:
        programs["baseline"] = launcher("quake2-baseline", opts.baseline)
    runs = {name: [] for name in programs}

    with Display(work) as display:
        # One of each first, not counted: the caches of fonts and libraries
        # are then as warm for every counted run.
        for args in programs.values():
            probe(opts, display, args)
        # Each round in another order, so that no program always follows the
        # same one.
        names = list(programs)
        for round_ in range(opts.rounds):
            shift = round_ % len(names)
            order = names[shift:] + names[:shift]
            if round_ % 2:
                order.reverse()
            for name in order:
                runs[name].append(probe(opts, display, programs[name]))

    def median(name, key):
        return statistics.median(r[key] for r in runs[name])

    print(f"Start-up, median of {opts.rounds} runs each, alternating (times in ms, memory in KiB)")
    print(f"  empty window: exec to shown {median('empty', 'first_map_ms'):8.1f}   "
          f"peak memory {median('empty', 'peak_kib'):8.0f}")
    print(f"  one line of text: exec to shown {median('text', 'first_map_ms'):4.1f}   "
          f"peak memory {median('text', 'peak_kib'):8.0f}")
    print(f"  launcher:     exec to splash {median('launcher', 'first_map_ms'):7.1f}   "
          f"key to main window {median('launcher', 'key_to_main_ms'):7.1f}   "
          f"peak memory {median('launcher', 'peak_kib'):8.0f}")
    print(f"  launch: Ctrl+L to the game's start {median('launcher', 'launch_ms'):7.1f}")
    if opts.baseline:
        print(f"  baseline:     exec to splash {median('baseline', 'first_map_ms'):7.1f}   "
              f"key to main window {median('baseline', 'key_to_main_ms'):7.1f}   "
              f"peak memory {median('baseline', 'peak_kib'):8.0f}   ({opts.baseline})")
        print(f"  baseline launch: Ctrl+L to the game's start {median('baseline', 'launch_ms'):7.1f}")
    print("Against the empty window:")
    missed = 0
    for label, ours, theirs, highest in TARGETS:
        ratio = median("launcher", ours) / median("empty", theirs)
        verdict = "meets" if ratio <= highest else "MISSES"
        missed += ratio > highest
        print(f"  {label:36s} {ratio:5.2f} x   target <= {highest:.2f} x   {verdict}")
    print("Against the window with one line of text, for comparison (no targets):")
    for label, ours, theirs, _ in TARGETS:
        print(f"  {label:36s} {median('launcher', ours) / median('text', theirs):5.2f} x")
    print(f"Raw figures: {work}")
    with open(os.path.join(work, "runs.txt"), "w") as f:
        for name, results in runs.items():
            for r in results:
                f.write(f"{name} {r}\n")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
