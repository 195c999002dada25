#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""What scripts/windows/qt does before it builds: the deb-src entries it
makes from a machine's APT sources, the cache key of its Qt, and the lock
that keeps two builds on one machine from sharing a work folder.

    windows_qt_test.py SOURCE_DIR
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap

SOURCE = os.path.abspath(sys.argv[1])
failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  expected {expected!r}\n  got      {got!r}")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(textwrap.dedent(text))


def deb_src_entries(files, codename="bookworm"):
    """The script's .list and .sources for an /etc/apt holding `files`."""
    with tempfile.TemporaryDirectory() as etc:
        os.makedirs(os.path.join(etc, "sources.list.d"))
        for name, text in files.items():
            write(os.path.join(etc, name), text)
        out = os.path.join(etc, "out")
        subprocess.run([os.path.join(SOURCE, "scripts", "windows", "deb-src-entries"), etc, codename, out], check=True)
        with open(out + ".list") as lst, open(out + ".sources") as src:
            return lst.read(), src.read()


# -- deb-src entries -----------------------------------------------------------

# The one-line format: every suite of the release, options kept; not other
# releases, other archives' suites, comments or deb-src entries.
one_line = {"sources.list": """\
    deb http://deb.debian.org/debian bookworm main contrib
    # deb http://deb.debian.org/debian bookworm-backports main
    deb http://deb.debian.org/debian bookworm-updates main
    deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
    deb http://security.debian.org bookworm/updates main
    deb-src http://deb.debian.org/debian bookworm main
    deb http://deb.debian.org/debian trixie main
    """, "sources.list.d/cloud.list": """\
    deb https://packages.example.com/apt cloud-sdk-bookworm main
    """, "sources.list.d/extra.list": """\
      deb	[ arch=amd64 ] http://deb.debian.org/debian  bookworm-proposed-updates  main
    """}
check("deb-src entries from one-line entries", deb_src_entries(one_line), ("""\
deb-src http://deb.debian.org/debian bookworm main contrib
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://security.debian.org/debian-security bookworm-security main
deb-src http://security.debian.org bookworm/updates main
deb-src	[ arch=amd64 ] http://deb.debian.org/debian  bookworm-proposed-updates  main
""", ""))

# deb822: every stanza of binary packages with a suite of the release, its
# other fields as they are; not a disabled one, nor another archive's.
deb822 = {"sources.list.d/debian.sources": """\
    Types: deb
    URIs: http://deb.debian.org/debian
    Suites: bookworm bookworm-updates
    Components: main
    Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

    types: deb deb-src
    URIs: http://deb.debian.org/debian-security
    suites: bookworm-security
    Components: main

    Types: deb
    URIs: http://deb.debian.org/debian
    Suites: bookworm-backports
    Components: main
    Enabled: no
    """, "sources.list.d/node.sources": """\
    Types: deb
    URIs: https://deb.example.com/node_20.x
    Suites: nodistro
    Components: main
    """, "sources.list.d/own-src.sources": """\
    Types: deb-src
    URIs: http://deb.debian.org/debian
    Suites: bookworm
    Components: main
    """}
check("deb-src entries from deb822 stanzas", deb_src_entries(deb822), ("", """\
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
suites: bookworm-security
Components: main

"""))
check("deb-src entries from another release's entries only", deb_src_entries(one_line, "bullseye"), ("", ""))

# -- the cache key ---------------------------------------------------------------


def tree(where):
    """The scripts and the toolchain, as windows-qt finds them."""
    for path in ("scripts/windows/qt", "scripts/lib/install-deps", "scripts/windows/deb-src-entries",
                 "cmake/mingw-w64-x86_64.cmake"):
        os.makedirs(os.path.join(where, os.path.dirname(path)), exist_ok=True)
        shutil.copy2(os.path.join(SOURCE, path), os.path.join(where, path))
    return where


def qt_prefix(where, cache, path=None):
    env = dict(os.environ, ZORVIX_CACHE=cache)
    if path:
        env["PATH"] = path + os.pathsep + env["PATH"]
    result = subprocess.run([os.path.join(where, "scripts", "windows", "qt"), "--prefix"], env=env,
                            capture_output=True, text=True, check=True)
    return result.stdout.splitlines()[-1]


