# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""The project's files, for the tests that read them all."""

import os
import subprocess


def tracked_files(source):
    """What git tracks, as it is in the checkout: a scratch file nobody added
    is none of the project's, and a file deleted but not yet in git is gone."""
    names = subprocess.run(["git", "-C", source, "ls-files", "--cached"],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    return [f for f in names if f and os.path.isfile(os.path.join(source, f))]
