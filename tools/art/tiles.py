"""The default tile set back_1.png: 64 cells of 64 x 64.

Fixed meanings: 0 nothing (a hole), 6 trap floor, 9 bridge, 56 paint mark.
Everything else is our floor catalogue (see content/art/DECISIONS.md):
plain floors, floors with cliff edges towards holes, decorated floors and
overhang pieces for the upper layer."""

import math
import random
from svgkit import (strip, group, circle, ellipse, rect, path, line, hexc, lighten, darken, mix, INK_HEX, poly, f)

CELL = 64

# Top colour, texture colour and cliff colour of each floor material.
MATERIALS = {
    "grass": ((116, 196, 84), (86, 160, 60), (128, 86, 52)),
    "stone": ((200, 192, 176), (160, 150, 136), (112, 100, 92)),
    "sand": ((236, 208, 140), (210, 178, 110), (170, 126, 72)),
    "wood": ((196, 140, 84), (150, 100, 56), (110, 72, 42)),
    "ice": ((200, 236, 250), (150, 206, 236), (92, 150, 196)),
    "metal": ((168, 176, 190), (120, 128, 144), (80, 86, 100)),
    "carpet": ((196, 80, 96), (160, 56, 72), (110, 40, 52)),
    "cobble": ((176, 170, 160), (132, 124, 116), (100, 92, 86)),
    "moss": ((140, 170, 120), (100, 136, 88), (96, 90, 70)),
    "dirt": ((190, 146, 100), (160, 116, 76), (120, 84, 56)),
    "brick": ((200, 110, 80), (160, 80, 56), (120, 64, 48)),
}


# Surface painters of materials added by other tile sets (world_tiles.py):
# material -> draw(top, texture colour, rng, x0, y0, x1, y1) -> SVG.
TEXTURES = {}


def rounded_path(x0, y0, x1, y1, radii):
    """Rectangle with its own radius per corner: top-left, top-right,
    bottom-right, bottom-left."""
    tl, tr, br, bl = radii
    return ("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%sZ" % tuple(
        f(float(v)) for v in (x0 + tl, y0, x1 - tr, y0, x1, y0, x1, y0 + tr, x1, y1 - br, x1, y1, x1 - br, y1,
                              x0 + bl, y1, x0, y1, x0, y1 - bl, x0, y0 + tl, x0, y0, x0 + tl, y0)))


def texture(material, seed, x0, y0, x1, y1):
    """Low-contrast surface detail, so walkers and arrows stay readable."""
    top, tex, _ = MATERIALS[material]
    rng = random.Random(seed)
    if material in TEXTURES:
        return TEXTURES[material](top, tex, rng, x0, y0, x1, y1)
    marks = []
    if material in ("grass", "moss"):
        for _ in range(14):
            x, y = rng.uniform(x0 + 4, x1 - 4), rng.uniform(y0 + 4, y1 - 4)
            marks.append(line([(x - 2, y + 1), (x - 1, y - 2)], hexc(tex), 1.3))
            marks.append(line([(x + 0.5, y + 1), (x + 1.5, y - 2.5)], hexc(tex), 1.3))
    elif material in ("stone", "cobble"):
        size = 32 if material == "stone" else 16
        for gx in range(0, CELL, size):
            for gy in range(0, CELL, size):
                inset = 1.5
                marks.append(rect(gx + inset, gy + inset, size - 2 * inset, size - 2 * inset, hexc(lighten(top, 0.06 * rng.random())),
                                  rx=4 if material == "cobble" else 2, stroke=hexc(tex), stroke_width=1.2))
    elif material == "sand":
        for _ in range(18):
            marks.append(circle(rng.uniform(x0 + 3, x1 - 3), rng.uniform(y0 + 3, y1 - 3), rng.uniform(0.6, 1.2), hexc(tex)))
        marks.append(path("M6,20 Q20,14 34,20 T62,20", "none", stroke=hexc(lighten(top, 0.3)), stroke_width=1.2, opacity=0.6))
    elif material == "wood":
        for k in range(4):
            y = k * 16
            marks.append(rect(0, y + 0.5, CELL, 15, hexc(mix(top, tex, 0.2 * (k % 2))), stroke=hexc(tex), stroke_width=1))
            marks.append(circle(rng.uniform(8, 56), y + 8, 1.2, hexc(tex)))
    elif material == "ice":
        for _ in range(3):
            x, y = rng.uniform(10, 54), rng.uniform(10, 54)
            marks.append(line([(x - 8, y + 5), (x + 8, y - 5)], "#ffffff", 2, opacity=0.7))
    elif material == "metal":
        marks.append(rect(3, 3, 58, 58, "none", rx=3, stroke=hexc(tex), stroke_width=1.5))
        for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
            marks.append(circle(x, y, 2, hexc(lighten(top, 0.3)), stroke=hexc(tex), stroke_width=0.8))
        for k in range(5):
            marks.append(line([(16 + k * 8, 18), (12 + k * 8, 46)], hexc(tex), 1.5, opacity=0.6))
    elif material == "carpet":
        marks.append(rect(5, 5, 54, 54, "none", stroke="#f0c060", stroke_width=2, opacity=0.8))
        marks.append(path(poly([(32, 16), (48, 32), (32, 48), (16, 32)]), "none", stroke="#f0c060", stroke_width=1.5, opacity=0.6))
    elif material == "dirt":
        for _ in range(9):
            marks.append(ellipse(rng.uniform(6, 58), rng.uniform(6, 58), rng.uniform(1, 2.5), rng.uniform(0.8, 1.6), hexc(tex)))
    elif material == "brick":
        for row in range(4):
            offset = 0 if row % 2 == 0 else -16
            for col in range(3):
                marks.append(rect(offset + col * 32 + 1, row * 16 + 1, 30, 14, hexc(lighten(top, 0.05 * rng.random())), rx=1.5,
                                  stroke=hexc(tex), stroke_width=1.2))
    return "".join(marks)


