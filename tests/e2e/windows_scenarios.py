#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
r"""End-to-end scenarios of the Windows package under Wine, on the harness of
wine.py: the package's files, the worked examples, a missing game and one
that is no program, the argument limit with and without the CD, and the
registry left alone.

    windows_scenarios.py --work DIR --options JSON --setup
    windows_scenarios.py --work DIR --options JSON --scenario NAME

JSON is the file of the options that the build writes (wine.OPTIONS_FILE)."""

import json
import os
import re
import shutil
import sys
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402
from wine import GAME_PATH, LAUNCHER, QUAKE, WineScenario, run, run_scenarios, setup, stop_wine  # noqa: E402
from wine import OPTIONS, PATHS, SETUP  # noqa: E402
from xdriver import Failure, wait_until  # noqa: E402

# DLLs of the GCC and MinGW runtimes, which are linked into every file
# instead: other programs in a Quake II folder may bring their own.
MINGW_DLL = re.compile(r"^lib.*\.dll$", re.IGNORECASE)


def pe_imports(objdump, path):
    out = run([objdump, "-p", path], f"objdump -p {path}").decode()
    return re.findall(r"DLL Name: (\S+)", out)


# Third-party libraries whose own words are in Qt's stripped DLLs, each of
# which must bring its licence (the folder of it in qt-3rdparty).
BUNDLED = [("zlib", b"inflate 1."), ("libpng", b"libpng"), ("freetype", b"FreeType"),
           ("harfbuzz-ng", b"harfbuzz"), ("pcre2", b"PCRE2"), ("icc", b"IEC 61966")]
LICENCES = "zorvix-launch-licences/"
# The licences and what shows each is the one it says it is.
LICENCE_TEXTS = {
    "GPL-2.0.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 2, June 1991",
    "LiberationSans-LICENSE.txt": "SIL OPEN FONT LICENSE Version 1.1",
    "LGPL-3.0.txt": "GNU LESSER GENERAL PUBLIC LICENSE\n                       Version 3",
    "GPL-3.0.txt": "GNU GENERAL PUBLIC LICENSE\n                       Version 3",
    "gcc-runtime-copyright.txt": "GCC RUNTIME LIBRARY EXCEPTION\n\nVersion 3.1",
    "mingw-w64-runtime-copyright.txt": "Files: mingw-w64-libraries/winpthreads/*",
    "qt6-base-copyright.txt": "Upstream-Name: qtbase-everywhere-src",
}


