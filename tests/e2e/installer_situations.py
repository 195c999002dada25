#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
r"""The installer's promises in the situations that a player or an
administrator meets a little further out, under Wine: a /D= value it cannot
use, a record that is damaged or in another encoding, a full disk, a file
that cannot be written halfway, a folder by its short name, a shortcut or an
entry of our name that we did not make, a folder renamed after the install,
two installers at once, and Program Files. Each runs in a fresh Quake II
folder of installer.py's (the stand-in, the message of the day and other
programs' files) and checks the end state byte for byte: every file of the
folder, the Apps & features entry, the Start menu shortcut and the exit code.

    installer_situations.py --work DIR --scenario NAME --package ZIP-NAME
        --version VERSION --standin EXE --demo-motd FILE --master HOST
        --examples JSON --window-text EXE --hold-file EXE --run-line EXE

It needs installer.py's setup (the installers). Of the record it knows its
name and place alone: what a record holds does not matter here, but for
the lines it adds that name other programs' files."""

import hashlib
import ntpath
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import installer  # noqa: E402
import wine  # noqa: E402
from installer import LIST, SECOND, UNINSTALLER, InstallerScenario, in_place_args, silent_folder, snapshot  # noqa: E402
from wine import LAUNCHER, QUAKE, run  # noqa: E402
from xdriver import Failure  # noqa: E402

# Where a silent install without a usable folder would go today: another
# Quake II, with files of its own.
DECOY = "C:\\Quake2"
DECOY_FILES = {"quake2.exe": b"MZ another Quake II", "baseq2/pak0.pak": b"PACK another copy's data"}
# A file of a game server's in the modification's folder, which a line of a
# record may name as well.
SERVER_CFG = {"zorvix/server.cfg": b"set hostname \"Zorvix\"\r\n"}
# What the scenarios skip with when the machine gives them no small file
# system (ctest's SKIP_RETURN_CODE), and where in a scenario's folder it is.
SKIPPED = 77
SMALL = "small"


class Situation(InstallerScenario):
    """installer.py's scenario, with the whole state it checks at once."""

    def __init__(self, name, opts):
        # A small drive that a run ended from outside left mounted would keep
        # the scenario's folder from being made afresh.
        subprocess.run(["umount", "-l", os.path.join(opts.work, name, SMALL)], capture_output=True, timeout=30)
        super().__init__(name, opts)
        self.mounts = []

    def state(self, *others):
        """The Quake II folder's files and folders, and those of the Windows
        folders `others`, the entries and the shortcuts of the user and of
        the machine."""
        return {"folder": snapshot(self.quake),
                **{f: snapshot(self.unix_path(f)) for f in others},
                "entries": [self.entry(machine) for machine in (False, True)],
                "shortcuts": [self.shortcut(machine) for machine in (False, True)]}

    def expect_state(self, before, when, *others):
        """Everything that `before` holds (a state, or a part of one) as it
        was, byte for byte."""
        now = self.state(*others)
        wrong = []
        for what, was in before.items():
            if now[what] == was:
                continue
            if what == "entries":
                wrong.append(f"the entries, the user's and the machine's, were {was} and are {now[what]}")
            elif what == "shortcuts":
                wrong.append(f"the shortcuts, the user's and the machine's, changed: there were "
                             f"{[installer.shell_link(k) for k in was]}, there are "
                             f"{[installer.shell_link(k) for k in now[what]]}")
            else:
                (files, folders), (old, were) = now[what], was
                changed = sorted(p for p in set(files) | set(old) if files.get(p) != old.get(p))
                wrong.append(f"in {'the Quake II folder' if what == 'folder' else what}, these files changed, "
                             f"came or went: {few(changed)}, and these folders: {few(folders ^ were)}")
        if wrong:
            raise Failure(f"{when}: expected everything as it was before; " + "; ".join(wrong))

    def code(self, *argv, cwd=None, others_end=True):
        """The exit code of a Windows program, run as installer.py's
        scenarios run it, from the Unix folder cwd (the prefix's C:\\ for a
        folder in it). A silent run has no one to answer a window: one that
        does not end within a minute waits on one."""
        env = dict(os.environ, **self.env)
        # Its output to a log: Wine's services that it starts while another
        # program runs on would keep a pipe open.
        try:
            with open(os.path.join(self.dir, "wine.log"), "ab") as log:
                result = subprocess.run(["wine", *argv], env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=log,
                                        stderr=log, timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure(f"expected {ntpath.basename(argv[0])} {' '.join(argv[1:])} to end; it still ran after a "
                          "minute, as if it waited on a window")
        if others_end:
            self.wait_for_programs()
        return result.returncode

    def wait_for_programs(self):
        """Until every program of the prefix has ended."""
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **self.env), capture_output=True, timeout=60)

    def install_code(self, folder=QUAKE, earlier=False, others_end=True):
        return self.code(self.installer(earlier), "/S", *(silent_folder(folder) if folder else []),
                         others_end=others_end)

    def uninstall_code(self, folder=QUAKE, others_end=True):
        r"""The uninstaller of `folder`, run there (_?=), silent: its own exit
        code. Done, it leaves only itself, as NSIS's uninstallers run so do:
        removed here."""
        code = self.code(ntpath.join(folder, UNINSTALLER), "/S", *in_place_args(folder), others_end=others_end)
        path = os.path.join(self.quake, UNINSTALLER)
        if code == 0 and os.path.exists(path):
            os.remove(path)
        return code

    def expect_kept_for_again(self, before, when):
        """An uninstall that did not finish: what is not ours as it was, and
        the uninstaller, the record, the entry and the shortcut there, to run
        it again."""
        self.expect_theirs_kept(when)
        files = snapshot(self.quake)[0]
        now = self.state()
        missing = [p for p in (UNINSTALLER, LIST) if p not in files]
        if missing or now["entries"] != before["entries"] or now["shortcuts"] != before["shortcuts"]:
            raise Failure(f"{when}: expected the uninstaller, {LIST}, the entry and the shortcut to stay for another "
                          f"run; {missing or 'none'} went, the entries are {now['entries']} "
                          f"(were {before['entries']}), the shortcuts are "
                          f"{'as they were' if now['shortcuts'] == before['shortcuts'] else 'changed'}")

    def finish(self):
        super().finish()
        for mount in self.mounts:
            subprocess.run(["umount", "-l", mount], capture_output=True, timeout=30)


