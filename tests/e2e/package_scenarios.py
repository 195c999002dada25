#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Scenarios of the Windows package's zip itself, read as a player reads it:
it needs wine.py's setup (the zip), and no Wine.

    package_scenarios.py --work DIR --scenario NAME --package ZIP-NAME --version VERSION"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine  # noqa: E402
from installer import zip_files  # noqa: E402
from xdriver import Failure  # noqa: E402

PLAYERS_README = "zorvix-launch-README.txt"


def zip_readme_for_players(s):
    """The zip's README for players, with CRLF line ends: the files go into
    the Quake II folder itself, where Extract All's proposed folder is not;
    the installer by its name; and removing the zip's files names each of
    them, the plugins by their folders in plugins\."""
    files = zip_files(s.package())
    data = files.get(PLAYERS_README)
    if data is None:
        raise Failure(f"expected {PLAYERS_README} at the top of the zip; it holds {sorted(files)}")
    if data.count(b"\n") != data.count(b"\r\n") or not data.endswith(b"\r\n"):
        raise Failure(f"expected every line of {PLAYERS_README} to end with CR LF, as Notepad shows them")
    text = data.decode("utf-8").replace("\r\n", "\n")
    name = f"zorvix-launch-{s.opts.version}-windows-x64"
    removing = text.split("Removing it", 1)[-1].split("\nLicences", 1)[0]
    needed = ["Quake II folder itself", "Extract All", name + "-setup.exe"]
    missing = [words for words in needed if words not in text]
    # The folder that Extract All proposes, named for the zip.
    if not re.search(re.escape(name) + r"(?!-setup)", text):
        missing.append(name)
    # Each file at the top, the licences' folder, and each plugin.
    for path in files:
        top, _, rest = path.partition("/")
        named = top if top != "plugins" else rest.replace("/", "\\")
        if named not in removing:
            missing.append(f"{named} (among the files to remove)")
    if missing:
        raise Failure(f"expected {PLAYERS_README} to say {missing}; it says:\n{text}")



SCENARIOS = {
    "windows-zip-readme": zip_readme_for_players,
}


def main():
    return wine.run_scenarios(SCENARIOS, wine.WineScenario, wine.setup, wine.SETUP, options=("package", "version"),
                              paths=())


if __name__ == "__main__":
    sys.exit(main())
