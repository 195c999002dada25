#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
r"""End-to-end scenarios of the Windows installer under Wine. The installer is
made from the zip that the package's scenarios test (wine.py), by the same
packaging/make-installer that scripts/windows/package runs, and installed
into a Quake II folder of a Wine prefix of its own that already holds the
stand-in game as quake2.exe, a zorvix\motd.txt and files of other programs,
among them a plugins\ folder of another program's.

    installer.py --work DIR --setup --make-installer SCRIPT --rules EXE
                 --released-names TABLE --package ZIP-NAME --version VERSION
                 --system-errors EXE --qt-bin DIR
    installer.py --work DIR --scenario NAME --package ZIP-NAME --version VERSION
                 --standin EXE --demo-motd FILE --master HOST --examples JSON
                 --window-text EXE

The setup makes this version's installer and an earlier one, whose files
differ, for the install over it, and the system's words for the errors the
installer reports. Both know the earlier version's own files among the names
that a release has written (NAMES, beside the installers). It needs
wine.py's setup (the zip and a booted prefix).

The uninstaller is found as a player's Windows finds it, through the Apps &
features entry's UninstallString. An NSIS uninstaller runs a copy of itself
from the temporary folder and returns at once, so each step waits for every
program of the prefix to end."""

import hashlib
import json
import ntpath
import os
import re
import shutil
import stat
import subprocess
import sys
import zipfile
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine  # noqa: E402
from wine import LAUNCHER, QUAKE, copy_prefix, run, stop_wine  # noqa: E402
from xdriver import Display, Failure, Program, wait_until  # noqa: E402

SETUP = "installer-setup"   # the setup's folder under --work
NAMES = "released-names.txt"
UNINSTALLER = "zorvix-launch-uninstall.exe"
LIST = "zorvix-launch-files.txt"
KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\ZorvixLaunch"
SETUP_TITLE = "Zorvix Launch Setup"
UNINSTALL_TITLE = "Zorvix Launch Uninstall"
# The errors whose system's words the installer shows, by their codes.
SYSTEM_ERRORS = {"accessDenied": "5", "sharingViolation": "32"}
EARLIER = "0.0.0.1"
# What the earlier version wrote and this one does not: a folder it alone
# made, left empty, and one where another program has put a file since.
EARLIER_ONLY = ["plugins/iconengines/qsvgicon.dll", "plugins/generic/qtuiotouchplugin.dll"]

# Files of other programs and of the player in the Quake II folder, beside
# the stand-in and the message of the day: a plugins\ of another program's,
# one of its files in a folder of the same name as one of ours, another Qt
# program's DLL and the game's own files.
THEIRS = {
    "baseq2/pak0.pak": b"PACK the game's data",
    "readme.txt": b"Quake II\r\n",
    "Qt6Network.dll": b"another Qt program's DLL",
    "plugins/other-mod/plugin.dll": b"another program's plugin",
    "plugins/platforms/qminimal.dll": b"another Qt program's platform",
}


def wine_env(prefix):
    env = wine.wine_env(prefix, {"ZORVIX_STANDIN_STARTS": wine.STARTS})
    # No menu entries of the shortcut in the home folder's desktop menus.
    env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
    return env


def silent_folder(folder):
    r"""The arguments that end an NSIS command line with /D=folder: it is
    read raw, unquoted, to the line's end. Wine joins its arguments with
    blanks and quotes those that hold one, so the folder goes in pieces."""
    return ("/D=" + folder).split(" ")


def in_place_args(folder):
    """The arguments that end an uninstaller's command line with _?=folder,
    read as /D= is (silent_folder)."""
    return ("_?=" + folder).split(" ")


def snapshot(top):
    """Every file under top by its path (with /) and its bytes, and every
    folder."""
    files, folders = {}, set()
    for here, dirs, names in os.walk(top):
        rel = os.path.relpath(here, top)
        if rel != ".":
            folders.add(rel.replace(os.sep, "/") + "/")
        for name in names:
            path = os.path.join(here, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, top).replace(os.sep, "/")] = f.read()
    return files, folders


def recorded_files(record):
    """The files a record says the install wrote, by path (with /) and
    SHA-256: its lines as sha256sum writes them. Checks that it is UTF-8
    without a BOM, with CR LF line ends."""
    if record.startswith(b"\xef\xbb\xbf") or record.count(b"\n") != record.count(b"\r\n") \
            or not record.endswith(b"\r\n"):
        raise Failure(f"expected {LIST} in UTF-8 without a BOM, every line ending with CR LF; it is {record!r}")
    lines = record.decode("utf-8").split("\r\n")
    found = [re.fullmatch(r"([0-9a-f]{64})  (.+)", line) for line in lines]
    return {m.group(2).replace("\\", "/"): m.group(1) for m in found if m}


def zip_files(path):
    with zipfile.ZipFile(path) as z:
        return {i.filename: z.read(i) for i in z.infolist() if not i.is_dir()}


