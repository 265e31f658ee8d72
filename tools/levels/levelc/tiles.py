"""The two tile layers: the floor grid, whose grass and stone pick their
edge frames from the holes around them, and the upper grid."""

from .parsing import LevelError
from .tables import BRIDGE, HOLE

# Layer 0 legend.  A character maps to a fixed frame, or to a family that
# picks its frame from the holes around the cell (edges and corners).
FLOOR_LEGEND = {
    "~": HOLE, "H": BRIDGE,
    "c": 5, "s": 7, "=": 8, "i": 25, "m": 26, "k": 27, "o": 28, "g": 29,
    "d": 30, "b": 31, "p": 32, "*": 33, "y": 34, "u": 35, "w": 36, "l": 37,
    "v": 38, "t": 39,
    ".": "grass", ",": "meadow", "#": "stone",
}
# Grass frames by the sides (N, E, S, W) that face a hole or the map's edge.
GRASS_EDGES = {
    "": 1, "N": 10, "E": 11, "S": 12, "W": 13, "NW": 14, "NE": 15, "ES": 16,
    "SW": 17, "NS": 18, "EW": 19, "NEW": 20, "NES": 21, "ESW": 22, "NSW": 23,
    "NESW": 24,
}
STONE_EDGES = {"": 4, "N": 40, "E": 41, "S": 42, "W": 43, "NW": 44, "NE": 45,
               "ES": 46, "SW": 47}
MEADOW_FRAMES = [1, 1, 2, 1, 3, 1, 32, 1, 38, 2, 33, 1, 34, 37]

# Layer 1 (drawn over the walkers) legend.
UPPER_LEGEND = {
    ".": 0, "T": 48, "(": 49, ")": 50, "o": 51, "r": 52, "R": 53, "v": 54,
    "c": 55, "|": 57, "-": 58, "L": 59, "f": 60, "a": 61, "F": 62, "C": 63,
}

# Switch actions: name -> (code, parameter names in the order they fill


def grid_rows(lv, rows, name):
    """Checks a grid section and returns its rows."""
    if not rows:
        return []
    width = len(rows[0][0])
    for text, n in rows:
        if len(text) != width:
            raise LevelError(lv.path, n, "ragged [%s] grid: this row has %d cells, the first row has %d"
                             % (name, len(text), width))
    return rows


def build_tiles(lv):
    floor = grid_rows(lv, lv.floor, "floor")
    if not floor:
        raise LevelError(lv.path, 1, "no [floor] grid")
    W, H = len(floor[0][0]), len(floor)
    lv.width, lv.height = W, H
    kinds = [[None] * H for _ in range(W)]
    for y, (text, n) in enumerate(floor):
        for x, ch in enumerate(text):
            if ("floor", ch) in lv.tile_overrides:
                kinds[x][y] = lv.tile_overrides[("floor", ch)]
            elif ch in FLOOR_LEGEND:
                kinds[x][y] = FLOOR_LEGEND[ch]
            else:
                raise LevelError(lv.path, n, "unknown floor character '%s' in column %d "
                                 "(see the legend in content/levels/README.md)" % (ch, x))

    def hole(x, y):
        return not (0 <= x < W and 0 <= y < H) or kinds[x][y] == HOLE

    layer0 = [[0] * H for _ in range(W)]
    for x in range(W):
        for y in range(H):
            k = kinds[x][y]
            if isinstance(k, int):
                layer0[x][y] = k
                continue
            sides = "".join(s for s, (dx, dy) in zip("NESW", ((0, -1), (1, 0), (0, 1), (-1, 0)))
                            if hole(x + dx, y + dy))
            if k == "stone":
                layer0[x][y] = STONE_EDGES.get(sides, STONE_EDGES.get(sides[:1], 4))
            elif sides or k == "grass":
                layer0[x][y] = GRASS_EDGES[sides]
            else:   # meadow: plain grass with a sprinkle of flowers, fixed per cell
                layer0[x][y] = MEADOW_FRAMES[(x * 7 + y * 13 + x * y) % len(MEADOW_FRAMES)]
    layers = [layer0]
    upper = grid_rows(lv, lv.upper, "upper")
    if upper:
        if len(upper) != H or len(upper[0][0]) != W:
            raise LevelError(lv.path, upper[0][1], "the [upper] grid is %d x %d, the [floor] grid %d x %d"
                             % (len(upper[0][0]), len(upper), W, H))
        layer1 = [[0] * H for _ in range(W)]
        for y, (text, n) in enumerate(upper):
            for x, ch in enumerate(text):
                if ("upper", ch) in lv.tile_overrides:
                    layer1[x][y] = lv.tile_overrides[("upper", ch)]
                elif ch in UPPER_LEGEND:
                    layer1[x][y] = UPPER_LEGEND[ch]
                else:
                    raise LevelError(lv.path, n, "unknown upper character '%s' in column %d" % (ch, x))
        layers.append(layer1)
    lv.layers = layers