with tempfile.TemporaryDirectory() as work:
    cache = os.path.join(work, "cache")
    base = tree(os.path.join(work, "base"))
    prefix = qt_prefix(base, cache)
    check("the prefix of the same script, asked twice", qt_prefix(base, cache), prefix)
    if not os.path.basename(prefix).startswith("qt-") or os.path.dirname(prefix) != cache:
        failures.append(f"expected a prefix qt-... in {cache}; got {prefix}")

    def changed(what, edit, path=None):
        where = tree(os.path.join(work, what.replace(" ", "-")))
        edit(where)
        other = qt_prefix(where, cache, path)
        if other == prefix:
            failures.append(f"expected {what} to change Qt's cache key; the prefix stays {prefix}")

    def edit_file(name, old, new):
        def edit(where):
            path = os.path.join(where, name)
            with open(path) as f:
                text = f.read()
            assert old in text, f"{old!r} not in {name}"
            with open(path, "w") as f:
                f.write(text.replace(old, new, 1))
        return edit

    # The licences gathered are steps of the script, not options.
    changed("a change to the licences gathered",
            edit_file("scripts/windows/qt", "-iname 'COPYING*'", "-iname 'COPYING*' -o -iname 'NOTICE*'"))
    changed("a change to the options", edit_file("scripts/windows/qt", "-no-feature-sql ", "-no-feature-sql -no-gif "))
    changed("a change to the toolchain", edit_file("cmake/mingw-w64-x86_64.cmake", "-static", "-static -s"))
    # Another mingw-w64, as dpkg would report it.
    shim = os.path.join(work, "shim")
    write(os.path.join(shim, "dpkg-query"), """\
        #!/bin/sh
        /usr/bin/dpkg-query "$@" | sed 's/^\\(mingw-w64-x86-64-dev\\) .*/\\1 99.0-1/'
        """)
    os.chmod(os.path.join(shim, "dpkg-query"), 0o755)
    changed("another mingw-w64 runtime", lambda where: None, shim)

    # -- the lock ---------------------------------------------------------------
    # While another build holds the cache, a second one waits; once the
    # first has finished the same Qt, the second takes it without building.
    os.makedirs(cache, exist_ok=True)
    holder = subprocess.Popen(["flock", "-o", os.path.join(cache, "lock"), "sh", "-c", "echo held; exec sleep infinity"],
                              stdout=subprocess.PIPE, text=True, start_new_session=True)
    check("the first build's hold on the lock", holder.stdout.readline(), "held\n")
    # Should it not wait, it builds nothing either: it gets no source.
    no_source = os.path.join(work, "no-source")
    write(os.path.join(no_source, "apt-get"), """\
        #!/bin/sh
        echo "apt-get: not in this test" >&2
        exit 1
        """)
    os.chmod(os.path.join(no_source, "apt-get"), 0o755)
    second = subprocess.Popen([os.path.join(base, "scripts", "windows", "qt")],
                              env=dict(os.environ, ZORVIX_CACHE=cache, PATH=no_source + os.pathsep + os.environ["PATH"]),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        said = []
        for line in second.stderr:  # it says so only when the lock is taken
            said.append(line)
            if line.startswith("Waiting for another build"):
                break
        if not said or not said[-1].startswith("Waiting for another build"):
            second.wait(timeout=60)
            failures.append(f"expected a second build to wait for the lock; it ended with {second.returncode}: "
                            f"{''.join(said)}")
        else:
            os.makedirs(prefix)
            open(os.path.join(prefix, ".complete"), "w").close()
            os.killpg(holder.pid, signal.SIGKILL)
            holder.wait()
            out, _ = second.communicate(timeout=60)
            check("what the second build gives once the first's is there", (second.returncode, out.splitlines()[-1:]),
                  (0, [prefix]))
            if any(name.endswith(".work") for name in os.listdir(cache)):
                failures.append(f"expected the second build to build nothing; the cache holds {os.listdir(cache)}")
    finally:
        if holder.poll() is None:
            os.killpg(holder.pid, signal.SIGKILL)
            holder.wait()
        if second.poll() is None:
            second.kill()
            second.wait()

for failure in failures:
    print("FAILED", failure)
sys.exit(1 if failures else 0)