def floor(svg, material, edges="", seed=1, extra=""):
    """A floor cell.  Sides named in edges (N, E, S, W) border a hole: the
    surface stops short there with an outline, and a south edge shows the
    cliff face so holes read as drops."""
    top, tex, cliff = MATERIALS[material]
    # Sides without an edge reach past the cell so their outline is cut away.
    x0 = 3 if "W" in edges else -4
    x1 = 61 if "E" in edges else 68
    y0 = 3 if "N" in edges else -4
    y1 = 50 if "S" in edges else 68
    corner = lambda a, b: 9 if a in edges and b in edges else 0
    radii = (corner("N", "W"), corner("N", "E"), corner("S", "E"), corner("S", "W"))
    surface = rounded_path(x0, y0, x1, y1, radii)
    fill = svg.linear([(0, lighten(top, 0.12)), (1, darken(top, 0.08))], 0, 0, 0, CELL, user=True)
    clip_id = svg.uid("floor")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, surface))
    parts = []
    if "S" in edges:
        cliff_d = rounded_path(x0, y1 - 10, x1, 60, (0, 0, radii[2] or 4 if "E" in edges else 0, radii[3] or 4 if "W" in edges else 0))
        cliff_fill = svg.linear([(0, cliff), (1, darken(cliff, 0.4))], 0, 0, 0, 1)
        parts.append(path(cliff_d, cliff_fill, outline=2))
        rng = random.Random(seed + 99)
        for _ in range(4):
            parts.append(ellipse(rng.uniform(x0 + 6, x1 - 6), rng.uniform(y1 + 3, 57), 2.2, 1.4, hexc(darken(cliff, 0.25))))
    parts.append(path(surface, fill))
    parts.append(group(texture(material, seed, max(x0, 0), max(y0, 0), min(x1, 64), min(y1, 64)) + extra,
                       **{"clip-path": "url(#%s)" % clip_id}))
    # The soft bevel marks every cell, so the player can see the grid.
    parts.append(group([
        line([(max(x0, 0) + 1, min(y1, 64) - 1), (max(x0, 0) + 1, max(y0, 0) + 1), (min(x1, 64) - 1, max(y0, 0) + 1)], "#ffffff", 2, opacity=0.35),
        line([(max(x0, 0) + 1, min(y1, 64) - 1), (min(x1, 64) - 1, min(y1, 64) - 1), (min(x1, 64) - 1, max(y0, 0) + 1)], hexc(darken(top, 0.5)), 2, opacity=0.25),
    ], **{"clip-path": "url(#%s)" % clip_id}))
    parts.append(path(surface, "none", outline=2.2))
    return "".join(parts)


