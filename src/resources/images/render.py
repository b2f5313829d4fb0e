#!/usr/bin/env python3
"""Renders the .txt drawings of this folder as the bitmaps and icons beside them.

Run it after changing a drawing; the build uses the rendered files and needs no Python.
A drawing is a line "# INDEX description" followed by 16 rows of 16 palette letters.
"""

import re
import struct
from pathlib import Path

FOLDER = Path(__file__).parent
SIZE = 16
CLEAR = "."
PALETTE = {
    CLEAR: 0xFFFFFF,  # the mask colour, which is why "w" is not quite white
    "w": 0xFDFDFD, "e": 0xE4E8EC, "s": 0xB4BCC6, "k": 0x66707C, "K": 0x2B333D,  # white to black
    "c": 0xD2E8FC, "a": 0x8EC2F2, "b": 0x3684DA, "B": 0x1C4F92,  # blue
    "u": 0xC2F0EC, "t": 0x44BDB6, "T": 0x176B6B,  # teal
    "h": 0x9CEB9A, "g": 0x3DA04C, "G": 0x1E632C,  # green
    "z": 0xFFF0BE, "y": 0xFACD55, "o": 0xF5992E, "O": 0xAD6A12,  # yellow to ochre
    "f": 0xF8D2AE, "n": 0xBC8450, "N": 0x6B4420,  # brown
    "r": 0xE5534B, "R": 0x98261F,  # red
    "p": 0xAC84DE, "P": 0x63399B,  # purple
}


def read_strip(name):
    """The drawings of a file side by side, as rows of palette letters."""
    lines = (FOLDER / f"{name}.txt").read_text().splitlines()
    drawings = {}
    for number, line in enumerate(lines):
        if heading := re.match(r"# (\d+) ", line):
            rows = lines[number + 1:number + 1 + SIZE]
            if [len(row) for row in rows] != [SIZE] * SIZE:
                raise SystemExit(f"{name}.txt:{number + 1}: not {SIZE} by {SIZE} pixels")
            drawings[int(heading[1])] = rows
    blank = [CLEAR * SIZE] * SIZE
    return ["".join(drawings.get(i, blank)[y] for i in range(max(drawings) + 1)) for y in range(SIZE)]


def header(width, height, bits):
    return struct.pack("<IiiHH24x", 40, width, height, 1, bits)


def bitmap(rows):
    pixels = b"".join(PALETTE[p].to_bytes(3, "little") for row in reversed(rows) for p in row)
    return struct.pack("<2sI4xI", b"BM", 54 + len(pixels), 54) + header(len(rows[0]), len(rows), 24) + pixels


def icon(rows):
    """A 32-pixel icon: the drawing at twice its size."""
    size = 2 * SIZE
    doubled = ["".join(2 * p for p in row) for row in reversed(rows) for _ in range(2)]
    colours = b"".join(struct.pack("<I", 0 if p == CLEAR else 0xFF000000 | PALETTE[p]) for p in "".join(doubled))
    mask = b"".join(struct.pack(">I", int("".join("01"[p == CLEAR] for p in row), 2)) for row in doubled)
    image = header(size, 2 * size, 32) + colours + mask
    return struct.pack("<2xHHBB2xHHII", 1, 1, size, size, 1, 32, len(image), 22) + image


for strip in ("nodes", "states", "browser_control", "property_control"):
    (FOLDER / f"{strip}.bmp").write_bytes(bitmap(read_strip(strip)))
for control in ("browser_control", "property_control"):
    (FOLDER / f"{control}.ico").write_bytes(icon(read_strip(control)))
