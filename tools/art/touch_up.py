"""Final touch to a rendered picture, in place:
- the renderer saves fully opaque pictures as RGB; the game expects RGBA
  everywhere, so an opaque alpha channel is added;
- in pictures the game loads masked, a nearly transparent edge pixel can
  come out as exactly (255, 0, 255), which the loader would turn into a hole:
  such pixels are nudged by one step.  With --no-black, pure black is nudged
  too (the built-in logo is loaded before the mask colour is set).

    python3 touch_up.py PICTURE.png [--masked] [--no-black]"""

import sys

sys.dont_write_bytecode = True  # keep the source folder clean
from pngio import read_png, write_png, visible_pixels_of  # noqa: E402

NUDGE = {(255, 0, 255): (254, 0, 254), (0, 0, 0): (1, 1, 1)}


def with_alpha(width, rows):
    out = []
    for row in rows:
        rgba = bytearray(width * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = row[0::3], row[1::3], row[2::3]
        rgba[3::4] = b"\xff" * width
        out.append(rgba)
    return out


def main(args):
    path, options = args[0], set(args[1:])
    forbidden = set()
    if "--masked" in options:
        forbidden.add((255, 0, 255))
    if "--no-black" in options:
        forbidden.add((0, 0, 0))
    width, height, channels, rows = read_png(path)
    changed = False
    if channels == 3:
        rows, channels, changed = with_alpha(width, rows), 4, True
    for x, y in visible_pixels_of(rows, channels, forbidden) if forbidden else []:
        i = x * channels
        rows[y][i:i + 3] = bytes(NUDGE[tuple(rows[y][i:i + 3])])
        changed = True
    if changed:
        write_png(path, width, height, channels, rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