def shell_link(data):
    """The target and the working folder of a shell link (.lnk), as far as
    it holds them: its link information's path, else the relative path."""
    if data is None:
        return None, None
    flags = int.from_bytes(data[20:24], "little")
    at, target = 76, None
    if flags & 0x1:  # an item list
        at += 2 + int.from_bytes(data[at:at + 2], "little")
    if flags & 0x2:  # link information, with the local path when flag 1 is set
        size = int.from_bytes(data[at:at + 4], "little")
        if int.from_bytes(data[at + 8:at + 12], "little") & 1:
            start = at + int.from_bytes(data[at + 16:at + 20], "little")
            target = data[start:data.index(b"\0", start)].decode("cp1252")
        at += size
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = int.from_bytes(data[at:at + 2], "little")
            wide = flags & 0x80
            text = data[at + 2:at + 2 + count * (2 if wide else 1)]
            # Wine counts the string's terminating NUL too; Windows does not.
            strings[name] = text.decode("utf-16-le" if wide else "cp1252").rstrip("\0")
            at += 2 + len(text)
    return target or strings.get("relative"), strings.get("folder")


# -- the setup -------------------------------------------------------------------

def setup(opts):
    here = os.path.join(opts.work, SETUP)
    shutil.rmtree(here, ignore_errors=True)
    os.makedirs(here)
    current = os.path.join(here, "files")
    with zipfile.ZipFile(os.path.join(opts.work, wine.SETUP, "package", opts.package)) as z:
        z.extractall(current)
    # The names any release has written, and the earlier version's own.
    names = os.path.join(here, NAMES)
    with open(opts.released_names, encoding="utf-8") as f, open(names, "w", encoding="utf-8") as out:
        out.write(f.read() + "".join(p.replace("/", "\\") + "\n" for p in EARLIER_ONLY))
    make = [opts.make_installer, "--names", names]
    run([*make, current, opts.version, opts.rules, os.path.join(here, "setup.exe")], "make-installer")
    # The earlier version: another launcher, and files this one has not.
    earlier = os.path.join(here, "earlier-files")
    shutil.copytree(current, earlier)
    with open(os.path.join(earlier, LAUNCHER), "wb") as f:
        f.write(b"the earlier launcher")
    for path in EARLIER_ONLY:
        os.makedirs(os.path.dirname(os.path.join(earlier, path)), exist_ok=True)
        with open(os.path.join(earlier, path), "wb") as f:
            f.write(b"a plugin of the earlier version")
    run([*make, earlier, EARLIER, opts.rules, os.path.join(here, "earlier-setup.exe")], "make-installer")

    prefix = os.path.join(here, "wine")
    copy_prefix(os.path.join(opts.work, wine.SETUP, "wine"), prefix)
    env = dict(os.environ, **wine_env(prefix))
    env["WINEPATH"] = "Z:" + opts.qt_bin.replace("/", "\\")
    try:
        reasons = run(["wine", opts.system_errors, *SYSTEM_ERRORS.values()], "the system errors' helper",
                      env).decode("utf-8").split("\0")[:-1]
    finally:
        stop_wine(env)
    shutil.rmtree(prefix)
    if len(reasons) != len(SYSTEM_ERRORS):
        raise Failure(f"expected the system's words for {len(SYSTEM_ERRORS)} errors; got {reasons}")
    with open(os.path.join(here, "system.json"), "w") as f:
        json.dump({name: text.strip() for name, text in zip(SYSTEM_ERRORS, reasons)}, f)
    print("made the installer, an earlier one, and the system's words for its errors")


# -- a scenario --------------------------------------------------------------------