def few(paths):
    """A list of paths for a message: the first few, and how many more."""
    paths = sorted(paths)
    return str(paths) if len(paths) <= 6 else f"{paths[:6]} and {len(paths) - 6} more"


# -- /D= values it cannot use ------------------------------------------------------

# The value after /D=, as a script writes it, and the folder it names where
# an install there is one of the two right outcomes (else: exit 2 alone).
FOLDER_VALUES = {
    "missing-drive": ("a folder on a drive that is not there", "R:\\Games\\Quake 2", None),
    "quake2-exe": ("the path of quake2.exe instead of its folder", QUAKE + "\\quake2.exe", None),
    "quoted": ("the folder in quotes", f'"{QUAKE}"', QUAKE),
    "forward-slashes": ("the folder with forward slashes", QUAKE.replace("\\", "/"), QUAKE),
    "relative": ("the folder relative to C:\\, the current folder", QUAKE[3:], QUAKE),
}


def folder_value_shown(s):
    r"""The installer shown with /D= a folder on a drive that is not there:
    a message in its window names the value, and nothing is installed, in
    that folder or in another Quake II (C:\Quake2, which it proposes)."""
    what, value, names = FOLDER_VALUES["missing-drive"]
    s.lay_out()
    for path, data in DECOY_FILES.items():
        s.put(path, data, top=s.unix_path(DECOY))
    before = s.state(DECOY)
    s.show()
    s.program = installer.Program(s.display, ["wine", s.installer(), *silent_folder(value)], s.dir, s.dir,
                                  env=s.display.env(s.env))
    # The message at once, or on Install on the folder page.
    shown = installer.wait_until(lambda: s.display.windows(f"^{installer.SETUP_TITLE} ?$"), 30)
    boxes = [w for w in shown if s.display.window_name(w) == installer.SETUP_TITLE]
    if shown and not boxes:
        s.display.focus(shown[0])
        s.display.key("Return")
        boxes = installer.wait_until(lambda: [w for w in s.display.windows(f"^{installer.SETUP_TITLE}$")
                                              if w not in shown], 15)
    if not boxes:
        raise Failure(f"expected a message that {value} cannot be used; shown instead: "
                      f"{s.display.shown_names() or 'nothing'}")
    title, text, buttons = s.message(boxes[0], installer.SETUP_TITLE)
    if value not in text or "Nothing was installed" not in text:
        raise Failure(f"expected the message to name {value} and say that nothing was installed; it says {text!r}")
    s.program.stop()
    s.program = None
    s.hide()
    s.expect_state(before, f"after the message for {what}", DECOY)