# ----------------------------------------------------------------- specials
def trap_floor(svg):
    """Hatch surround: a riveted metal frame round a dark square, where the
    trapdoor lid of the creature strip sits."""
    parts = [floor(svg, "stone", seed=6),
             rect(8, 8, 48, 48, svg.slab((120, 124, 136), 0.3, 0.3), rx=6, outline=2),
             rect(13, 13, 38, 38, svg.radial([(0, (40, 30, 50)), (1, (15, 10, 20))]), rx=3, outline=1.5)]
    for x, y in ((11, 11), (53, 11), (11, 53), (53, 53), (32, 10.5), (32, 53.5), (10.5, 32), (53.5, 32)):
        parts.append(circle(x, y, 1.6, "#e0e4ee", stroke=INK_HEX, stroke_width=0.7))
    # warning stripes on the frame corners
    for cx, cy in ((8, 8), (56, 8), (56, 56), (8, 56)):
        parts.append(path(poly([(cx - 3, cy), (cx, cy - 3), (cx + 3, cy), (cx, cy + 3)]), "#ffd21e", opacity=0.9, stroke=INK_HEX, stroke_width=0.8))
    return "".join(parts)


def bridge_floor(svg):
    """A woven plank raft: planks alternate direction in quarters, so it has no
    'right way' and fits any hole."""
    wood = (196, 140, 84)
    parts = [rect(1, 1, 62, 62, hexc(darken(wood, 0.45)), rx=5)]
    for qx in range(2):
        for qy in range(2):
            horizontal = (qx + qy) % 2 == 0
            for k in range(3):
                shade = mix(wood, (230, 180, 120), 0.25 * ((k + qx) % 2))
                if horizontal:
                    parts.append(rect(3 + qx * 29, 3 + qy * 29 + k * 9.6, 29, 8.6, svg.slab(shade, 0.2, 0.2), rx=2, stroke=INK_HEX, stroke_width=0.9))
                else:
                    parts.append(rect(3 + qx * 29 + k * 9.6, 3 + qy * 29, 8.6, 29, svg.slab(shade, 0.2, 0.2), rx=2, stroke=INK_HEX, stroke_width=0.9))
    parts.append(rect(1.5, 1.5, 61, 61, "none", rx=5, stroke="#e8d2a0", stroke_width=2.5, stroke_dasharray="5 3"))
    parts.append(rect(1, 1, 62, 62, "none", rx=5, outline=2))
    for x, y in ((5, 5), (59, 5), (59, 59), (5, 59)):
        parts.append(circle(x, y, 2.4, "#c9b48a", stroke=INK_HEX, stroke_width=0.9))
    return "".join(parts)


def paint_mark(svg):
    """A splash of bright paint, translucent so the floor shows through."""
    rng = random.Random(56)
    pts = []
    for k in range(16):
        a = k * math.pi * 2 / 16
        r = (20 if k % 2 else 26) + rng.uniform(-3, 3)
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    d = "M%s,%s " % (f(pts[0][0]), f(pts[0][1]))
    for i in range(1, len(pts) + 1):
        p0, p1 = pts[i - 1], pts[i % len(pts)]
        d += "Q%s,%s %s,%s " % (f(p0[0]), f(p0[1]), f((p0[0] + p1[0]) / 2), f((p0[1] + p1[1]) / 2))
    fill = svg.radial([(0, (255, 150, 40), 0.8), (0.7, (255, 110, 30), 0.65), (1, (230, 70, 20), 0.55)])
    parts = [path(d + "Z", fill, stroke="#b84010", stroke_width=1.5, opacity=0.85)]
    for x, y, r in ((8, 10, 3), (56, 12, 2.5), (54, 54, 3.5), (10, 52, 2)):
        parts.append(circle(x, y, r, "#ff8a2a", opacity=0.7))
    parts.append(ellipse(24, 22, 7, 4, "#ffffff", opacity=0.35, transform="rotate(-30 24 22)"))
    return "".join(parts)


# ----------------------------------------------------------------- decorations
def flower(x, y, colour, r=3):
    petals = "".join(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.75, colour, stroke=INK_HEX, stroke_width=0.6)
                     for a in (k * math.pi * 2 / 5 for k in range(5)))
    return petals + circle(x, y, r * 0.6, "#ffe066", stroke=INK_HEX, stroke_width=0.6)


