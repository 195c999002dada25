#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Zorvix Launch developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the program's icon, zorvix.ico: one 32 x 32 image in 16 colours.

The artwork is the drawing below, one character a pixel: a hexadecimal digit
is an index into the standard 16-colour palette, "." is transparent. Edit the
drawing and run this script again; the build uses the committed icon, so
Python is not needed to build the program.

    python3 make_icon.py [output]     (default: zorvix.ico beside this script)
"""

import struct
import sys
from pathlib import Path

SIZE = 32

# The 16 colours every 16-colour display shows, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# A round badge with a bevelled rim, a deep red field and a yellow "Z" that
# casts a shadow. 0 black, 1 maroon, 7 silver, 8 grey, 9 red, B yellow, F white.
DRAWING = """
............00000000............
.........00077777777000.........
.......00F777777777777700.......
......00F77711999911777700......
.....0FF7719999999999177880.....
....0FF719999111111991118880....
...0FF71991111111111111118880...
..00F719BBBBBBBBBBBBBBBB118800..
..0F7199BBBBBBBBBBBBBBBB011880..
.0F77991BBBBBBBBBBBBBBBB0118880.
.0771911BBBBBBBBBBBBBBBB0111880.
.077991110000000000BBBBB0111880.
07719911111111111BBBBBB001111880
0771911111111111BBBBB00011111880
077991111111111BBBBB001111111880
07799111111111BBBBB0011111111880
077991111111BBBBB000111111111880
07799111111BBBBB0011111111111880
0771911111BBBBB00111111111111880
07719911BBBBBB001111111111111880
.077991BBBBB0001111111111111880.
.0771111BBBBBBBBBBBBBBBB1111880.
.0777111BBBBBBBBBBBBBBBB0118880.
..077111BBBBBBBBBBBBBBBB011880..
..008811BBBBBBBBBBBBBBBB018800..
...08881100000000000000008880...
....088811111111111111118880....
.....0888811111111111188880.....
......00888811111111888800......
.......008888888888888800.......
.........00088888888000.........
............00000000............
""".strip("\n")


def rows_of(drawing):
    rows = drawing.split("\n")
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        raise ValueError(f"the drawing must be {SIZE} lines of {SIZE} characters")
    return rows


def icon_bytes(drawing):
    rows = rows_of(drawing)
    # Bitmaps are stored bottom row first.
    xor_mask = bytearray()
    and_mask = bytearray()
    for row in reversed(rows):
        indexes = [0 if c == "." else int(c, 16) for c in row]
        for left, right in zip(indexes[0::2], indexes[1::2]):
            xor_mask.append(left << 4 | right)
        bits = 0
        for c in row:
            bits = bits << 1 | (c == ".")
        and_mask += bits.to_bytes(SIZE // 8, "big")  # 4 bytes: rows already end on a 32-bit boundary

    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    # The header's height counts both masks, as icon images do.
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor_mask) + len(and_mask), 0, 0, 0, 0)
    image = header + palette + bytes(xor_mask) + bytes(and_mask)

    directory = struct.pack("<HHH", 0, 1, 1)  # reserved, type icon, one image
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main(argv):
    output = Path(argv[1]) if len(argv) > 1 else Path(__file__).with_name("zorvix.ico")
    output.write_bytes(icon_bytes(DRAWING))


if __name__ == "__main__":
    main(sys.argv)
