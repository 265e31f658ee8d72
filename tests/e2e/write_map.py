"""Writes a small level file for the end-to-end tests.

usage: write_map.py OUT.map WIDTH HEIGHT FLOOR_CELLS ENTITY...
FLOOR_CELLS: "x0-x1,y;..." runs of floor (tile 1) on layer 0, the rest holes.
ENTITY: "tipo,x,y,par1,par2,par3" (valore 0, no actions).

The folder's world.wld is written anew to declare the levels now in it, as
the level compiler does for the real ones: its first two lines are the level
after the highest one, so the game ends after that level.
"""
import os
import re
import sys


def declare_levels(folder):
    numbers = [int(m.group(1)) for m in (re.fullmatch(r"(\d+)\.map", n) for n in os.listdir(folder)) if m]
    if not numbers:
        return  # a map for the tools alone, not a level of a game
    after = max(numbers) + 1
    with open(os.path.join(folder, "world.wld"), "wb") as fh:
        fh.write(f"{after}\r\n{after}\r\n1\r\n".encode())


def main(out, width, height, floor, *entities):
    width, height = int(width), int(height)
    tiles = [[0] * height for _ in range(width)]
    for run in floor.split(";"):
        xs, y = run.split(",")
        x0, x1 = (int(v) for v in xs.split("-"))
        for x in range(x0, x1 + 1):
            tiles[x][int(y)] = 1
    lines = ["back_1", "0", "1", str(width), str(height)]
    for x in range(width):
        for y in range(height):
            lines += ["0", str(tiles[x][y])]
    lines.append(str(len(entities)))
    for entity in entities:
        tipo, x, y, par1, par2, par3 = entity.split(",")
        lines += [x, y, "0", "0", tipo, "0", "0", "0", "0", par1, par2, par3, "0", "0", "0", "0"]
    with open(out, "wb") as fh:
        fh.write("".join(line + "\r\n" for line in lines).encode("latin-1"))
    declare_levels(os.path.dirname(out) or ".")


if __name__ == "__main__":
    main(*sys.argv[1:])