def decorations(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":
        return "".join(ellipse(rng.uniform(8, 56), rng.uniform(8, 56), rng.uniform(2, 3.5), rng.uniform(1.5, 2.5), "#c8c2b6", stroke=INK_HEX, stroke_width=0.8) for _ in range(6))
    if kind in ("red flowers", "yellow flowers"):
        colour = "#ff6070" if kind == "red flowers" else "#ffe040"
        return "".join(flower(x, y, colour) for x, y in ((14, 16), (46, 22), (24, 46), (50, 50)))
    if kind == "mushroom":
        return (rect(29, 34, 6, 8, "#f4ead8", rx=2, outline=1) + path("M22,36 Q32,18 42,36Z", "#e04848", outline=1.3) +
                circle(28, 30, 1.6, "#ffffff") + circle(35, 29, 1.3, "#ffffff"))
    if kind == "puddle":
        return ellipse(32, 34, 18, 11, "#7ec8f0", stroke="#3a7ab0", stroke_width=1.4, opacity=0.85) + ellipse(26, 31, 6, 2.5, "#ffffff", opacity=0.6)
    if kind == "leaves":
        return "".join(ellipse(rng.uniform(10, 54), rng.uniform(10, 54), 4, 2, rng.choice(["#e0a030", "#d06030", "#c8b040"]), stroke=INK_HEX, stroke_width=0.6,
                               transform="rotate(%d)" % rng.randint(0, 180)) for _ in range(1)) + "".join(
            path("M%s,%s q3,-4 6,0 q-3,4 -6,0Z" % (f(rng.uniform(8, 50)), f(rng.uniform(8, 56))), rng.choice(["#e0a030", "#d06030", "#c8b040"]), stroke=INK_HEX, stroke_width=0.6) for _ in range(6))
    if kind == "clover":
        return "".join(circle(x + dx, y + dy, 2.5, "#4f9a3a", stroke="#2e6a22", stroke_width=0.6)
                       for x, y in ((18, 20), (44, 40), (22, 48)) for dx, dy in ((0, -2), (2, 1), (-2, 1)))
    if kind == "stump":
        return (circle(32, 32, 11, "#b07a48", outline=1.5) + circle(32, 32, 7, "none", stroke="#8a5a30", stroke_width=1) +
                circle(32, 32, 3, "none", stroke="#8a5a30", stroke_width=1))
    return ""


# ----------------------------------------------------------------- upper layer
def canopy(svg, cx, cy, r, seed):
    """Round tree top for the upper layer: walkers pass underneath."""
    rng = random.Random(seed)
    parts = [circle(cx + 3, cy + 4, r, "#000000", opacity=0.2)]
    blobs = [(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)) for a in (k * math.pi * 2 / 6 for k in range(6))]
    for x, y in blobs:
        parts.append(circle(x, y, r * 0.55, svg.ball((70, 160, 60), 0.35, 0.35), outline=1.6))
    parts.append(circle(cx, cy, r * 0.6, svg.ball((80, 175, 66), 0.4, 0.3)))
    for _ in range(4):
        parts.append(circle(cx + rng.uniform(-r * 0.5, r * 0.5), cy + rng.uniform(-r * 0.5, r * 0.5), 2, "#b6e890", opacity=0.6))
    return "".join(parts)


# Centre and radius of the bush, with its blobs and shadow inside the cell.
BUSH_SPOT = (32, 34, 20)