def package_holds_what_runs(s):
    """The zip unpacks straight into the Quake II folder: the launcher, Qt's
    three DLLs beside it, the three plugins it loads under plugins\\, and the
    licences in one folder. No file needs a DLL of the C or C++ runtime, every
    licence the notice names is there, and the running launcher loads all the
    package's DLLs, from the Quake II folder and from nowhere else."""
    with zipfile.ZipFile(s.package()) as z:
        names = [i.filename for i in z.infolist() if not i.is_dir()]
        top = sorted({n.split("/")[0] + ("/" if "/" in n else "") for n in names})
        expected_top = sorted([LAUNCHER, "zorvix-launch-README.txt", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "plugins/", LICENCES])
        if top != expected_top:
            raise Failure(f"expected the zip to hold at its top {expected_top}; it holds {top}")
        plugins = sorted(n for n in names if n.startswith("plugins/"))
        expected_plugins = ["plugins/imageformats/qico.dll", "plugins/platforms/qwindows.dll",
                            f"plugins/styles/{s.opts.style_plugin}"]
        if plugins != expected_plugins:
            raise Failure(f"expected the plugins {expected_plugins}; the zip holds {plugins}")
        texts = {n[len(LICENCES):]: z.read(n).decode("utf-8", errors="replace").replace("\r\n", "\n")
                 for n in names if n.startswith(LICENCES)}
        dlls = {n: z.read(n) for n in names if n.lower().endswith((".dll", ".exe"))}

    for name, words in LICENCE_TEXTS.items():
        if words not in texts.get(name, ""):
            raise Failure(f"expected {LICENCES}{name} to hold {words!r}; "
                          + ("it does not" if name in texts else "there is no such file"))
    # Every file the notice names, as a name.txt or a folder\ of the package.
    notice = texts.get("README.txt", "")
    named = set(re.findall(r"[\w.-]+\.txt", notice))
    for name in named:
        if name not in texts:
            raise Failure(f"expected the file {name}, which README.txt names, in {LICENCES}; it is not there")
    if not {"GPL-2.0.txt", "LiberationSans-LICENSE.txt", "GPL-3.0.txt", "LGPL-3.0.txt"} <= named or "qt-3rdparty\\" not in notice:
        raise Failure(f"expected README.txt to say which licence covers what; it says:\n{notice}")
    # A reference to Qt's source that lasts: the exact source package, where
    # Debian's snapshot archive keeps that version, and the configure line.
    versions = set(re.findall(r"qt6-base_(\S+)\.dsc", notice)) | set(re.findall(r"/package/qt6-base/(\S+)/", notice))
    if len(versions) != 1 or "snapshot archive" not in notice or not re.search(
            r"(?m)^ +configure -prefix .* -xplatform win32-g\+\+ .*-DCMAKE_TOOLCHAIN_FILE=", notice):
        raise Failure(f"expected README.txt to name Qt's source package by one exact version, its place in "
                      f"Debian's snapshot archive and the configure line; it says:\n{notice}")
    qt = b"".join(data for name, data in dlls.items() if name.startswith(("Qt6", "plugins/")))
    for library, words in BUNDLED:
        if words in qt and not any(n.startswith(f"qt-3rdparty/{library}/") for n in texts):
            raise Failure(f"expected the licence of {library}, which is built into Qt's DLLs, in "
                          f"{LICENCES}qt-3rdparty/{library}/; it is not there")

    s.lay_out()
    for name in dlls:
        needed = [d for d in pe_imports(s.opts.objdump, os.path.join(s.quake, name)) if MINGW_DLL.match(d)]
        if needed:
            raise Failure(f"expected {name} to have the C and C++ runtime linked in; it needs {needed}")

    s.start()
    s.hand_over()
    loaded = s.loaded_files()
    windows = os.path.join(s.prefix, "drive_c", "windows") + os.sep
    from_package = {os.path.relpath(f, s.quake).replace(os.sep, "/") for f in loaded
                    if f.startswith(s.quake + os.sep)}
    # Wine's own DLLs are the system's, under /usr or the prefix's windows\.
    elsewhere = sorted(f for f in loaded if not f.startswith((s.quake + os.sep, windows, "/usr/")))
    if elsewhere or from_package != set(dlls):
        raise Failure(f"expected the launcher to load exactly the package's {sorted(dlls)} from the Quake II "
                      f"folder; it loaded {sorted(from_package)} from there, and also {elsewhere}")


MAPS, SERVER = 1, 2  # tabs


def worked_examples(path):
    """The worked examples of the command line that hold on Windows, from the
    table that the launch and window tests read too: what each changes from
    the defaults, as clicks and typing, what follows the program on the line
    (None: a dedicated server without a map, which starts nothing), and the
    count of the question asked first, where one is."""
    with open(path, encoding="utf-8") as f:
        examples = json.load(f)["examples"]
    return [e for e in examples if "windows" in e.get("platforms", ["windows"])]