class InstallerScenario(wine.WineScenario):
    """Installs into a Quake II folder of a prefix of its own."""

    def __init__(self, name, opts):
        super().__init__(name, opts)
        self.env = wine_env(self.prefix)
        self.made = os.path.join(opts.work, SETUP)
        with open(os.path.join(self.made, "system.json")) as f:
            self.system.update(json.load(f))
        self.zip = zip_files(self.package())
        self.theirs = {}
        # An install for every user of the machine: the entry in HKLM, the
        # shortcut in the common Start menu.
        self.machine = False

    def installer(self, earlier=False):
        return os.path.join(self.made, "earlier-setup.exe" if earlier else "setup.exe")

    def files_of(self, earlier=False):
        """What the installer puts into the folder, by path and bytes."""
        if not earlier:
            return dict(self.zip)
        return snapshot(os.path.join(self.made, "earlier-files"))[0]

    def lay_out(self, game=True):
        """A fresh prefix and its Quake II folder: the stand-in, the message
        of the day and THEIRS."""
        if os.path.isdir(self.prefix):
            stop_wine(dict(os.environ, **self.env))
            shutil.rmtree(self.prefix)
        copy_prefix(os.path.join(self.shared, "wine"), self.prefix)
        self.quake = self.unix_path(QUAKE)
        self.fill(game)

    def fill(self, game=True):
        """The Quake II folder self.quake, as lay_out makes it."""
        os.makedirs(os.path.join(self.quake, "zorvix"))
        if game:
            shutil.copy(self.opts.standin, os.path.join(self.quake, "quake2.exe"))
        shutil.copy(self.opts.demo_motd, os.path.join(self.quake, "zorvix", "motd.txt"))
        for path, data in THEIRS.items():
            self.put(path, data)
        self.theirs = snapshot(self.quake)[0]
        self.before = snapshot(self.quake)[1]

    def add_theirs(self, files):
        """Files of others, by path and bytes, put into the folder."""
        for path, data in files.items():
            self.put(path, data)
            self.theirs[path] = data
        self.before = snapshot(self.quake)[1]

    def put(self, path, data, top=None):
        full = os.path.join(top or self.quake, *path.split("/"))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)

    def wine(self, *argv, others_end=True):
        """Runs a Windows program and waits for it, and for every program of
        the prefix to end unless others run on; returns its exit status and
        output."""
        env = dict(os.environ, **self.env)
        result = subprocess.run(["wine", *argv], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=120)
        if others_end:
            subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=60)
        return result.returncode, result.stdout.decode("utf-8", errors="replace")

    def install(self, earlier=False, folder=QUAKE, status=0):
        args = silent_folder(folder) if folder else []
        code, out = self.wine(self.installer(earlier), "/S", *args)
        if code != status:
            raise Failure(f"expected the silent install into {folder or 'the folder it proposes'} to end with "
                          f"status {status}; it ended with {code} {out}")

    def entry(self, machine=None):
        """The Apps & features entry's values, by name, or None: the current
        user's, or the machine's. Exported, as reg query writes in the
        console's code page."""
        machine = self.machine if machine is None else machine
        env = dict(os.environ, **self.env)
        exported = os.path.join(self.prefix, "drive_c", "entry.reg")
        key = ("HKLM\\" if machine else "HKCU\\") + KEY
        result = subprocess.run(["wine", "reg", "export", key, "C:\\entry.reg", "/y"], env=env,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        if result.returncode != 0:
            return None
        with open(exported, "rb") as f:
            text = f.read().decode("utf-16")
        os.remove(exported)
        values = {}
        for line in text.splitlines():
            m = re.fullmatch(r'"([^"]+)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))', line)
            if m:
                values[m.group(1)] = int(m.group(3), 16) if m.group(3) else re.sub(r"\\(.)", r"\1", m.group(2))
        return values

    def shortcut(self, machine=None):
        """The Start menu shortcut's bytes, or None: the current user's, or
        the common one."""
        machine = self.machine if machine is None else machine
        menus = [os.path.join(self.prefix, "drive_c", "ProgramData")] if machine else \
            [os.path.join(self.prefix, "drive_c", "users", user, "AppData", "Roaming")
             for user in os.listdir(os.path.join(self.prefix, "drive_c", "users"))]
        for menu in menus:
            path = os.path.join(menu, "Microsoft", "Windows", "Start Menu", "Programs", "Zorvix Launch.lnk")
            if os.path.exists(path):
                with open(path, "rb") as f:
                    return f.read()
        return None

    # -- what the folder holds -----------------------------------------------------

    def expect_theirs_kept(self, when):
        files = snapshot(self.quake)[0]
        changed = sorted(p for p, data in self.theirs.items() if files.get(p) != data)
        if changed:
            raise Failure(f"{when}: expected every file that is not the launcher's to be as it was; these "
                          f"changed or went: {changed}")

    def expect_installed(self, when, earlier=False, folder=QUAKE):
        """Exactly the installer's files in the folder beside everything that
        was there, an uninstaller and its list, the shortcut and the entry."""
        self.expect_theirs_kept(when)
        ours = self.files_of(earlier)
        files = snapshot(self.quake)[0]
        wrong = sorted(p for p, data in ours.items() if files.get(p) != data)
        extra = sorted(set(files) - set(ours) - set(self.theirs) - {UNINSTALLER, LIST})
        if wrong or extra or UNINSTALLER not in files or LIST not in files:
            raise Failure(f"{when}: expected the installer's {len(ours)} files, its uninstaller and its list "
                          f"beside the folder's own files; missing or different: {wrong}; also there: {extra}")
        expected = {path: hashlib.sha256(data).hexdigest() for path, data in ours.items()}
        expected[UNINSTALLER] = hashlib.sha256(files[UNINSTALLER]).hexdigest()
        written = recorded_files(files[LIST])
        if written != expected:
            raise Failure(f"{when}: expected {LIST} to record exactly the files installed, by their SHA-256; it "
                          f"records {sorted(set(written) - set(expected))} too, and not "
                          f"{sorted(p for p in expected if written.get(p) != expected[p])}")

        entry = self.entry()
        exe = ntpath.join(folder, LAUNCHER)
        size = sum(len(d) for d in ours.values()) // 1024
        expected = {"DisplayName": "Zorvix Launch", "DisplayVersion": EARLIER if earlier else self.opts.version,
                    "Publisher": "Tarrowind", "DisplayIcon": exe + ",0", "InstallLocation": folder,
                    "UninstallString": f'"{ntpath.join(folder, UNINSTALLER)}"'}
        shown = {name: (entry or {}).get(name) for name in expected}
        if shown != expected or not size < (entry or {}).get("EstimatedSize", 0) < size + 1024:
            raise Failure(f"{when}: expected the Apps & features entry {expected} and a size of about "
                          f"{size} KB; it is {entry}")
        target, start_in = shell_link(self.shortcut())
        if (target, start_in) != (exe, folder):
            raise Failure(f"{when}: expected the Start menu shortcut Zorvix Launch to start {exe} in {folder}; "
                          f"it starts {target!r} in {start_in!r}")

    def expect_nothing_of_ours(self, when, kept_folders=()):
        """The folder as it was, with what others have put there since: no
        file or folder of the launcher's, no entry and no shortcut."""
        self.expect_theirs_kept(when)
        files, folders = snapshot(self.quake)
        left = sorted(set(files) - set(self.theirs))
        folders_left = sorted(folders - self.before - set(kept_folders))
        if left or folders_left:
            raise Failure(f"{when}: expected nothing of the launcher's left in the folder; there are still "
                          f"{left} and the folders {folders_left}")
        entries = [self.entry(machine) for machine in (False, True)]
        shortcuts = [self.shortcut(machine) for machine in (False, True)]
        if entries != [None, None] or shortcuts != [None, None]:
            raise Failure(f"{when}: expected the Apps & features entries and the shortcuts to be gone; the user's "
                          f"and the machine's entries are {entries}, and {sum(1 for s in shortcuts if s)} shortcuts "
                          "are left")

    def uninstall(self, in_place=False, status=0):
        """The entry's UninstallString, with /S, as a script of a player's;
        in place, with _?= and the folder, it waits and gives its own exit
        status, and cannot remove itself."""
        entry = self.entry()
        command = (entry or {}).get("UninstallString", "")
        program = re.fullmatch(r'"([^"]+)"', command)
        if not program:
            raise Failure(f"expected the Apps & features entry to name the uninstaller in quotes; it is {entry}")
        args = in_place_args(ntpath.dirname(program.group(1))) if in_place else []
        code, out = self.wine(program.group(1), "/S", *args, others_end=not in_place)
        if code != status:
            raise Failure(f"expected the silent uninstall to end with status {status}; it ended with {code} {out}")
        if in_place and status == 0:
            # It stays, as NSIS's own uninstallers do: the caller removes it.
            os.remove(os.path.join(self.quake, UNINSTALLER))

    def show(self):
        """A display for the installer's windows, and the prefix's server and
        services first, as for the launcher."""
        self.display = Display(self.dir).__enter__()
        env = self.display.env(self.env)
        log = os.path.join(self.dir, "wine.log")
        run(["wineserver", "--persistent"], "wineserver --persistent", env, log=log)
        run(["wineboot"], "wineboot", env, log=log)

    def hide(self):
        stop_wine(dict(os.environ, **self.env))
        self.display.__exit__(None, None, None)
        self.display = None

    def show_installer(self):
        """The installer shown, on its folder page for the Quake II folder;
        returns its window."""
        self.show()
        env = self.display.env(self.env)
        self.program = Program(self.display, ["wine", self.installer(), *silent_folder(QUAKE)], self.dir, self.dir,
                               env=env)
        # The installer's window has a blank after its caption.
        page = wait_until(lambda: self.display.windows(f"^{SETUP_TITLE} $"), 30)
        if len(page) != 1:
            raise Failure(f"expected the installer's window, {SETUP_TITLE!r}; shown instead: "
                          f"{self.display.shown_names() or 'nothing'}")
        return page[0]

    def install_shown(self, what):
        """Install on the folder page; returns the title, text and buttons of
        the message box it brings."""
        page = self.show_installer()
        self.display.focus(page)
        self.display.key("Return")
        box = wait_until(lambda: [w for w in self.display.windows(f"^{SETUP_TITLE}$") if w != page], 15)
        if not box:
            raise Failure(f"expected Install on {what} to bring a message; nothing was shown")
        return box[0], self.message(box[0], SETUP_TITLE)

    def uninstall_shown(self, what):
        """The uninstaller shown in place, in the display that runs, and
        Uninstall on its page; returns the program and the title, text and
        buttons of the message box it brings."""
        program = Program(self.display, ["wine", ntpath.join(QUAKE, UNINSTALLER), *in_place_args(QUAKE)],
                          self.dir, self.dir, env=self.display.env(self.env))
        page = wait_until(lambda: self.display.windows(f"^{UNINSTALL_TITLE} ?$"), 30)
        if len(page) != 1:
            program.stop()
            raise Failure(f"expected the uninstaller's window, {UNINSTALL_TITLE!r}; shown instead: "
                          f"{self.display.shown_names() or 'nothing'}")
        self.display.focus(page[0])
        self.display.key("Return")
        box = wait_until(lambda: [w for w in self.display.windows(f"^{UNINSTALL_TITLE}$") if w != page[0]], 15)
        if not box:
            program.stop()
            raise Failure(f"expected Uninstall {what} to bring a message; nothing was shown")
        return program, self.message(box[0], UNINSTALL_TITLE)

    def message(self, box, title):
        """The title, text and buttons of the system's message box titled so,
        as the window text helper reads them from its controls; the default
        button's caption in brackets."""
        env = self.display.env(self.env)
        out = run(["wine", self.opts.window_text, title], "the window text helper", env).decode("utf-8")
        parts = out.split("\0")[:-1]
        texts = [p[1:] for p in parts if p.startswith("T")]
        buttons = [p[1:] if p.startswith("B") else f"[{p[1:]}]" for p in parts if p[:1] in "BD"]
        # Wine's box shows each CR LF of the text as CR CR LF.
        return title, re.sub(r"\r+\n", "\n", "\n".join(texts)), buttons

    def launch_installed(self):
        """The installed launcher, Ctrl+L: the stand-in gets the shown line
        of the defaults. Then every program of the prefix ends."""
        with open(self.opts.examples, encoding="utf-8") as f:
            defaults = next(e for e in json.load(f)["examples"] if not e["steps"])
        self.start()
        self.hand_over()
        self.display.key("ctrl+l")
        self.expect_start("Ctrl+L in the installed launcher", defaults["line"].replace("{master}", self.opts.master))
        self.program.stop()
        self.program = None
        stop_wine(dict(os.environ, **self.env))
        self.display.__exit__(None, None, None)
        self.display = None
        # The stand-in's records are the game's, not the launcher's: its start,
        # its arguments and the 8-bit line it was handed.
        files = snapshot(self.quake)[0]
        self.theirs.update({p: files[p] for p in ("quake2-start.txt", "quake2-args.txt", "quake2-line-8bit.txt")})


# -- the scenarios -----------------------------------------------------------------

def install_launch_uninstall(s):
    """A silent install beside the folder's files; the installed launcher
    starts the game; files the player adds to a folder of ours stay; the
    uninstaller that Apps & features names leaves the folder as it was."""
    s.lay_out()
    s.install()
    s.expect_installed("after the install")
    s.launch_installed()
    note = "zorvix-launch-licences/my-notes.txt"
    s.put(note, b"the player's notes")
    s.theirs[note] = b"the player's notes"
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall", kept_folders=["zorvix-launch-licences/"])


def install_over_an_earlier_version(s):
    """The earlier version, then this one over it, into the folder that the
    earlier install's entry names: this version's files, none of the earlier
    version's that this one has not, its folders gone once empty; the
    others' files kept, one in a folder the earlier version made among
    them. Then the uninstall leaves the folder as it was."""
    s.lay_out()
    s.install(earlier=True)
    s.expect_installed("after the earlier version's install", earlier=True)
    theirs = "plugins/generic/their-plugin.dll"
    s.put(theirs, b"a plugin another program put there since")
    s.theirs[theirs] = b"a plugin another program put there since"
    s.install(folder=None)
    s.expect_installed("after the install over the earlier version")
    if os.path.isdir(os.path.join(s.quake, "plugins", "iconengines")):
        raise Failure("expected the folder plugins\\iconengines, which the earlier version alone made, to go "
                      "once empty; it is still there")
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall", kept_folders=["plugins/generic/"])


def folder_that_cannot_be_written(s):
    """A Quake II folder the user cannot write: the silent install ends with
    an error and writes nothing; shown, the installer says so in the
    system's words and how to go on, and writes nothing either."""
    s.lay_out()
    mode = os.stat(s.quake).st_mode
    os.chmod(s.quake, stat.S_IMODE(mode) & ~0o222)
    try:
        s.install(status=2)
        s.expect_nothing_of_ours("after a silent install into a folder that cannot be written")
        box, (title, text, buttons) = s.install_shown("a folder that cannot be written")
        words = s.system["accessDenied"]
        if f"{QUAKE}:\n{words}\n" not in text or "Nothing was installed" not in text \
                or "Run as administrator" not in text:
            raise Failure(f"expected the installer to say, in the system's words {words!r}, that nothing was "
                          f"installed and how to go on; it says {text!r}")
    finally:
        os.chmod(s.quake, stat.S_IMODE(mode))
    s.expect_nothing_of_ours("after the installer's message")


def no_quake2_asks_with_no_first(s):
    """A folder without quake2.exe: the silent install refuses it, writing
    nothing; shown, the installer asks whether to go on, and Enter (No, the
    default) installs nothing."""
    s.lay_out(game=False)
    s.install(status=2)
    s.expect_nothing_of_ours("after a silent install into a folder without quake2.exe")
    box, (title, text, buttons) = s.install_shown("a folder without quake2.exe")
    if f"There is no quake2.exe in {QUAKE}." not in text or [b.replace("&", "") for b in buttons] != ["Yes", "[No]"]:
        raise Failure(f"expected the question whether to install where there is no quake2.exe, with Yes and No, "
                      f"No the default; it says {text!r} with {buttons}")
    s.display.focus(box)
    s.display.key("Return")
    s.display.wait_until_gone(box, "the question after Enter")
    # An install would begin at once and take a second or two.
    if wait_until(lambda: os.path.exists(os.path.join(s.quake, LAUNCHER)), 5):
        raise Failure("expected Enter on the question to answer No and install nothing; the launcher was installed")
    s.expect_nothing_of_ours("after Enter (No) on the question")


# Where Windows records an installed Quake II, and the folder the installer
# proposes from it: reg add's arguments, and folders with quake2.exe.
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
FOUND_CASES = [
    ("no record", [], ["C:\\Quake2"], "C:\\Quake2"),
    ("an uninstall entry, after one whose folder has no quake2.exe",
     [[UNINSTALL + r"\Quake2Demo", "/v", "DisplayName", "/d", "Quake II Demo"],
      [UNINSTALL + r"\Quake2Demo", "/v", "InstallLocation", "/d", "C:\\Q2Demo"],
      [UNINSTALL + r"\{Q2-GOG}", "/v", "DisplayName", "/d", "Quake II"],
      [UNINSTALL + r"\{Q2-GOG}", "/v", "InstallLocation", "/d", '"C:\\GOG Games\\Quake II"']],
     ["C:\\Quake2", "C:\\GOG Games\\Quake II"], "C:\\GOG Games\\Quake II"),
    ("App Paths",
     [[r"HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\quake2.exe", "/ve", "/d",
       '"C:\\Apps\\Quake 2\\quake2.exe"']],
     ["C:\\Quake2", "C:\\Apps\\Quake 2"], "C:\\Apps\\Quake 2"),
    ("a Steam library other than Steam's own",
     [[r"HKCU\Software\Valve\Steam", "/v", "SteamPath", "/d", "c:/program files (x86)/steam"]],
     ["C:\\Quake2", "C:\\SteamLibrary\\steamapps\\common\\Quake 2"],
     "C:\\SteamLibrary\\steamapps\\common\\Quake 2"),
]
LIBRARIES = ('"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"c:\\\\program files (x86)\\\\steam"\n\t}\n'
             '\t"1"\n\t{\n\t\t"path"\t\t"C:\\\\SteamLibrary"\n\t\t"apps"\n\t\t{\n\t\t\t"2320"\t\t"1"\n\t\t}\n\t}\n}\n')


def proposes_the_recorded_folder(s):
    """A silent install without /D goes where the installer proposes: an
    installed Quake II's folder as Windows records it, else C:\\Quake2."""
    for what, records, games, expected in FOUND_CASES:
        s.lay_out()
        for folder in games:
            s.put("quake2.exe", b"MZ", top=s.unix_path(folder))
        steam = s.unix_path("C:\\Program Files (x86)\\Steam\\steamapps")
        s.put("libraryfolders.vdf", LIBRARIES.encode(), top=steam)
        for args in records:
            run(["wine", "reg", "add", *args, "/f"], f"reg add for {what}", dict(os.environ, **s.env))
        s.install(folder=None)
        entry = s.entry() or {}
        placed = [f for f in games if os.path.exists(os.path.join(s.unix_path(f), LAUNCHER))]
        if entry.get("InstallLocation") != expected or placed != [expected]:
            raise Failure(f"with {what}: expected the install in {expected}; the entry says "
                          f"{entry.get('InstallLocation')}, and the launcher is in {placed}")


# Another Qt 6 program's files of the names of four of ours.
OTHER_QT = {name: f"another Qt program's {name}".encode()
            for name in ("Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "plugins/platforms/qwindows.dll")}


def another_programs_files(s):
    """Another Qt program's files of the names of ours: the install, silent
    or shown, refuses, names each of them, and writes nothing."""
    s.lay_out()
    s.add_theirs(OTHER_QT)
    s.install(status=2)
    s.expect_nothing_of_ours("after a silent install over another program's Qt files")
    box, (title, text, buttons) = s.install_shown("a folder with another program's Qt files")
    named = [p.replace("/", "\\") for p in OTHER_QT]
    if "Nothing was installed" not in text or any(f"\n{p}\n" not in text + "\n" for p in named):
        raise Failure(f"expected the installer to say that nothing was installed, naming {named} one a line; it "
                      f"says {text!r}")
    s.display.focus(box)
    s.display.key("Return")
    s.display.wait_until_gone(box, "the message after Enter")
    s.expect_nothing_of_ours("after the installer's message")


def install_over_the_zip(s):
    """The zip extracted by hand, then the installer: it takes the zip's
    files over, and its uninstall removes them and the zip's folders once
    empty, the others' kept."""
    s.lay_out()
    with zipfile.ZipFile(s.package()) as z:
        z.extractall(s.quake)
    s.install()
    s.expect_installed("after the install over the extracted zip")
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall")


# Lines of a damaged or edited record that name no file of ours, each of
# which Windows would take for a file of others' or for several.
DAMAGED = ["*", "zorvix\\*", "quake2.exe.", "quake2.exe ", "baseq2\\*.pak", "readme.tx?", "zorvix\\motd.txt.",
           "zorvix \\motd.txt", "..\\Quake 2\\readme.txt", "\\readme.txt", "/readme.txt", "C:readme.txt",
           "baseq2\\\\pak0.pak", "a" * 1023 + "readme.txt"]
# Others' folders as the record names the folders an install made: removed
# only if a release made them.
FOLDERS_OF_OTHERS = ["+ zorvix\\", "+ baseq2\\"]
# The game's and the player's files by their very SHA-256, as the record
# names a file it wrote.
OTHERS_BY_CONTENT = ["quake2.exe", "zorvix/motd.txt", "baseq2/pak0.pak", "readme.txt", "Qt6Network.dll"]


def damage_record(s, lines):
    with open(os.path.join(s.quake, LIST), "ab") as f:
        f.write("".join(line + "\r\n" for line in lines).encode())


def others_by_content(s):
    files = snapshot(s.quake)[0]
    return [f"{hashlib.sha256(files[p]).hexdigest()}  {p.replace('/', chr(92))}" for p in OTHERS_BY_CONTENT]


def record_of_others_names(s):
    """A record with lines that are no files of ours, the game's own named
    with their very content among them: the uninstall removes what is ours,
    leaves every other file, and names the lines it left alone; an upgrade
    over such a record keeps what it has just installed."""
    s.lay_out()
    s.install()
    damage_record(s, DAMAGED + FOLDERS_OF_OTHERS + others_by_content(s))
    s.show()
    program, (title, text, buttons) = s.uninstall_shown("with a damaged record")
    said = text.split("\n")
    expected = [line if len(line) <= 60 else f"(a line of {len(line)} characters)" for line in DAMAGED] + \
        [p.replace("/", "\\") for p in OTHERS_BY_CONTENT]
    shown = said[1:]
    more = re.fullmatch(r"\(and (\d+) more\)", shown[-1]) if shown else None
    if more:
        shown = shown[:-1]
    if not said[0].startswith(f"These lines of {LIST} name no file") or not shown \
            or shown != expected[:len(shown)] or len(shown) + int(more.group(1) if more else 0) != len(expected):
        raise Failure(f"expected the uninstaller to list the lines it left alone, {expected}; it says {said}")
    program.stop()
    s.hide()
    os.remove(os.path.join(s.quake, UNINSTALLER))  # run in place
    s.expect_nothing_of_ours("after the uninstall with a damaged record")
    s.install(earlier=True)
    damage_record(s, DAMAGED + FOLDERS_OF_OTHERS + others_by_content(s))
    s.install(folder=None)
    s.expect_installed("after the upgrade over a damaged record")
    damage_record(s, DAMAGED + others_by_content(s))
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall of the upgrade")


def uninstall_while_it_runs(s):
    """An uninstall while the launcher runs removes nothing, says so with
    status 2, in the system's words, and keeps the record, the entry and the
    shortcut; closed, it goes."""
    s.lay_out()
    s.install()
    s.start()
    s.hand_over()
    s.uninstall(in_place=True, status=2)
    s.expect_installed("after an uninstall while the launcher runs")
    program, (title, text, buttons) = s.uninstall_shown("while the launcher runs")
    program.stop()
    words = s.system["sharingViolation"]
    named = re.search(r"\n" + re.escape(QUAKE) + r"\\(\S+):\n" + re.escape(words) + "\n", text)
    if "Nothing was removed" not in text or not named or named.group(1).replace("\\", "/") not in s.zip:
        raise Failure(f"expected the uninstaller to say that nothing was removed, naming a file of the launcher's "
                      f"and, in the system's words, {words!r}; it says {text!r}")
    s.expect_installed("after the uninstaller's message while the launcher runs")
    s.program.stop()
    s.program = None
    s.hide()
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall once the launcher is closed")


def uninstall_that_fails_late(s):
    """A file that cannot be removed once the uninstall has begun keeps the
    record as it was, the uninstaller, the entry and the shortcut, with
    status 3; run again, it removes the rest."""
    s.lay_out()
    s.install()
    # Its folder no longer takes a removal, which opening the file does not
    # show.
    late = "zorvix-launch-licences/qt-3rdparty/zlib/LICENSE"
    folder = os.path.dirname(os.path.join(s.quake, late))
    recorded, entry, shortcut = snapshot(s.quake)[0][LIST], s.entry(), s.shortcut()
    mode = os.stat(folder).st_mode
    os.chmod(folder, stat.S_IMODE(mode) & ~0o222)
    try:
        s.uninstall(in_place=True, status=3)
    finally:
        os.chmod(folder, stat.S_IMODE(mode))
    files = snapshot(s.quake)[0]
    left = sorted(set(files) - set(s.theirs))
    s.expect_theirs_kept("after an uninstall that could not remove a file")
    if left != sorted([late, LIST, UNINSTALLER]) or files[LIST] != recorded or s.entry() != entry \
            or s.shortcut() != shortcut:
        raise Failure(f"expected an uninstall that could not remove {late} to leave it, the record as it was, the "
                      f"uninstaller, the entry and the shortcut; there are {left}, the entry is {s.entry()}, the "
                      f"shortcut {'there' if s.shortcut() else 'gone'}")
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall run again")


def uninstall_without_its_record(s):
    """Without its record, the uninstall removes what has the release's own
    content, the folders of its files once empty, and the entry and the
    shortcut that are its own, with status 0."""
    s.lay_out()
    s.install()
    os.remove(os.path.join(s.quake, LIST))
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall without a record")


SECOND = "C:\\Games\\Quake 2 CD"


def two_folders(s):
    """An install in a second folder while one exists is refused, with
    status 2, writing nothing; once the first's record is gone, its entry
    names no install, and the second takes the entry over; the first's
    uninstall removes its files by their content and leaves the entry."""
    s.lay_out()
    s.install()
    first = s.quake
    s.quake = s.unix_path(SECOND)
    s.fill()
    s.install(folder=SECOND, status=2)
    s.expect_theirs_kept("after an install into a second folder")
    if sorted(os.listdir(s.quake)) != sorted({p.split("/")[0] for p in s.theirs}):
        raise Failure(f"expected the refused install to write nothing in {SECOND}; it holds {os.listdir(s.quake)}")
    s.quake = first
    s.expect_installed("in the first folder, after the install into a second one")

    os.remove(os.path.join(first, LIST))
    s.quake = s.unix_path(SECOND)
    s.install(folder=SECOND)
    s.expect_installed("in the second folder", folder=SECOND)
    entry = s.entry()
    code, out = s.wine(ntpath.join(QUAKE, UNINSTALLER), "/S", *in_place_args(QUAKE))
    if code != 0 or s.entry() != entry or os.path.exists(os.path.join(first, LAUNCHER)):
        raise Failure(f"expected the first folder's uninstall, without its record, to remove its launcher, end with "
                      f"0 and leave the second's entry; it ended with {code} {out}, and the entry is {s.entry()}")
    s.expect_installed("in the second folder, after the first's uninstall", folder=SECOND)


# Folders of other names, by the folder given and where it lies.
OTHER_FOLDERS = [
    ("a drive's root", "Q:\\", "usb"),
    ("a folder with blanks and \u00e9", "C:\\Jeux\\Quake II \u00e9dition", None),
]


def other_folders(s):
    """A silent install into a drive's root, and into a folder with blanks
    and an accent: there, and nowhere else, then removed."""
    for what, folder, unix in OTHER_FOLDERS:
        s.lay_out()
        if unix:
            s.quake = os.path.join(s.dir, unix)
            shutil.rmtree(s.quake, ignore_errors=True)
            os.symlink(s.quake, os.path.join(s.prefix, "dosdevices", folder[:2].lower()))
        else:
            s.quake = s.unix_path(folder)
        s.fill()
        s.install(folder=folder)
        s.expect_installed(f"in {what}", folder=folder)
        s.uninstall()
        s.expect_nothing_of_ours(f"after the uninstall in {what}")


PROGRAM_FILES = "C:\\Program Files\\Quake II"


def for_every_user(s, folder, where):
    """An install into `folder` with administrator rights (Wine's user has
    them) is for every user: the entry in HKLM, the shortcut in the common
    Start menu, none of the current user's; its uninstall removes them.
    `where` names the folder in the failures."""
    s.lay_out()
    s.quake = s.unix_path(folder)
    s.fill()
    s.install(folder=folder)
    s.machine = True
    s.expect_installed(where, folder=folder)
    if s.entry(machine=False) is not None or s.shortcut(machine=False) is not None:
        raise Failure(f"expected no entry or shortcut of the current user's for an install for every user; the entry "
                      f"is {s.entry(machine=False)}, the shortcut {'there' if s.shortcut(machine=False) else 'gone'}")
    s.uninstall()
    s.expect_nothing_of_ours(f"after the uninstall {where}")


def under_program_files(s):
    """An install under Program Files is for every user."""
    for_every_user(s, PROGRAM_FILES, "under Program Files")


ASM_V3 = "urn:schemas-microsoft-com:asm.v3"


def asks_no_rights_at_start(s):
    """The installer's and the uninstaller's application manifests, as
    Windows reads them at the start: each runs as its invoker, with no
    administrator rights asked for then, since the installer asks for them
    only when the folder needs them."""
    s.lay_out()
    s.install()
    for what, program in (("the installer", s.installer()), ("the uninstaller", os.path.join(s.quake, UNINSTALLER))):
        code, manifest = s.wine(s.opts.manifest, program)
        if code != 0:
            raise Failure(f"expected {what} to have an application manifest; reading it ended with {code}")
        levels = [(e.get("level"), e.get("uiAccess"))
                  for e in ElementTree.fromstring(manifest.encode("utf-8")).iter(f"{{{ASM_V3}}}requestedExecutionLevel")]
        if levels != [("asInvoker", "false")]:
            raise Failure(f"expected {what}'s manifest to ask for its invoker's rights alone, asInvoker without UI "
                          f"access; it asks for {levels} in {manifest!r}")


SCENARIOS = {
    "windows-installer": install_launch_uninstall,
    "windows-installer-upgrade": install_over_an_earlier_version,
    "windows-installer-read-only": folder_that_cannot_be_written,
    "windows-installer-no-game": no_quake2_asks_with_no_first,
    "windows-installer-finds-quake": proposes_the_recorded_folder,
    "windows-installer-others-files": another_programs_files,
    "windows-installer-over-zip": install_over_the_zip,
    "windows-installer-plain-names": record_of_others_names,
    "windows-installer-in-use": uninstall_while_it_runs,
    "windows-installer-fails-late": uninstall_that_fails_late,
    "windows-installer-no-record": uninstall_without_its_record,
    "windows-installer-two-folders": two_folders,
    "windows-installer-other-folders": other_folders,
    "windows-installer-program-files": under_program_files,
    "windows-installer-manifest": asks_no_rights_at_start,
}


# The setup's options, all paths; those every installer scenario takes, the
# situations' (installer_situations.py) too, and those of them that are paths.
SETUP_PATHS = ("make-installer", "rules", "released-names", "system-errors", "qt-bin")
SCENARIO_OPTIONS = ("package", "version", "standin", "demo-motd", "master", "examples", "window-text")
SCENARIO_PATHS = ("standin", "demo-motd", "examples", "window-text")


def main():
    return wine.run_scenarios(SCENARIOS, InstallerScenario, setup, SETUP,
                              options=(*SETUP_PATHS, *SCENARIO_OPTIONS, "manifest"),
                              paths=(*SETUP_PATHS, *SCENARIO_PATHS, "manifest"))


if __name__ == "__main__":
    sys.exit(main())