def folder_value(s, case):
    r"""setup.exe /S /D=<value>, the line raw as a script hands it to
    Windows, started in C:\: either the folder the value names, or exit 2
    with nothing written anywhere; never another Quake II (C:\Quake2, which
    the installer proposes)."""
    what, value, names = FOLDER_VALUES[case]
    s.lay_out()
    for path, data in DECOY_FILES.items():
        s.put(path, data, top=s.unix_path(DECOY))
    before = s.state(DECOY)
    exe = "Z:" + s.installer().replace("/", "\\")
    code = s.code(s.opts.run_line, f'"{exe}" /S /D={value}', cwd=os.path.join(s.prefix, "drive_c"))
    if code == 2:
        s.expect_state(before, f"after the install with {what}, refused", DECOY)
        return
    if code != 0 or names is None:
        s.expect_state(before, f"after the install with {what}, which ended with {code}", DECOY)
        raise Failure(f"expected the install with {what}, /D={value}, to end with 2"
                      f"{' or to install into ' + names if names else ''}; it ended with {code}")
    s.expect_state({DECOY: before[DECOY]}, f"after the install with {what}, which ended with 0, in {DECOY}", DECOY)
    s.expect_installed(f"after the install with {what}", folder=names)


# -- a record damaged, or saved again in another encoding -------------------------

def cut_in_a_line(data):
    """The record cut short in the middle of a line, as a full disk or a
    crash leaves a file."""
    at = len(data) // 2
    while data[at - 1:at + 1].strip(b"\r\n") != data[at - 1:at + 1]:
        at += 1
    return data[:at]


def naming_theirs(s, data, hashed=False):
    r"""Lines that name other programs' files exactly, as today's release
    writes a name in its list: quake2.exe, zorvix\motd.txt, baseq2\pak0.pak,
    readme.txt and zorvix\server.cfg; or hashed, as the record writes a
    file it wrote, with each one's true SHA-256, as an edited record may."""
    lines = []
    for path in ("quake2.exe", "zorvix/motd.txt", "baseq2/pak0.pak", "readme.txt", "zorvix/server.cfg"):
        name = path.replace("/", "\\")
        lines.append(f"{hashlib.sha256(s.theirs[path]).hexdigest()}  {name}" if hashed else name)
    return data + "".join(line + "\r\n" for line in lines).encode()