def overhang(svg, kind):
    if kind == "canopy":
        return canopy(svg, 32, 32, 26, 48)
    if kind == "canopy left":
        return canopy(svg, 64, 32, 26, 49)
    if kind == "canopy right":
        return canopy(svg, 0, 32, 26, 50)
    if kind == "bush top":
        # A whole bush inside its cell: a decoration cut by a cell edge would
        # float over the next cell or look sunk into it.
        return canopy(svg, *BUSH_SPOT, 51)
    if kind in ("roof", "roof edge"):
        parts = []
        bottom = 64 if kind == "roof" else 40
        for row in range(0, bottom, 10):
            for col in range(-1, 8):
                x = col * 10 + (5 if (row // 10) % 2 else 0)
                parts.append(path("M%s,%s h10 v6 q-5,5 -10,0Z" % (f(float(x)), f(float(row))), svg.slab((200, 80, 60), 0.3, 0.2), stroke=INK_HEX, stroke_width=0.9))
        if kind == "roof edge":
            parts.append(rect(-2, bottom - 2, 68, 5, "#7a3a28", outline=1.5))
        return "".join(parts)
    if kind == "vines":
        return "".join(path("M%d,0 q6,12 0,24 q-6,12 0,24" % x, "none", stroke="#3e8a30", stroke_width=2.5) +
                       "".join(ellipse(x + 3, y, 3, 1.8, "#5cb045", stroke=INK_HEX, stroke_width=0.6) for y in (8, 20, 32, 44))
                       for x in (12, 40))
    if kind == "cloud":
        return "".join(circle(x, y, r, "#ffffff", opacity=0.55) for x, y, r in ((20, 30, 14), (36, 26, 16), (48, 34, 12), (30, 38, 12)))
    if kind == "branch top":
        return path("M24,-2 Q30,20 40,28", "none", stroke="#7a5030", stroke_width=5) + canopy(svg, 40, 26, 12, 57)
    if kind == "branch left":
        return path("M-2,30 Q20,26 28,36", "none", stroke="#7a5030", stroke_width=5) + canopy(svg, 28, 36, 12, 58)
    if kind == "lantern":
        return (line([(32, 0), (32, 16)], INK_HEX, 2) + rect(24, 16, 16, 20, "#ffd860", rx=4, outline=1.6) +
                circle(32, 26, 12, svg.radial([(0, (255, 240, 160), 0.6), (1, (255, 220, 100), 0)])))
    if kind == "banner":
        return line([(0, 6), (64, 6)], INK_HEX, 1.5) + "".join(
            path(poly([(x, 6), (x + 12, 6), (x + 6, 18)]), c, stroke=INK_HEX, stroke_width=0.8)
            for x, c in ((2, "#f54343"), (18, "#ffff00"), (34, "#1243eb"), (50, "#00c000")))
    if kind == "arch":
        return path("M0,0 H64 V14 Q32,2 0,14Z", svg.slab((160, 150, 140)), outline=2) + line([(16, 4), (16, 10)], INK_HEX, 1) + line([(48, 4), (48, 10)], INK_HEX, 1)
    if kind == "fog":
        return ellipse(32, 32, 30, 14, svg.radial([(0, (230, 236, 255), 0.6), (1, (230, 236, 255), 0)]))
    return ""


# ----------------------------------------------------------------- catalogue
EDGE_SETS = {10: "N", 11: "E", 12: "S", 13: "W", 14: "NW", 15: "NE", 16: "SE", 17: "SW", 18: "NS", 19: "EW",
             20: "NEW", 21: "NES", 22: "ESW", 23: "NSW", 24: "NESW"}
STONE_EDGES = {40: "N", 41: "E", 42: "S", 43: "W", 44: "NW", 45: "NE", 46: "SE", 47: "SW"}
MATERIAL_TILES = {1: "grass", 2: "grass", 3: "grass", 4: "stone", 5: "cobble", 7: "sand", 8: "wood",
                  25: "ice", 26: "metal", 27: "carpet", 28: "cobble", 29: "moss", 30: "dirt", 31: "brick"}
DECORATED = {32: "pebbles", 33: "red flowers", 34: "yellow flowers", 35: "mushroom", 36: "puddle", 37: "leaves", 38: "clover", 39: "stump"}
OVERHANGS = {48: "canopy", 49: "canopy left", 50: "canopy right", 51: "bush top", 52: "roof", 53: "roof edge", 54: "vines", 55: "cloud",
             57: "branch top", 58: "branch left", 59: "lantern", 60: "banner", 61: "arch", 62: "fog", 63: "cloud"}


# A world's look: the materials that stand in for grass and stone, the eight
# decorations of frames 32..39 (with the sprinkles of frames 2 and 3), and
# the painter of the upper-layer pieces.  back_1 is the meadow.
MEADOW = {
    "ground": "grass", "stone": "stone",
    "decorations": DECORATED, "sprinkles": {2: "clover", 3: "red flowers"},
    "decorate": None, "overhang": None,
}


def tile(svg, index, theme=MEADOW):
    ground, stone = theme["ground"], theme["stone"]
    decorate = theme["decorate"] or decorations
    if theme["overhang"] and index in OVERHANGS:
        return theme["overhang"](svg, OVERHANGS[index])
    if index == 0:
        return None  # a hole: fully transparent so the world shows through
    if index == 6:
        return trap_floor(svg)
    if index == 9:
        return bridge_floor(svg)
    if index == 56:
        return paint_mark(svg)
    if index in MATERIAL_TILES:
        material = {"grass": ground, "stone": stone}.get(MATERIAL_TILES[index], MATERIAL_TILES[index])
        extra = decorate(theme["sprinkles"][index], index) if index in theme["sprinkles"] else ""
        return floor(svg, material, seed=index, extra=extra)
    if index in EDGE_SETS:
        return floor(svg, ground, EDGE_SETS[index], seed=index)
    if index in STONE_EDGES:
        return floor(svg, stone, STONE_EDGES[index], seed=index)
    if index in DECORATED:
        return floor(svg, ground, seed=index, extra=decorate(theme["decorations"][index], index))
    if index in OVERHANGS:
        return overhang(svg, OVERHANGS[index])
    return floor(svg, ground, seed=index)


def draw_tiles(svg, theme=MEADOW):
    strip(svg, 8, 8, CELL, CELL, lambda i: tile(svg, i, theme))


PICTURES = {"back_1": (512, 512, draw_tiles, (64, 64))}
