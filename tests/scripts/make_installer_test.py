#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""packaging/make-installer writes data, not code: it hands makensis the
release's table (each file's SHA-256 and name, as sha256sum lists them) and
the table of released names, and refuses, before makensis, a file whose
name no release has written. A stand-in makensis on PATH records what it
is given.

    make_installer_test.py SOURCE_DIR
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1])
MAKE = os.path.join(SOURCE, "packaging", "make-installer")
failures = []

STANDIN = """#!/bin/sh
# Keeps each -D of the call, and the release's table it names.
for arg in "$@"; do
  case "$arg" in
    -DZL_RELEASE=*) cp "${arg#-DZL_RELEASE=}" "$RECORDED/release.txt" ;;
  esac
  printf '%s\\n' "$arg" >> "$RECORDED/args.txt"
done
"""


def make(files, names):
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "files")
        for path, data in files.items():
            full = os.path.join(tree, *path.split("/"))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        table = os.path.join(work, "names.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write("# every name\n" + "".join(n + "\n" for n in names))
        bin_dir = os.path.join(work, "bin")
        os.makedirs(bin_dir)
        with open(os.path.join(bin_dir, "makensis"), "w") as f:
            f.write(STANDIN)
        os.chmod(os.path.join(bin_dir, "makensis"), 0o755)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], RECORDED=work)
        result = subprocess.run([MAKE, "--names", table, tree, "1.2.3.4", os.path.join(work, "rules.exe"),
                                 os.path.join(work, "setup.exe")], env=env, capture_output=True, text=True)
        recorded = {}
        for name in ("release.txt", "args.txt"):
            path = os.path.join(work, name)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    recorded[name] = f.read()
        return result, recorded


files = {"zorvix-launch.exe": b"the launcher", "plugins/platforms/qwindows.dll": b"the platform"}
names = ["zorvix-launch.exe", "plugins\\platforms\\qwindows.dll"]

result, recorded = make(files, names)
expected = "".join(f"{hashlib.sha256(d).hexdigest()}  {p.replace('/', chr(92))}\r\n"
                   for p, d in sorted(files.items(), key=lambda f: (f[0].count("/"), f[0]))).encode()
if result.returncode != 0:
    failures.append(f"expected make-installer to make an installer of named files; it ended with "
                    f"{result.returncode}: {result.stderr}")
elif sorted(recorded.get("release.txt", b"").split(b"\r\n")) != sorted(expected.split(b"\r\n")):
    failures.append(f"expected the release's table {expected!r}; makensis was given {recorded.get('release.txt')!r}")
elif b"-DZL_NAMES=" not in recorded.get("args.txt", b"") or b"!insertmacro" in recorded.get("args.txt", b""):
    failures.append(f"expected makensis to be given the names' table, and data alone; it was given "
                    f"{recorded.get('args.txt')!r}")

result, recorded = make(dict(files, **{"plugins/generic/new.dll": b"a new plugin"}), names)
if result.returncode == 0 or "plugins\\generic\\new.dll" not in result.stderr or recorded:
    failures.append(f"expected make-installer to refuse, before makensis, a file no release has written, naming "
                    f"it; it ended with {result.returncode}, said {result.stderr!r}, and makensis ran: "
                    f"{bool(recorded)}")

for failure in failures:
    print("FAILED", failure)
sys.exit(1 if failures else 0)