def worked_examples_arrive_whole(s):
    """Each example in turn, from the defaults (Restore Defaults between
    them), launched with Ctrl+L: the stand-in gets the raw line, maximized,
    in its own folder, after the question where the table has one, answered
    Y; a dedicated server without a map starts nothing."""
    s.lay_out()
    s.start()
    s.hand_over()
    launched = 0
    for i, example in enumerate(worked_examples(s.opts.examples)):
        what, line = example["options"], example["line"]
        if i:
            s.restore_defaults()
        tab = 0
        for step in example["steps"]:
            on = s.places.control(step[1])["tab"]
            if on != tab:
                s.click_tab(on)
                tab = on
            if step[0] == "click":
                s.click(step[1])
            else:
                s.type_into(step[1], step[2])
        s.forget_last_start()
        s.display.key("ctrl+l")
        if "asks" in example:
            # More than Quake II takes: the launcher asks first, with the
            # count, and Yes starts the line unchanged.
            box = s.display.wait_for_window("Too Many Arguments", f"the question for {what}")
            said = s.message(box, "Too Many Arguments")[1]
            expected = FIFTY_ARGUMENTS_QUESTION.replace("50", str(example["asks"]), 1)
            if said != expected:
                raise Failure(f"expected the question for {what} to say\n  {expected!r}\nit says\n  {said!r}")
            s.display.focus(box)
            s.display.key("y")
            s.display.wait_until_gone(box, f"the question for {what} after Y")
        if line is None:
            s.expect_message(f"the map message for {what}", "Error Launching Quake 2",
                             "You must specify a map to run.")
        else:
            s.expect_start(f"Ctrl+L for {what}", line.replace("{master}", s.opts.master))
            launched += 1
        if s.game_starts() != launched:
            raise Failure(f"after {what}: expected {launched} starts of quake2.exe in all; there were "
                          f"{s.game_starts()}")
    s.expect_running("after the launches: it stays open")


def expect_launch_failure(s, what, reason):
    """Ctrl+L says the game could not be started, with the path it tried
    and the system's reason, and the launcher stays."""
    s.start()
    s.hand_over()
    s.display.key("ctrl+l")
    s.expect_message(what, "Error", f"Error launching Quake2\n\n{GAME_PATH}\n{reason}")
    s.expect_running("after a failed start")


def missing_game_is_reported(s):
    """Without quake2.exe, the launch says so."""
    s.lay_out(game=False)
    expect_launch_failure(s, "the message that quake2.exe could not be started", s.system["fileNotFound"])


def no_program_is_named_in_the_reason(s):
    """A quake2.exe that is no program, as a cut download leaves it: the
    message names it where the system's words have their insert (%1)."""
    s.lay_out(game=False)
    with open(s.unix_path(GAME_PATH), "w") as f:
        f.write("not a program\n")
    words = s.system["badExeFormat"]
    if "%1" not in words:
        raise Failure(f"expected the system's words for a file that is no program to name it as %1: {words!r}")
    expect_launch_failure(s, "the message that quake2.exe is no program", words.replace("%1", GAME_PATH))


# The question, in the words Ctrl+C on its box copies, for a line of 50.
FIFTY_ARGUMENTS_QUESTION = (
    "The command line has 50 arguments. id's Quake 2 and Yamagi Quake II take at most 49 and will not start with "
    "more; Q2PRO takes more.\n\n"
    "Leave the options you do not need at their defaults to make it shorter.\n\nLaunch anyway?")


def ctrl_l_starts_at_once(s, words, what):
    """With a Host Name of `words` words, Ctrl+L starts the game at once with
    its line, and no question comes up: at `what`."""
    s.forget_last_start()
    s.display.focus(s.main)
    arguments = e2e.host_named(s, words)
    s.display.key("ctrl+l")
    s.expect_start(f"Ctrl+L at {what}", " " + " ".join(arguments))
    if s.display.windows("^Too Many Arguments$"):
        raise Failure(f"expected no question at {what}; it was asked")


def start_dedicated_server(s):
    """The launcher started and handed over, set for a dedicated server on
    q2dm1: the lines whose length the question is about."""
    s.start()
    s.hand_over()
    s.click_tab(MAPS)
    s.type_into("txtMap", "q2dm1")
    s.click_tab(SERVER)
    s.click("chkDedicated")


