#!/usr/bin/env python3
"""Draws the sandbox's button skin into a folder: 64 PNG pieces and the resource script that names them."""
import math
import struct
import sys
import zlib
from pathlib import Path

EDGE, MIDDLE, BODY, HEIGHT, RADIUS = 9, 4, 23, 27, 6
WIDTH = 2 * EDGE + MIDDLE
AMBER = (255, 190, 60)
COLOURS = [(29, 106, 150), (38, 122, 78), (112, 72, 160)]
GREY = (160, 164, 170)

# How much lighter or darker the face is, and whether it has the focus ring.
STATES = [(0, False), (0, True), (-0.4, True), (0.25, False), (0.25, True)]

# Left, middle, right and spare piece, for each set and state.
IDS = [
    [(103, 110, 122, 116), (109, 115, 127, 121), (106, 112, 124, 118), (107, 113, 125, 119), (108, 114, 126, 120)],
    [(132, 138, 150, 144), (137, 143, 155, 149), (134, 140, 152, 146), (135, 141, 153, 147), (136, 142, 154, 148)],
    [(156, 162, 174, 168), (161, 167, 131, 173), (158, 164, 176, 170), (159, 165, 177, 171), (160, 166, 178, 172)],
]
DISABLED_IDS = (128, 129, 104, 130)
STRINGS = {101: "D4D0C8", 102: "FFFFFF", 103: "Tahoma", 104: "8", 105: "true"}


def clamp(value):
    return min(max(value, 0), 1)


def mix(under, over, amount):
    return tuple(a + (b - a) * amount for a, b in zip(under, over))


def shade(colour, amount):
    return mix(colour, (255, 255, 255) if amount > 0 else (0, 0, 0), abs(amount))


def depth(x, y):
    """How far a pixel's centre lies inside the rounded body; negative outside it."""
    dx = abs(x + 0.5 - WIDTH / 2) - (WIDTH / 2 - 1 - RADIUS)
    dy = abs(y + 0.5 - BODY / 2) - (BODY / 2 - RADIUS)
    return RADIUS - math.hypot(max(dx, 0), max(dy, 0))


def pixel(x, y, colour, ring):
    inside = depth(x, y)
    face = shade(colour, 0.16 - 0.3 * y / BODY)
    rim, rim_width = (AMBER, 2) if ring else (shade(colour, -0.35), 1)
    body = mix(rim, face, clamp(inside - rim_width + 0.5))
    cover = clamp(inside + 0.5)
    alpha = cover + (1 - cover) * 0.3 * clamp((depth(x, y - 2) + 1) / 3)
    return [round(part * cover / alpha) if alpha else 0 for part in body] + [round(255 * alpha)]


def png(columns, colour, ring):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, colour, ring)) for x in columns) for y in range(HEIGHT))
    header = struct.pack(">IIBBBBB", len(columns), HEIGHT, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def main(folder):
    looks = [(DISABLED_IDS, GREY, False)]
    for colour, states in zip(COLOURS, IDS):
        looks += [(ids, shade(colour, light), ring) for ids, (light, ring) in zip(states, STATES)]

    pieces = [range(EDGE), range(EDGE, EDGE + MIDDLE), range(EDGE + MIDDLE, WIDTH), range(WIDTH)]
    script = ["STRINGTABLE", "BEGIN", *(f'    {id} "{text}"' for id, text in STRINGS.items()), "END"]
    folder.mkdir(parents=True, exist_ok=True)
    for ids, colour, ring in looks:
        for id, columns in zip(ids, pieces):
            (folder / f"{id}.png").write_bytes(png(columns, colour, ring))
            script.append(f'{id} PNG "{id}.png"')
    (folder / "skin.rc").write_text("\n".join(script) + "\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
