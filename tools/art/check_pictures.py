"""Checks a rendered picture against the rules the game relies on:
- the exact size of the strip, and RGBA;
- no visible pure magenta in pictures loaded masked (it would punch a hole),
  and no pure black in the built-in logo (loaded before the mask is set);
- pictures drawn solid are fully opaque;
- regions the game expects to be empty are fully transparent (tile 0 is a
  hole, the OK button's lower half, markers outside their 16 x 16 corner...);
- the free-standing decorations of the upper tile layer (tree top, bush,
  clouds, fog) lie wholly inside their cell: one cut by a cell edge would
  end in a straight line, float over the next cell or look sunk into it.

    python3 check_pictures.py PATH WIDTH HEIGHT MASK [--delete-on-failure]

MASK is masked, logo or plain.  With --delete-on-failure a bad picture is
removed, so the build draws it again next time instead of keeping it."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
from pngio import read_png, visible_pixels_of  # noqa: E402

OPAQUE = ("base", "sfondo", "world_")

# Areas (x, y, width, height) that must stay fully transparent, per picture.
EMPTY_AREAS = {
    "back_1": [(0, 0, 64, 64)],
    "back_desert": [(0, 0, 64, 64)],
    "back_ice": [(0, 0, 64, 64)],
    "back_forest": [(0, 0, 64, 64)],
    "back_lava": [(0, 0, 64, 64)],
    "back_beach": [(0, 0, 64, 64)],
    "back_night": [(0, 0, 64, 64)],
    "back_crystal": [(0, 0, 64, 64)],
    "back_sky": [(0, 0, 64, 64)],
    "hand": [(192, 32, 64, 32)],
    "commands": [(128, 192 + 11, 64, 53)],
    "generic": [(32 + 16, 64, 16, 32), (32, 64 + 16, 16, 16)] +
               [(x + 16, y, 16, 32) for x, y in ((64, 64), (96, 64), (0, 96), (32, 96), (64, 96))] +
               [(x, y + 16, 16, 16) for x, y in ((64, 64), (96, 64), (0, 96), (32, 96), (64, 96))],
    "tutorial": [(0, 0, 64, 64)],
    "tutorial_scenes": [(0, 0, 320, 200)],
}


# Upper-layer frames that stand on their own (the others, such as the
# canopy halves, roofs, vines and hanging lanterns, meet the cell edge on
# purpose), in the tile pictures of 8 x 8 frames of 64 pixels.
TILE_PICTURES = ("back_",)
TILE_SIZE = 64
TILES_PER_ROW = 8
WHOLE_DECORATIONS = {48: "tree top", 51: "bush", 55: "cloud", 62: "fog", 63: "cloud"}


def cut_decorations(rows):
    """The free-standing decorations with a visible pixel on their cell's rim."""
    cut = []
    for frame, what in sorted(WHOLE_DECORATIONS.items()):
        left, top = (frame % TILES_PER_ROW) * TILE_SIZE, (frame // TILES_PER_ROW) * TILE_SIZE
        rim = [(x, top) for x in range(left, left + TILE_SIZE)] + \
              [(x, top + TILE_SIZE - 1) for x in range(left, left + TILE_SIZE)] + \
              [(left, y) for y in range(top, top + TILE_SIZE)] + \
              [(left + TILE_SIZE - 1, y) for y in range(top, top + TILE_SIZE)]
        if any(rows[y][x * 4 + 3] for x, y in rim):
            cut.append("frame %d (%s) is cut by its cell's edge: draw it whole inside the cell" % (frame, what))
    return cut


def alpha_problems(name, width, channels, rows):
    problems = []
    if name.startswith(OPAQUE):
        if any(row[i] != 255 for row in rows for i in range(3, len(row), 4)):
            problems.append("has see-through pixels but is drawn solid")
    for x, y, w, h in EMPTY_AREAS.get(name, []):
        if any(rows[yy][(xx * 4) + 3] for yy in range(y, y + h) for xx in range(x, x + w)):
            problems.append("area %s must be fully transparent" % ((x, y, w, h),))
    if name.startswith(TILE_PICTURES):
        problems += cut_decorations(rows)
    if name == "result":
        # torch mask: clear in the middle, opaque at the rim and corners
        if rows[256 - 64][(128 + 64) * 4 + 3] != 0 or rows[128 + 1][(128 + 1) * 4 + 3] != 255 or rows[128 + 64][(128 + 1) * 4 + 3] != 255:
            problems.append("torch mask (frame 3) must be clear in the middle and opaque at the edges")
    return problems


def check(path, width, height, mask):
    actual_width, actual_height, channels, rows = read_png(path)
    if (actual_width, actual_height) != (width, height):
        return ["is %dx%d, expected %dx%d" % (actual_width, actual_height, width, height)]
    name = os.path.splitext(os.path.basename(path))[0]
    if channels != 4:
        return ["is not RGBA"]
    problems = alpha_problems(name, width, channels, rows)
    if mask != "plain":
        forbidden = {(255, 0, 255)} | ({(0, 0, 0)} if mask == "logo" else set())
        spots = visible_pixels_of(rows, channels, forbidden)
        if spots:
            problems.append("%d visible pixels of a forbidden colour, first at %s" % (len(spots), spots[0]))
    return problems


def main(args):
    path, width, height, mask = args[0], int(args[1]), int(args[2]), args[3]
    problems = check(path, width, height, mask)
    for problem in problems:
        print("%s: %s" % (path, problem))
    if problems and "--delete-on-failure" in args[4:]:
        os.remove(path)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