def fifty_arguments_ask_first(s):
    """At 50 arguments Ctrl+L asks first, in plain words with Yes and No, as
    Ctrl+C on the box copies them; N starts nothing, Y starts the raw line
    whole. At 49 the game starts at once."""
    s.lay_out()
    start_dedicated_server(s)
    fifty = e2e.host_named(s, 30)
    for key, starts in (("n", 0), ("y", 1)):
        s.display.focus(s.main)
        s.display.key("ctrl+l")
        box = s.display.wait_for_window("Too Many Arguments", f"the question before {key}")
        title, said, buttons = s.message(box, "Too Many Arguments")
        # Qt copies the buttons' captions with their access keys' marks.
        shown = (title, said, [b.replace("&", "") for b in buttons])
        if shown != ("Too Many Arguments", FIFTY_ARGUMENTS_QUESTION, ["Yes", "No"]):
            raise Failure(f"expected the question to say\n  {FIFTY_ARGUMENTS_QUESTION!r}\nwith the buttons Yes and "
                          f"No; it says\n  {shown[1]!r}\ntitled {shown[0]!r} with the buttons {shown[2]}")
        s.display.key(key)
        s.display.wait_until_gone(box, f"the question after {key}")
        if starts:
            s.expect_start("Y on the question", " " + " ".join(fifty))
        else:
            time.sleep(1.0)
        if s.game_starts() != starts:
            raise Failure(f"after {key.upper()} on the question, expected {starts} starts of quake2.exe; there "
                          f"were {s.game_starts()}")
    ctrl_l_starts_at_once(s, 29, "49 arguments")


def insert_cd(s, letter="x"):
    r"""A CD-ROM drive of the prefix, its letter mapped to a folder that holds
    the Quake II CD's install\data\quake2.exe, as id's engine looks for it.
    Wine's mount manager takes the drive's type from the registry when it
    starts, so before the launcher does. Returns the CD's quake2.exe."""
    data = os.path.join(s.dir, "cd", "install", "data")
    os.makedirs(data)
    game = os.path.join(data, "quake2.exe")
    shutil.copy(s.opts.standin, game)
    os.symlink(os.path.join(s.dir, "cd"), os.path.join(s.prefix, "dosdevices", letter + ":"))
    env = {**os.environ, **s.env}
    run(["wine", "reg", "add", "HKLM\\Software\\Wine\\Drives", "/v", letter + ":", "/d", "cdrom", "/f"],
        "wine reg add", env, log=os.path.join(s.dir, "wine.log"))
    stop_wine(env)
    return game


def cd_arguments_counted(s):
    r"""With the Quake II CD in a CD-ROM drive, id's engine adds +set cddir
    X:\install\data, 3 arguments: at 47 Ctrl+L asks first, giving 50, and Y
    starts the line whole. At 46 the CD keeps it within the limit, and it
    starts at once. With the CD's quake2.exe gone, 47 starts at once too."""
    s.lay_out()
    cd_game = insert_cd(s)
    start_dedicated_server(s)
    forty_seven = e2e.host_named(s, 27)
    s.display.focus(s.main)
    s.display.key("ctrl+l")
    box = s.display.wait_for_window("Too Many Arguments", "the question at 47 arguments with the CD")
    said = s.message(box, "Too Many Arguments")[1]
    if said != FIFTY_ARGUMENTS_QUESTION:
        raise Failure(f"expected the question with the CD to say\n  {FIFTY_ARGUMENTS_QUESTION!r}\nit says\n"
                      f"  {said!r}")
    s.display.key("y")
    s.display.wait_until_gone(box, "the question after Y")
    s.expect_start("Y at 47 arguments with the CD", " " + " ".join(forty_seven))

    ctrl_l_starts_at_once(s, 26, "46 arguments with the CD")
    os.remove(cd_game)
    ctrl_l_starts_at_once(s, 27, "47 arguments, the CD's quake2.exe gone")
    if s.game_starts() != 3:
        raise Failure(f"expected 3 starts of quake2.exe; there were {s.game_starts()}")


