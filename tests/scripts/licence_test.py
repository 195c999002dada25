#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Every file of the project names the launcher's licence and its copyright
holder: in SPDX lines among its first lines, or, for a file that cannot
carry a comment, in its FILE.license beside it. The font's licence alone is
another's. LICENSE and LICENSES/ hold the text of the licence the lines
name. `reuse lint` checks the form; this checks which licence it is.

    licence_test.py SOURCE_DIR
"""

import os
import sys

# Run from the source tree: leave no compiled cache beside the sources.
sys.dont_write_bytecode = True
from tracked import tracked_files  # noqa: E402

SOURCE = os.path.abspath(sys.argv[1])
# Split, so that this file's own lines are not taken for its licence.
SPDX = "SPDX-"
TAGS = [SPDX + "License-Identifier: GPL-2.0-or-later", SPDX + "FileCopyrightText: The Zorvix Launch developers"]
# Files under another's licence, with the licence their FILE.license names.
OTHERS = {"resources/fonts/LiberationSans-LICENSE.txt": SPDX + "License-Identifier: OFL-1.1"}
# The licence texts themselves.
TEXTS = ("LICENSE", "LICENSES/")
failures = []

files = tracked_files(SOURCE)
if len(files) < 50:
    failures.append(f"only {len(files)} files found in {SOURCE}")


def head(path, size=600):
    with open(os.path.join(SOURCE, path), "rb") as f:
        return f.read(size)


for path in files:
    if path.startswith(TEXTS) or path.endswith(".license"):
        continue
    sidecar = path + ".license"
    if path in OTHERS:
        if not os.path.isfile(os.path.join(SOURCE, sidecar)) or OTHERS[path].encode() not in head(sidecar):
            failures.append(f"{path}: expected '{OTHERS[path]}' in {sidecar}")
        continue
    where = sidecar if os.path.isfile(os.path.join(SOURCE, sidecar)) else path
    text = head(where)
    missing = [tag for tag in TAGS if tag.encode() not in text]
    if missing:
        failures.append(f"{path}: no {missing} line in the first lines of {where}")
for path in files:
    if path.endswith(".license") and path[:-len(".license")] not in files:
        failures.append(f"{path}: the file it speaks for, {path[:-len('.license')]}, is not there")

with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as f:
    licence = f.read()
if "GNU GENERAL PUBLIC LICENSE" not in licence or "Version 2, June 1991" not in licence:
    failures.append("LICENSE does not hold the text of the GNU GPL, version 2")
# LICENSE is what the packages carry; LICENSES/ is where REUSE looks.
with open(os.path.join(SOURCE, "LICENSES", "GPL-2.0-or-later.txt"), encoding="utf-8") as f:
    if f.read() != licence:
        failures.append("LICENSES/GPL-2.0-or-later.txt is not LICENSE's text")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