# How each is made from the record that the install wrote, and whether it
# can be read (then the uninstall removes all that is ours, and ends with 0).
RECORDS = {
    "empty": ("an empty record", lambda s, data: b"", False),
    "cut-short": ("a record cut short in a line", lambda s, data: cut_in_a_line(data), False),
    "utf8-bom": ("the record saved as UTF-8 with a BOM", lambda s, data: b"\xef\xbb\xbf" + data, True),
    "utf16": ("the record saved as UTF-16 with its BOM",
              lambda s, data: "\ufeff".encode("utf-16-le") + data.decode("utf-8").encode("utf-16-le"), True),
    "lf": ("the record saved with LF line ends", lambda s, data: data.replace(b"\r\n", b"\n"), True),
    # A power cut leaves a file's end as zeros, its size already written.
    "zeros": ("a record whose second half is zeros",
              lambda s, data: data[:len(data) // 2] + bytes(len(data) - len(data) // 2), False),
    "names-theirs": ("a record whose lines name other programs' files", naming_theirs, True),
    "names-theirs-hashed": ("a record whose lines name other programs' files with their SHA-256",
                            lambda s, data: naming_theirs(s, data, hashed=True), True),
}


def damage(s, case):
    what, change, readable = RECORDS[case]
    path = os.path.join(s.quake, LIST)
    with open(path, "rb") as f:
        data = f.read()
    with open(path, "wb") as f:
        f.write(change(s, data))
    return what, readable


def damaged_record(s, case):
    """The uninstall with a record damaged so: it never removes a file that
    is not ours, and ends with 0 only when nothing of ours is left; else the
    uninstaller, the record, the entry and the shortcut stay, and an install
    over it takes over what is ours. An upgrade over such a record of the
    earlier version installs this one."""
    s.lay_out()
    s.add_theirs(SERVER_CFG)
    s.install()
    what, readable = damage(s, case)
    before = s.state()
    code = s.uninstall_code()
    if code == 0:
        s.expect_nothing_of_ours(f"after the uninstall with {what}, which ended with 0")
    else:
        s.expect_kept_for_again(before, f"after the uninstall with {what}, which ended with {code}")
        if readable:
            raise Failure(f"expected the uninstall with {what}, which it can read, to remove all of ours and end "
                          f"with 0; it ended with {code}")
        s.install()
        s.expect_installed(f"after an install over what the uninstall with {what} left")
        s.uninstall()
        s.expect_nothing_of_ours(f"after the uninstall of the install over {what}")
    if readable:
        s.install(earlier=True)
        damage(s, case)
        s.install(folder=None)
        s.expect_installed(f"after an upgrade over {what} of the earlier version")
        s.uninstall()
        s.expect_nothing_of_ours(f"after the uninstall of the upgrade over {what}")


def plain_list(s):
    """The list that today's release writes: each file it wrote, then the
    uninstaller and the list, then each folder it made, deepest first, one
    name a line with backslashes, CR LF."""
    files = [p for p in s.files_of(earlier=True) if p not in installer.EARLIER_ONLY]
    folders = {p.rsplit("/", n)[0] + "/" for p in files for n in range(1, p.count("/") + 1)}
    folders = sorted(folders - s.before, key=lambda f: -f.count("/"))
    names = files + [UNINSTALLER, LIST] + folders
    return "".join(n.replace("/", "\\") + "\r\n" for n in names).encode()


def upgrade_from_a_plain_list(s):
    r"""An install of today's release, with its plain list of names (no
    SHA-256) naming other programs' files too: the upgrade installs this
    version and keeps every file that no release wrote; its uninstall then
    leaves the folder as it was."""
    s.lay_out()
    s.add_theirs(SERVER_CFG)
    s.install(earlier=True)
    # Today's release: the earlier version's files but those this one has not.
    for path in installer.EARLIER_ONLY:
        os.remove(os.path.join(s.quake, *path.split("/")))
        os.rmdir(os.path.dirname(os.path.join(s.quake, *path.split("/"))))
    with open(os.path.join(s.quake, LIST), "wb") as f:
        f.write(naming_theirs(s, plain_list(s)))
    s.install(folder=None)
    s.expect_installed("after the upgrade over today's release's plain list")
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall of the upgrade over a plain list")


# -- an install that cannot finish -------------------------------------------------

SMALL_DRIVE = "F:"


def full_disk(s):
    r"""A drive with room for about half of the launcher: the install ends
    with 2, and the folder, the entry and the shortcut are as before; with
    room again, the same installer installs, and its uninstall leaves the
    folder as it was."""
    s.lay_out()
    small = os.path.join(s.dir, SMALL)
    os.makedirs(small)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256m,mode=0755", "zorvix-small", small],
                             capture_output=True, text=True, timeout=30)
    if mounted.returncode != 0:
        print(f"skipped: this machine mounts no small file system for the drive ({mounted.stderr.strip()})")
        raise SystemExit(SKIPPED)
    s.mounts.append(small)
    os.symlink(small, os.path.join(s.prefix, "dosdevices", SMALL_DRIVE.lower()))
    folder = SMALL_DRIVE + "\\Quake 2"
    s.quake = os.path.join(small, "Quake 2")
    s.fill()

    def resize(size):
        run(["mount", "-o", f"remount,size={size}", small], "mount -o remount")
    disk = os.statvfs(small)
    used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize
    half = sum(len(d) for d in s.zip.values()) // 2
    resize(used + half)
    before = s.state()
    code = s.install_code(folder)
    s.expect_state(before, f"after the install on a drive with room for half of it, which ended with {code}")
    if code != 2:
        raise Failure(f"expected the install on a drive with room for half of it to end with 2; it ended with {code}")
    resize("256m")
    s.install(folder=folder)
    s.expect_installed("after the install with room again", folder=folder)
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall from the drive that had been full")


# A file of the earlier version's late in the install, held open by another
# program.
HELD = "zorvix-launch-licences/qt-3rdparty/zlib/LICENSE"


def file_held_halfway(s):
    r"""The earlier version installed, and one of its files held open by
    another program so that it cannot be written over, though a probe gets
    in: the upgrade ends with 2 and leaves the folder, the entry and the
    shortcut as they were; once the file is free, the same installer
    installs."""
    s.lay_out()
    s.install(earlier=True)
    before = s.state()
    held = ntpath.join(QUAKE, HELD.replace("/", "\\"))
    holder = subprocess.Popen(["wine", s.opts.hold_file, held], env=dict(os.environ, **s.env),
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        said = holder.stdout.readline().decode(errors="replace").strip()
        if said != "held":
            raise Failure(f"expected the helper to hold {held} open; it says {said!r}")
        code = s.install_code(others_end=False)
    finally:
        holder.stdin.close()
        holder.wait(30)
    s.wait_for_programs()
    s.expect_state(before, f"after the upgrade that could not write {HELD}, which ended with {code}")
    if code != 2:
        raise Failure(f"expected the upgrade that could not write {HELD} to end with 2; it ended with {code}")
    s.install(folder=None)
    s.expect_installed("after the upgrade once the file is free")
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall")


# -- the same folder by another name -----------------------------------------------

LONG = "C:\\Quake II Games"


def short_name(s, folder):
    r"""The folder's short (8.3) name, as dir /x shows it: Wine makes its
    own, not QUAKEI~1."""
    parent, name = ntpath.split(folder)
    out = run(["wine", "cmd", "/c", "dir", "/x", parent], "dir /x", dict(os.environ, **s.env)).decode(errors="replace")
    for line in out.splitlines():
        m = re.search(r"<DIR>\s+(\S+)\s+" + re.escape(name) + r"\s*$", line)
        if m:
            return ntpath.join(parent, m.group(1))
    raise Failure(f"expected dir /x to show a short name of {folder}; it shows\n{out}")


def expect_one_install(s, when, folders):
    """Installed in the folder, however it is spelled: the installer's
    files, one entry and one shortcut, each naming the folder in one of its
    spellings `folders`."""
    s.expect_theirs_kept(when)
    files = snapshot(s.quake)[0]
    wrong = sorted(p for p, data in s.zip.items() if files.get(p) != data)
    extra = sorted(set(files) - set(s.zip) - set(s.theirs) - {UNINSTALLER, LIST})
    if wrong or extra or UNINSTALLER not in files or LIST not in files:
        raise Failure(f"{when}: expected the installer's files, its uninstaller and its record; missing or "
                      f"different: {wrong}; also there: {extra}")
    entries = [e for e in (s.entry(False), s.entry(True)) if e]
    shortcuts = [installer.shell_link(k) for k in (s.shortcut(False), s.shortcut(True)) if k]
    same = {f.lower() for f in folders}
    if len(entries) != 1 or entries[0].get("InstallLocation", "").lower() not in same \
            or len(shortcuts) != 1 or ntpath.dirname(shortcuts[0][0] or "").lower() not in same:
        raise Failure(f"{when}: expected one entry and one shortcut, both naming {' or '.join(folders)}; the entries "
                      f"are {entries}, the shortcuts start {shortcuts}")


# Each: the install, then the next step, then the uninstall, by "short" or
# "long" name of the folder, or the long one in lower case with a trailing
# backslash.
SPELLINGS = {
    "short-then-long": ["short", "long", "long"],
    "long-then-short": ["long", "short", "short"],
    "uninstall-by-long": ["short", None, "long"],
    "other-case": ["long", "lower", "lower"],
}


def folder_by_another_name(s, case):
    """An install by the folder's short name and an install or uninstall by
    its long name, or the other way round, or by another spelling: one
    install, one entry, one shortcut, and the uninstall removes them all."""
    first, then, last = SPELLINGS[case]
    s.lay_out()
    s.quake = s.unix_path(LONG)
    s.fill()
    names = {"long": LONG, "short": short_name(s, LONG), "lower": LONG.lower() + "\\"}
    s.install(folder=names[first])
    expect_one_install(s, f"after the install by the {first} name", list(names.values()))
    if then:
        s.install(folder=names[then])
        expect_one_install(s, f"after the install by the {first} name, then by the {then}", list(names.values()))
    code = s.uninstall_code(names[last])
    if code != 0:
        raise Failure(f"expected the uninstall by the {last} name to end with 0; it ended with {code}")
    s.expect_nothing_of_ours(f"after the uninstall by the {last} name")


# -- what is of our name and not ours ----------------------------------------------

ELSEWHERE = "C:\\Tools\\Zorvix Launch"   # the zip, extracted by the player


def shell_link_to(target, folder):
    """A shell link (.lnk) to the program `target`, started in `folder`, as
    the shell writes one: its link information with the local path, and the
    working folder."""
    volume = (17).to_bytes(4, "little") + (3).to_bytes(4, "little") + bytes(4) + (16).to_bytes(4, "little") + b"\0"
    path = target.encode("cp1252") + b"\0"
    info_header = 28
    info = ((1).to_bytes(4, "little") + info_header.to_bytes(4, "little")
            + (info_header + len(volume)).to_bytes(4, "little") + bytes(4)
            + (info_header + len(volume) + len(path)).to_bytes(4, "little"))
    body = volume + path + b"\0"
    info = (info_header + len(body)).to_bytes(4, "little") + info_header.to_bytes(4, "little") + info + body
    flags = 0x2 | 0x10 | 0x80   # link information, a working folder, Unicode strings
    header = ((0x4C).to_bytes(4, "little") + bytes.fromhex("0114020000000000c000000000000046")
              + flags.to_bytes(4, "little") + (0x20).to_bytes(4, "little") + bytes(24) + bytes(4) + bytes(4)
              + (1).to_bytes(4, "little") + bytes(2) + bytes(10))
    text = folder.encode("utf-16-le")
    return header + info + (len(folder)).to_bytes(2, "little") + text + bytes(4)


def players_own(s, case):
    r"""The player's own Start menu shortcut "Zorvix Launch", to the zip they
    extracted elsewhere, or an Apps & features entry of our name that a
    package manager made for it: the install and its uninstall leave it as
    it is, byte for byte, and the folder elsewhere too."""
    s.lay_out()
    with installer.zipfile.ZipFile(s.package()) as z:
        z.extractall(s.unix_path(ELSEWHERE))
    target = ntpath.join(ELSEWHERE, LAUNCHER)
    if case == "shortcut":
        what = "the player's own shortcut"
        users = [u for u in os.listdir(os.path.join(s.prefix, "drive_c", "users")) if u != "Public"]
        s.put("Zorvix Launch.lnk", shell_link_to(target, ELSEWHERE),
              top=os.path.join(s.prefix, "drive_c", "users", users[0], "AppData", "Roaming", "Microsoft", "Windows",
                               "Start Menu", "Programs"))
        if installer.shell_link(s.shortcut(False)) != (target, ELSEWHERE):
            raise Failure(f"expected the player's shortcut to start {target}; it starts "
                          f"{installer.shell_link(s.shortcut(False))}")
    else:
        what = "a package manager's entry of our name"
        s.put("uninstall.cmd", b"@rmdir /s /q \"C:\\Tools\\Zorvix Launch\"\r\n", top=s.unix_path(ELSEWHERE))
        for name, value in (("DisplayName", "Zorvix Launch"), ("DisplayVersion", "0.1 (zip)"),
                            ("Publisher", "A package manager"), ("InstallLocation", ELSEWHERE),
                            ("UninstallString", f'"{ELSEWHERE}\\uninstall.cmd"')):
            run(["wine", "reg", "add", "HKCU\\" + installer.KEY, "/v", name, "/d", value, "/f"], "reg add",
                dict(os.environ, **s.env))
    theirs = {ELSEWHERE: snapshot(s.unix_path(ELSEWHERE)), "mine": mine(s, case)}

    def expect_theirs(when):
        if mine(s, case) != theirs["mine"]:
            raise Failure(f"{when}: expected {what} to stay as it was, byte for byte; it "
                          f"{'went' if mine(s, case) is None else 'changed'}")
        s.expect_state({ELSEWHERE: theirs[ELSEWHERE]}, when, ELSEWHERE)
        s.expect_theirs_kept(when)
    code = s.install_code()
    expect_theirs(f"after the install beside {what}, which ended with {code}")
    if code == 0:
        code = s.uninstall_code()
        expect_theirs(f"after the uninstall beside {what}, which ended with {code}")
        if code != 0:
            raise Failure(f"expected the uninstall beside {what} to end with 0; it ended with {code}")
    elif code != 2:
        raise Failure(f"expected the install beside {what} to end with 0 or 2; it ended with {code}")
    extra = sorted(set(snapshot(s.quake)[0]) - set(s.theirs))
    if extra:
        raise Failure(f"expected nothing of ours left in the Quake II folder; there are {extra}")


def mine(s, case):
    """The player's shortcut's bytes, or the entry's values."""
    return s.shortcut(False) if case == "shortcut" else s.entry(False)


# -- a folder that no longer holds the install -------------------------------------

def folder_renamed(s):
    r"""The Quake II folder renamed after the install, and its uninstaller
    run there: it removes its files, and the entry and the shortcut that
    name the old folder."""
    s.lay_out()
    s.install()
    renamed = QUAKE + " old"
    os.rename(s.quake, s.unix_path(renamed))
    s.quake = s.unix_path(renamed)
    code = s.uninstall_code(renamed)
    if code != 0:
        raise Failure(f"expected the uninstall in the renamed folder to end with 0; it ended with {code}")
    s.expect_nothing_of_ours("after the uninstall in the renamed folder")


def folder_renamed_shown(s):
    r"""The uninstaller shown in the renamed folder: Uninstall removes the
    entry that names the old folder, and a message says so, naming it."""
    s.lay_out()
    s.install()
    renamed = QUAKE + " old"
    os.rename(s.quake, s.unix_path(renamed))
    s.quake = s.unix_path(renamed)
    s.show()
    s.program = installer.Program(s.display, ["wine", ntpath.join(renamed, UNINSTALLER), *in_place_args(renamed)],
                                  s.dir, s.dir, env=s.display.env(s.env))
    page = installer.wait_until(lambda: s.display.windows(f"^{installer.UNINSTALL_TITLE} ?$"), 30)
    if len(page) != 1:
        raise Failure(f"expected the uninstaller's window; shown instead: {s.display.shown_names() or 'nothing'}")
    s.display.focus(page[0])
    s.display.key("Return")
    box = installer.wait_until(lambda: [w for w in s.display.windows(f"^{installer.UNINSTALL_TITLE}$")
                                        if w != page[0]], 15)
    if not box:
        raise Failure(f"expected the uninstaller to say that it removed the entry of {QUAKE}, which holds no "
                      f"install; nothing was shown")
    title, text, buttons = s.message(box[0], installer.UNINSTALL_TITLE)
    # The old folder itself, not the renamed one that begins as it does.
    if not re.search(re.escape(QUAKE) + r"(?! old)(?![\w\\])", text):
        raise Failure(f"expected the uninstaller's message to name {QUAKE}, whose entry it removed; it says {text!r}")
    s.program.stop()
    s.program = None
    s.hide()
    if s.entry() is not None or s.shortcut() is not None:
        raise Failure(f"expected the entry and the shortcut of {QUAKE} to be gone; the entry is {s.entry()}, the "
                      f"shortcut {'there' if s.shortcut() else 'gone'}")


def folder_deleted(s):
    """The Quake II folder deleted after the install, then an install into
    another: the entry and the shortcut are the new folder's alone, and its
    uninstall leaves nothing of ours."""
    s.lay_out()
    s.install()
    shutil.rmtree(s.quake)
    s.quake = s.unix_path(SECOND)
    s.fill()
    s.install(folder=SECOND)
    s.expect_installed("after the install elsewhere once the first folder was deleted", folder=SECOND)
    s.uninstall()
    s.expect_nothing_of_ours("after the uninstall of the second folder")


# -- two at once -------------------------------------------------------------------

def shown_uninstaller(s):
    """The uninstaller shown in place, on its first page."""
    program = installer.Program(s.display, ["wine", ntpath.join(QUAKE, UNINSTALLER), *in_place_args(QUAKE)],
                                s.dir, s.dir, env=s.display.env(s.env))
    page = installer.wait_until(lambda: s.display.windows(f"^{installer.UNINSTALL_TITLE} ?$"), 30)
    if len(page) != 1:
        program.stop()
        raise Failure(f"expected the uninstaller's window; shown instead: {s.display.shown_names() or 'nothing'}")
    return program


# The one that waits on its first page, and the silent one started then.
TWO_AT_ONCE = {
    "two-installers": ("installer", "installer"),
    "two-uninstallers": ("uninstaller", "uninstaller"),
    "installer-while-uninstalling": ("uninstaller", "installer"),
}


def two_at_once(s, case):
    """One shown and waiting on its first page, a silent one started then:
    the second ends with 2 and changes nothing."""
    first, second = TWO_AT_ONCE[case]
    s.lay_out()
    if first == "uninstaller":
        s.install()
    before = s.state()
    if first == "installer":
        s.show_installer()
    else:
        s.show()
        s.program = shown_uninstaller(s)
    if second == "installer":
        code = s.install_code(others_end=False)
    else:
        code = s.uninstall_code(others_end=False)
    s.program.stop()
    s.program = None
    s.hide()
    s.expect_state(before, f"after a silent {second} while an {first} runs, which ended with {code}")
    if code != 2:
        raise Failure(f"expected a silent {second} while an {first} runs to end with 2; it ended with {code}")


def two_installers_shown(s):
    """A second installer shown while one waits on its first page: it says
    so in a message, and once that is answered ends with 2, changing
    nothing."""
    s.lay_out()
    before = s.state()
    s.show_installer()
    second = installer.Program(s.display, ["wine", s.installer(), *silent_folder(QUAKE)], s.dir, s.dir,
                               env=s.display.env(s.env))
    try:
        box = installer.wait_until(lambda: s.display.windows(f"^{installer.SETUP_TITLE}$"), 30)
        if not box:
            raise Failure(f"expected the second installer to say that one runs already; shown instead: "
                          f"{s.display.shown_names()}")
        title, text, buttons = s.message(box[0], installer.SETUP_TITLE)
        s.display.focus(box[0])
        s.display.key("Return")
        code = second.wait(15)
        if code != 2:
            raise Failure(f"expected the second installer to end with 2 once its message {text!r} was answered; "
                          f"it {'still runs' if code is None else f'ended with {code}'}")
    finally:
        second.stop()
    s.program.stop()
    s.program = None
    s.hide()
    s.expect_state(before, "after a second installer shown while one runs")


# -- Program Files -----------------------------------------------------------------

STEAM = "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Quake 2"


def under_steam(s):
    r"""Steam's default library under Program Files (x86): the install (with
    Wine's administrator rights) is there and for every user; its uninstall
    removes it all."""
    installer.for_every_user(s, STEAM, "in Steam's library under Program Files (x86)")


def cases(prefix, table, scenario):
    return {f"{prefix}-{case}": (lambda s, case=case: scenario(s, case)) for case in table}


SCENARIOS = {
    **cases("windows-installer-folder-value", FOLDER_VALUES, folder_value),
    "windows-installer-folder-value-shown": folder_value_shown,
    **cases("windows-installer-record", RECORDS, damaged_record),
    "windows-installer-upgrade-plain-list": upgrade_from_a_plain_list,
    "windows-installer-full-disk": full_disk,
    "windows-installer-file-held": file_held_halfway,
    **cases("windows-installer-folder", SPELLINGS, folder_by_another_name),
    **cases("windows-installer-keeps-players", ("shortcut", "entry"), players_own),
    "windows-installer-folder-renamed": folder_renamed,
    "windows-installer-folder-renamed-shown": folder_renamed_shown,
    "windows-installer-folder-deleted": folder_deleted,
    **cases("windows-installer", TWO_AT_ONCE, two_at_once),
    "windows-installer-two-installers-shown": two_installers_shown,
    "windows-installer-steam-library": under_steam,
}


def main():
    return wine.run_scenarios(SCENARIOS, Situation, installer.setup, installer.SETUP,
                              options=(*installer.SCENARIO_OPTIONS, "hold-file", "run-line"),
                              paths=(*installer.SCENARIO_PATHS, "hold-file", "run-line"))


if __name__ == "__main__":
    sys.exit(main())
