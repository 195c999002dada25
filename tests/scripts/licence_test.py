#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every file of the project names its licence: in an SPDX line among its
first lines, or, for a file that cannot carry a comment, through REUSE.toml.
LICENSE holds the text of the licence the lines name.

    licence_test.py SOURCE_DIR
"""

import os
import re
import subprocess
import sys
import tomllib

SOURCE = os.path.abspath(sys.argv[1])
TAG = "SPDX-License-Identifier: GPL-2.0-or-later"
failures = []

with open(os.path.join(SOURCE, "REUSE.toml"), "rb") as f:
    annotated = [p for a in tomllib.load(f)["annotations"]
                 for p in ([a["path"]] if isinstance(a["path"], str) else a["path"])]


def glob_regex(pattern):
    # REUSE's globs: "**" crosses folders, "*" does not.
    parts = re.split(r"(\*\*/?|\*)", pattern)
    regex = "".join(".*" if p.startswith("**") else "[^/]*" if p == "*" else re.escape(p) for p in parts)
    return re.compile(regex + r"\Z")


annotated = [glob_regex(p) for p in annotated]


def covered(path):
    return any(r.match(path) for r in annotated)


files = subprocess.run(["git", "-C", SOURCE, "ls-files", "--cached", "--others", "--exclude-standard"],
                       check=True, capture_output=True, text=True).stdout.split("\n")
files = [f for f in files if f and os.path.isfile(os.path.join(SOURCE, f))]
if len(files) < 50:
    failures.append(f"only {len(files)} files found in {SOURCE}")
for path in files:
    with open(os.path.join(SOURCE, path), "rb") as f:
        head = f.read(600)
    if TAG.encode() not in head and not covered(path):
        failures.append(f"{path}: no '{TAG}' line in its first lines, and not in REUSE.toml")

with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as f:
    licence = f.read()
if "GNU GENERAL PUBLIC LICENSE" not in licence or "Version 2, June 1991" not in licence:
    failures.append("LICENSE does not hold the text of the GNU GPL, version 2")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