# The hives of a Wine prefix, as it keeps them on disk, and the roots of
# their keys.
HIVES = {"user.reg": "HKEY_CURRENT_USER", "system.reg": "HKEY_LOCAL_MACHINE", "userdef.reg": "HKEY_USERS\\.Default"}
# Keys of the launcher's or of Qt's, by a part of their path: Qt keeps its
# own settings under QtProject (Trolltech before Qt 5).
OURS = re.compile(r"(^|\\)(QtProject|Trolltech|Zorvix[^\\]*)(\\|$)", re.IGNORECASE)


def registry_keys(prefix):
    """Every key of the prefix's registry, by its full path. Wine writes a
    key as a line "[Software\\\\QtProject] 1703548800", its backslashes
    doubled."""
    keys = set()
    for hive, root in HIVES.items():
        with open(os.path.join(prefix, hive), encoding="utf-8", errors="replace") as f:
            for line in f:
                key = re.match(r"^\[(.*)\](?: \d+)?$", line.rstrip("\n"))
                if key:
                    keys.add(root + "\\" + key.group(1).replace("\\\\", "\\"))
    return keys


def choose_file(s, path, what):
    """Find on the INI Settings tab, the path typed into the file dialog's
    name box and Return; the dialog goes, and the chosen file's path shows
    below Find, as Ctrl+C copies it."""
    s.display.focus(s.main)
    s.click_tab(4)        # &INI Settings
    s.click("cmdFindCFG")
    dialog = s.display.wait_for_window("Locate Quake2.exe", f"the file dialog of {what}")
    s.display.focus(dialog)
    # Over the name of the file chosen before, which the dialog offers.
    s.display.key("End", "shift+Home")
    s.display.type(path)
    s.display.key("Return")
    s.display.wait_until_gone(dialog, f"the file dialog of {what} after a file was chosen")
    s.display.focus(s.main)
    s.click("lblConfig")
    s.display.key("ctrl+a", "ctrl+c")
    if not wait_until(lambda: s.clipboard() == path, 10):
        raise Failure(f"expected {what} to show the chosen file\n  {path!r}\nbelow Find; it shows\n"
                      f"  {s.clipboard()!r}")


def registry_untouched(s):
    """A session that uses every window, the file dialog twice, writes no key
    of the launcher's or of Qt's into the registry: no settings, no history
    of the file dialog. (Windows keeps its own list of what its common dialog
    opened, for every program; that is Windows', and not looked at.)"""
    s.lay_out()
    config = QUAKE + "\\server.cfg"
    open(s.unix_path(config), "w").close()
    before = registry_keys(s.prefix)
    s.start()
    s.hand_over()
    for round_ in ("the first Find", "the second Find"):   # the second would read what the first kept
        choose_file(s, config, round_)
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
    s.restore_defaults()
    s.display.key("ctrl+x")
    question = s.display.wait_for_window("Zorvix Launch", "the exit question")
    s.display.focus(question)
    s.display.key("Return")
    if s.program.wait(15) != 0:
        raise Failure(f"expected the program to end after Yes; shown: {s.display.shown_names()}")
    # The server writes the registry to the hives as it ends.
    stop_wine({**os.environ, **s.env})
    added = sorted(registry_keys(s.prefix) - before)
    ours = [key for key in added if OURS.search(key)]
    if ours:
        raise Failure("expected no key of the launcher's or of Qt's in the registry; the session added\n  "
                      + "\n  ".join(ours))
    print("keys added by Wine and Windows' own parts:\n  " + "\n  ".join(added or ["none"]))


SCENARIOS = {
    "windows-package": package_holds_what_runs,
    "windows-examples": worked_examples_arrive_whole,
    "windows-game-missing": missing_game_is_reported,
    "windows-no-program": no_program_is_named_in_the_reason,
    "windows-argument-limit": fifty_arguments_ask_first,
    "windows-cd-argument-limit": cd_arguments_counted,
    "windows-registry-untouched": registry_untouched,
}



def main():
    return run_scenarios(SCENARIOS, WineScenario, setup, SETUP, options=OPTIONS, paths=PATHS)


if __name__ == "__main__":
    sys.exit(main())
