#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""scripts/release and the release notes it takes from CHANGELOG.md.

    release_test.py SOURCE_DIR

The notes: a table of changelogs and the entry each gives for a version, or
none. The release: run on a copy of the scripts with a scripts/windows/package
that stands in for the build and makes two small files. A version the
changelog has no entry for is refused with a message that names it, before
anything is built; the project's own version makes dist/ with both files,
SHA256SUMS that sha256sum -c verifies, and the entry as its notes."""

import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1])
failures = []

ENTRY = "### Added\n- The first thing.\n\n### Fixed\n- A fault."
NOTES_CASES = [
    # (what, changelog, version, the notes' body or None)
    ("the entry between two others",
     f"# Changelog\n\n## [Unreleased]\n- Later.\n\n## [1.0.0.2]\n{ENTRY}\n\n## [1.0.0.1]\n- Older.\n",
     "1.0.0.2", ENTRY),
    ("an entry with its date, the last, before the link references",
     f"## [1.0.0.2] - 2026-12-25\n{ENTRY}\n\n[1.0.0.2]: https://example.org/1.0.0.2\n", "1.0.0.2", ENTRY),
    ("no entry, but one whose version begins the same", f"## [1.0.0.20]\n{ENTRY}\n", "1.0.0.2", None),
    ("the version only in the text of another entry", f"## [1.0.0.1]\n- Not yet 1.0.0.2.\n", "1.0.0.2", None),
    ("an empty entry", f"## [1.0.0.2]\n\n## [1.0.0.1]\n{ENTRY}\n", "1.0.0.2", None),
]


def release_notes(changelog, version):
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "CHANGELOG.md")
        with open(path, "w", encoding="utf-8") as f:
            f.write(changelog)
        return subprocess.run([os.path.join(SOURCE, "scripts", "lib", "release-notes"), path, version],
                              capture_output=True, text=True)


for what, changelog, version, body in NOTES_CASES:
    result = release_notes(changelog, version)
    if body is None:
        if result.returncode == 0 or result.stdout or version not in result.stderr:
            failures.append(f"notes, {what}: expected a refusal that names {version}; got status "
                            f"{result.returncode}, {result.stdout!r}, {result.stderr!r}")
    elif result.returncode != 0 or result.stdout != f"# Zorvix Launch {version}\n\n{body}\n":
        failures.append(f"notes, {what}: expected\n{body!r}\ngot status {result.returncode}, {result.stdout!r}, "
                        f"{result.stderr!r}")

# The project's own changelog has an entry for the project's version.
with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
    cmake = f.read()
version = cmake.split("project(ZorvixLaunch VERSION ", 1)[1].split()[0]

STAND_IN = """#!/bin/sh
# Stands in for the build: two small files where the build would put them.
set -e
echo called >> "$(dirname "$0")/../../package-calls"
out=$(dirname "$0")/../../build-windows
mkdir -p "$out"
printf 'zip of %s' "$1" > "$out/zorvix-launch-VERSION-windows-x64.zip"
printf 'installer' > "$out/zorvix-launch-VERSION-windows-x64-setup.exe"
echo "$out/zorvix-launch-VERSION-windows-x64.zip"
echo "$out/zorvix-launch-VERSION-windows-x64-setup.exe"
"""


def release(project_version):
    """scripts/release in a copy of the project's scripts, CMakeLists.txt set
    to the version and the project's CHANGELOG.md; returns the result, the
    copy's folder and how often the package was made."""
    work = tempfile.mkdtemp()
    for name in ("release", "lib/release-notes"):
        os.makedirs(os.path.join(work, "scripts", os.path.dirname(name)), exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, "scripts", name), os.path.join(work, "scripts", name))
    os.makedirs(os.path.join(work, "scripts", "windows"))
    shutil.copy2(os.path.join(SOURCE, "CHANGELOG.md"), work)
    with open(os.path.join(work, "CMakeLists.txt"), "w", encoding="utf-8") as f:
        f.write(cmake.replace(f"VERSION {version} ", f"VERSION {project_version} ", 1))
    package = os.path.join(work, "scripts", "windows", "package")
    with open(package, "w") as f:
        f.write(STAND_IN.replace("VERSION", project_version))
    os.chmod(package, 0o755)
    result = subprocess.run([os.path.join(work, "scripts", "release")], capture_output=True, text=True, cwd=work)
    try:
        with open(os.path.join(work, "package-calls")) as f:
            calls = len(f.read().split())
    except FileNotFoundError:
        calls = 0
    return result, work, calls


# A version with no entry: refused, saying which, and nothing built.
missing = version + "9"
result, work, calls = release(missing)
if result.returncode == 0 or missing not in result.stderr or "CHANGELOG.md" not in result.stderr or calls \
        or os.path.exists(os.path.join(work, "dist")):
    failures.append(f"release of {missing}, which CHANGELOG.md has no entry for: expected a refusal naming it and "
                    f"the changelog, nothing built and no dist/; got status {result.returncode}, "
                    f"{result.stderr!r}, {calls} builds, dist/ {'made' if os.path.exists(work + '/dist') else 'not made'}")
shutil.rmtree(work)

# The project's version: both files, their checksums and the notes.
result, work, calls = release(version)
dist = os.path.join(work, "dist")
name = f"zorvix-launch-{version}"
expected = sorted([f"{name}-windows-x64.zip", f"{name}-windows-x64-setup.exe", "SHA256SUMS",
                   f"{name}-release-notes.md"])
made = sorted(os.listdir(dist)) if os.path.isdir(dist) else []
if result.returncode != 0 or calls != 1 or made != expected:
    failures.append(f"release of {version}: expected one build and dist/ with {expected}; got status "
                    f"{result.returncode} ({result.stderr!r}), {calls} builds, {made}")
else:
    check = subprocess.run(["sha256sum", "-c", "--strict", "SHA256SUMS"], cwd=dist, capture_output=True, text=True)
    with open(os.path.join(dist, "SHA256SUMS")) as f:
        sums = f.read().split("\n")[:-1]
    if check.returncode != 0 or len(sums) != 2:
        failures.append(f"SHA256SUMS does not verify both files: {sums} {check.stdout}{check.stderr}")
    with open(os.path.join(dist, f"{name}-release-notes.md"), encoding="utf-8") as f:
        notes = f.read()
    with open(os.path.join(SOURCE, "CHANGELOG.md"), encoding="utf-8") as f:
        # The entry begins below its heading, which a date may follow.
        entry = f.read().split(f"## [{version}]", 1)[1].split("\n", 1)[1].split("\n## [", 1)[0].strip("\n")
    if not entry.strip() or notes != f"# Zorvix Launch {version}\n\n{entry}\n":
        failures.append(f"expected the release notes to be the changelog's entry for {version}:\n{entry}\n"
                        f"they are:\n{notes}")
shutil.rmtree(work)

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
