#!/usr/bin/env python3
"""Writes the program icon for Windows: the 32 x 32 XPM picture as a 16-colour ICO file, its
transparent pixels in the icon's mask. Usage: xpm-to-ico.py PICTURE.xpm ICON.ico"""
import re
import struct
import sys


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', open(path, encoding="ascii").read())
    width, height, colours, chars = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, value = line[:chars], line[chars:].split()[-1]
        palette[key] = None if value.lower() == "none" else int(value.lstrip("#"), 16)
    rows = strings[1 + colours:1 + colours + height]
    pixels = [[palette[row[x * chars:(x + 1) * chars]] for x in range(width)] for row in rows]
    return width, height, pixels


def ico(width, height, pixels):
    colours = sorted({p for row in pixels for p in row if p is not None})
    if len(colours) > 16:
        sys.exit("more than 16 colours")
    colours += [0] * (16 - len(colours))
    index = {c: i for i, c in enumerate(colours)}
    # Rows bottom up: 4 bits a pixel, then the mask, 1 bit a pixel, each row a multiple of 4 bytes.
    xor_bits, and_bits = b"", b""
    for row in reversed(pixels):
        nibbles = [index.get(p, 0) if p is not None else 0 for p in row]
        xor_bits += bytes(a << 4 | b for a, b in zip(nibbles[::2], nibbles[1::2]))
        mask = 0
        for p in row:
            mask = mask << 1 | (p is None)
        and_bits += mask.to_bytes(width // 8, "big").ljust((width // 8 + 3) // 4 * 4, b"\0")
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in colours)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    image = header + palette + xor_bits + and_bits
    return struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22) + image


if __name__ == "__main__":
    with open(sys.argv[2], "wb") as out:
        out.write(ico(*read_xpm(sys.argv[1])))
