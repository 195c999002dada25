#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Takes the README's pictures of the real program: the splash, the main
window as it opens, and the Output tab after a launch. Runs the installed
launcher in a demo Quake II folder under a private Xvfb display. With
--windows, the Output tab is taken of the Windows build under Wine instead,
so that it shows a Windows path, in the Quake II folder of the Windows
scenarios.

    screenshots.py --build DIR --standin FILE --demo-motd FILE --out DIR
                   [--windows DIR]"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
# Run from the source tree: leave no compiled cache beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from xdriver import Display, Failure, Places, Program, kill_processes_under, wait_until  # noqa: E402

MAIN_TITLE = "Zorvix Launch v0.1a"
MAP = "q2dm1"


def main():
    parser = argparse.ArgumentParser()
    for name in ("build", "places", "standin", "demo-motd", "out"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--windows")
    opts = parser.parse_args()
    for name in ("build", "places", "standin", "demo_motd", "out"):
        setattr(opts, name, os.path.abspath(getattr(opts, name)))

    # The Output tab shows the game's path: a plain one reads better in the
    # README than a random temporary name.
    work = tempfile.mkdtemp(prefix="zorvix-screenshots-")
    quake = "/tmp/quake2" if not os.path.exists("/tmp/quake2") else os.path.join(work, "quake2")
    try:
        take(opts, work, quake)
        if opts.windows:
            take_windows(os.path.abspath(opts.windows), opts.out, work)
    except Failure as failure:
        sys.exit(f"screenshots: {failure}")
    finally:
        kill_processes_under(quake)
        shutil.rmtree(quake, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)


def take(opts, work, quake):
    subprocess.run([opts.cmake, "--install", opts.build, "--prefix", quake], check=True, stdout=subprocess.DEVNULL)
    shutil.copy(opts.standin, os.path.join(quake, "quake2.exe"))
    os.makedirs(os.path.join(quake, "zorvix"))
    shutil.copy(opts.demo_motd, os.path.join(quake, "zorvix", "motd.txt"))
    os.makedirs(opts.out, exist_ok=True)
    places = Places.from_helper(opts.places)

    def shot(display, window, name):
        # Let it finish painting first.
        time.sleep(0.7)
        path = os.path.join(opts.out, name)
        display.screenshot(path, window)
        print("wrote", os.path.relpath(path))

    with Display(work) as display:
        display.x("mousemove", 0, 0)
        program = Program(display, [os.path.join(quake, "zorvix-launch")], work, work)
        try:
            splash = wait_until(lambda: display.windows(pid=program.pid), 20)
            if not splash:
                raise Failure("the splash was not shown")
            shot(display, splash[0], "splash.png")

            display.focus(splash[0])
            display.key("space")
            main_window = display.wait_for_window(MAIN_TITLE, "the main window", timeout=20)
            display.focus(main_window)
            shot(display, main_window, "main-window.png")

            x, y, width, height = display.geometry(main_window)
            origin = (x, y + height - places.client_height)
            display.click(*places.point(origin, places.tab(1)))
            display.click(*places.point(origin, places.control("txtMap")))
            display.type(MAP)
            display.key("ctrl+l")
            shot(display, main_window, "output-tab.png")
        finally:
            program.stop()


def take_windows(build, out, work):
    """The Output tab after a launch, of the zip unpacked in the Windows
    scenarios' Quake II folder, run under Wine as they run it. Their own
    setup and folder serve, with the options the build gives them."""
    import wine
    opts = wine.build_options(build)
    opts.work = os.path.join(work, "windows")
    os.environ.update({"LC_ALL": "C.UTF-8"})  # English and code page 1252, as the tests have it
    wine.setup(opts)
    s = wine.WineScenario("screenshot", opts)
    try:
        s.lay_out()
        s.start()
        main_window = s.hand_over()
        s.click_tab(1)
        s.click("txtMap")
        s.display.type(MAP)
        s.display.key("ctrl+l")
        s.launch_record("the screenshot's launch")
        time.sleep(0.7)
        path = os.path.join(out, "output-tab.png")
        s.display.screenshot(path, main_window)
        print("wrote", os.path.relpath(path), "of the Windows build")
    finally:
        s.finish()


if __name__ == "__main__":
    main()
