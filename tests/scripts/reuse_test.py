#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""`reuse lint` (Debian's reuse) on the files that git tracks, as they are in
the checkout: a scratch file nobody added is none of the project's. They are
copied into a folder of their own, where reuse sees nothing else.

    reuse_test.py SOURCE_DIR REUSE

REUSE is the program CMake found; empty or ...-NOTFOUND, the test says what
to install and is skipped (status 77), or fails under CI, which runs every
check."""

import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1])
REUSE = sys.argv[2] if len(sys.argv) > 2 else ""

if not REUSE or REUSE.endswith("-NOTFOUND"):
    print("reuse is not installed: install Debian's reuse (apt-get install reuse; scripts/test installs it), "
          "then configure the build again", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)

tracked = subprocess.run(["git", "-C", SOURCE, "ls-files", "--cached", "-z"], check=True,
                         capture_output=True).stdout.decode("utf-8").split("\0")
with tempfile.TemporaryDirectory(prefix="zorvix-reuse-") as copy:
    for path in tracked:
        source = os.path.join(SOURCE, path)
        if not path or not os.path.lexists(source):
            continue  # deleted in the checkout, not yet in git
        os.makedirs(os.path.dirname(os.path.join(copy, path)), exist_ok=True)
        shutil.copy2(source, os.path.join(copy, path), follow_symlinks=False)
    sys.exit(subprocess.run([REUSE, "--root", copy, "lint"]).returncode)
