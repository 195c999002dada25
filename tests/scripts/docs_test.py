#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""The documents hold together: every link of every tracked Markdown file
(and of the zip's README) reaches a file of the project and, where it names
one, a heading of that file; and the players' pages, README.md and the zip's
README, name no developer's detail (a Windows API call, a signal, an NSIS
register, an error constant), and they name the same messages, each in
its "When something goes wrong". The version lives in CMakeLists.txt alone:
no document but the changelog names it, as if what it describes were that
release.

    docs_test.py SOURCE_DIR
"""

import functools
import os
import re
import sys

# Run from the source tree: leave no compiled cache beside the sources.
sys.dont_write_bytecode = True
from tracked import tracked_files  # noqa: E402

SOURCE = os.path.abspath(sys.argv[1])
ZIP_README = "cmake/windows-player-README.txt.in"
PLAYERS = ["README.md", ZIP_README]

# What a player's page never names: the developer's words for what the
# program does, which DEVELOPING.md and the code hold.
DEVELOPERS_WORDS = [
    (re.compile(r"\b(?:[A-Z][a-z0-9]+){2,}(?:Ex)?W\b"), "a Windows API call"),
    (re.compile(r"\bSIG[A-Z]{2,}\b"), "a signal"),
    (re.compile(r"\$[A-Z_]{2,}\b|\$\{?[0-9]\b"), "an NSIS register or variable"),
    (re.compile(r"\b(?:ERROR|SEM|MAX)_[A-Z0-9_]+\b"), "a constant of the code"),
    (re.compile(r"\bHK(?:LM|CU|EY_[A-Z_]+)\b"), "a registry root"),
    (re.compile(r"\bQ[A-Z][a-z]+[A-Za-z]*\b"), "a Qt class"),
    (re.compile(r"\b[\w/]+\.(?:cpp|h|nsi|cmake)\b"), "a source file"),
    (re.compile(r"\bargc\b|\bargv\b"), "a C program's arguments"),
]

failures = []

files = set(tracked_files(SOURCE))
folders = {os.path.dirname(f) for f in files}
folders |= {p for f in folders for p in [f.rsplit("/", i)[0] for i in range(f.count("/") + 1)]}
documents = sorted(f for f in files if f.endswith(".md")) + [ZIP_README]
for name in ("README.md", "docs/OPERATORS.md", "docs/INSTALLING.md", "docs/DEVELOPING.md", ZIP_README):
    if name not in documents:
        failures.append(f"{name}: expected among the project's documents; it is not there")


def read(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as f:
        return f.read()


def prose(text):
    """The text's lines outside fenced code blocks, with their numbers."""
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced:
            yield number, line


@functools.cache
def anchors(path):
    """The anchors GitHub gives the headings of a Markdown file, read once
    however many links name them."""
    seen = {}
    result = set()
    for _, line in prose(read(path)):
        match = re.match(r"#{1,6} +(.*?) *#* *$", line)
        if not match:
            continue
        slug = re.sub(r"[^\w\- ]", "", match.group(1).lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        result.add(slug if count == 0 else f"{slug}-{count}")
    return result


LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)(?: \"[^\"]*\")?\)")
for document in documents:
    here = os.path.dirname(document)
    # A link's text may break across lines: join the paragraph's lines.
    text = "\n".join(line for _, line in prose(read(document)))
    for target in LINK.findall(re.sub(r"\n(?!\n)", " ", text)):
        if re.match(r"[a-z]+:", target):
            continue
        path, _, anchor = target.partition("#")
        path = os.path.normpath(os.path.join(here, path)) if path else document
        if path not in files and path not in folders:
            failures.append(f"{document}: the link {target} names {path}, which the project does not hold")
        elif anchor and path.endswith(".md") and anchor not in anchors(path):
            failures.append(f"{document}: the link {target} names the heading #{anchor}, which {path} does not have")

for document in PLAYERS:
    for number, line in prose(read(document)):
        for pattern, what in DEVELOPERS_WORDS:
            for word in pattern.findall(line):
                failures.append(f"{document}:{number}: names {word}, {what}: a developer's detail, which a "
                                f"player's page leaves to docs/DEVELOPING.md")



def messages(document):
    """The messages a player's page explains: the quoted titles that open
    the items of its part "When something goes wrong"."""
    lines = read(document).split("\n")
    try:
        start = next(i for i, line in enumerate(lines) if line.lstrip("# ") == "When something goes wrong")
    except StopIteration:
        return None
    titles = set()
    for i in range(start + 1, len(lines)):
        # The next part: a Markdown heading, or a title underlined with dashes.
        if lines[i].startswith("#") or (i + 1 < len(lines) and re.fullmatch(r"-{3,}", lines[i + 1])):
            break
        titles.update(re.findall(r'^- "([^"]+)"', lines[i]))
    return titles


said = {document: messages(document) for document in PLAYERS}
for document, titles in said.items():
    if not titles:
        failures.append(f'{document}: expected a part "When something goes wrong" that explains each message')
if all(said.values()) and said["README.md"] != said[ZIP_README]:
    failures.append(f"the players' pages explain different messages: README.md alone "
                    f"{sorted(said['README.md'] - said[ZIP_README])}, the zip's README alone "
                    f"{sorted(said[ZIP_README] - said['README.md'])}")

with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
    version = re.search(r"project\(\w+ VERSION ([0-9.]+)", f.read())
if not version:
    failures.append("CMakeLists.txt: no project(... VERSION ...)")
else:
    for document in documents:
        if document == "CHANGELOG.md":
            continue
        for number, line in enumerate(read(document).split("\n"), 1):
            if re.search(r"(?<![\w.])" + re.escape(version.group(1)) + r"(?![\w.])", line):
                failures.append(f"{document}:{number}: names the version {version.group(1)}, which lives in "
                                f"CMakeLists.txt alone")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
