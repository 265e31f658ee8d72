"""Tile sets of worlds 1-4: back_desert, back_ice, back_forest, back_lava.

Same 64 frames and the same meanings as back_1 (tiles.py): holes, trap
floor, bridge and paint mark stay where the rules want them; the ground with
its cliff edges, the stone slabs, the eight decorations and the upper-layer
pieces take the world's look, matching its backdrop (worlds.py) and song."""

import math
import random
from svgkit import circle, ellipse, rect, path, line, hexc, lighten, darken, poly, INK_HEX, f
import tiles
from tiles import BUSH_SPOT, MATERIALS, TEXTURES, DECORATED, draw_tiles, overhang, flower

# Top colour, texture colour and cliff colour, as in tiles.MATERIALS.
MATERIALS.update({
    "dune": ((232, 196, 128), (204, 164, 96), (168, 104, 60)),
    "sandstone": ((214, 160, 110), (178, 124, 80), (140, 86, 56)),
    "snow": ((236, 244, 252), (196, 214, 236), (104, 140, 184)),
    "glacier": ((176, 214, 240), (130, 180, 220), (70, 110, 160)),
    "forest floor": ((88, 150, 70), (64, 120, 52), (96, 66, 42)),
    "mossy stone": ((150, 160, 140), (112, 126, 104), (84, 80, 70)),
    "ash": ((96, 84, 84), (72, 62, 62), (60, 30, 24)),
    "basalt": ((110, 100, 104), (80, 72, 76), (70, 36, 30)),
})


def ripples(top, tex, rng, x0, y0, x1, y1):
    """Wind ripples and a few grains: sand that reads as a dune."""
    marks = [circle(rng.uniform(x0 + 3, x1 - 3), rng.uniform(y0 + 3, y1 - 3), rng.uniform(0.6, 1.1), hexc(tex))
             for _ in range(10)]
    for k in range(3):
        y = 14 + k * 18 + rng.uniform(-3, 3)
        marks.append(path("M2,%s Q16,%s 32,%s T66,%s" % (f(y), f(y - 5), f(y), f(y)), "none",
                          stroke=hexc(tex), stroke_width=1.4, opacity=0.7))
    return "".join(marks)


def slabs(top, tex, rng, x0, y0, x1, y1, size=32, cracks=None):
    marks = []
    for gx in range(0, 64, size):
        for gy in range(0, 64, size):
            marks.append(rect(gx + 1.5, gy + 1.5, size - 3, size - 3, hexc(lighten(top, 0.06 * rng.random())),
                              rx=3, stroke=hexc(tex), stroke_width=1.2))
    if cracks:
        for _ in range(2):
            x, y = rng.uniform(8, 56), rng.uniform(8, 56)
            marks.append(path("M%s,%s l5,4 l-2,6 l6,5" % (f(x), f(y)), "none", stroke=cracks, stroke_width=1.6))
    return "".join(marks)


def snowfield(top, tex, rng, x0, y0, x1, y1):
    marks = [ellipse(rng.uniform(x0 + 6, x1 - 6), rng.uniform(y0 + 6, y1 - 6), rng.uniform(4, 9), rng.uniform(1.5, 3),
                     hexc(tex), opacity=0.5) for _ in range(5)]
    marks += [circle(rng.uniform(x0 + 3, x1 - 3), rng.uniform(y0 + 3, y1 - 3), 1.1, "#ffffff") for _ in range(6)]
    return "".join(marks)


def glassy(top, tex, rng, x0, y0, x1, y1):
    marks = [rect(gx + 1.5, gy + 1.5, 29, 29, "none", rx=3, stroke=hexc(tex), stroke_width=1.2)
             for gx in (0, 32) for gy in (0, 32)]
    for _ in range(3):
        x, y = rng.uniform(10, 54), rng.uniform(10, 54)
        marks.append(line([(x - 7, y + 4), (x + 7, y - 4)], "#ffffff", 2, opacity=0.7))
    return "".join(marks)


def undergrowth(top, tex, rng, x0, y0, x1, y1):
    marks = []
    for _ in range(12):
        x, y = rng.uniform(x0 + 4, x1 - 4), rng.uniform(y0 + 4, y1 - 4)
        marks.append(line([(x - 2, y + 1), (x - 1, y - 2.5)], hexc(tex), 1.4))
        marks.append(line([(x + 0.5, y + 1), (x + 2, y - 2.5)], hexc(tex), 1.4))
    marks += [ellipse(rng.uniform(x0 + 6, x1 - 6), rng.uniform(y0 + 6, y1 - 6), 2.5, 1.4, "#6a5030", opacity=0.5)
              for _ in range(3)]
    return "".join(marks)


def cinders(top, tex, rng, x0, y0, x1, y1):
    """Dark ash with thin glowing cracks: hot, but calm enough for arrows."""
    marks = [circle(rng.uniform(x0 + 3, x1 - 3), rng.uniform(y0 + 3, y1 - 3), rng.uniform(0.7, 1.4), hexc(tex))
             for _ in range(12)]
    x, y = rng.uniform(10, 30), rng.uniform(10, 30)
    marks.append(path("M%s,%s l8,6 l-3,9 l10,7 l4,12" % (f(x), f(y)), "none", stroke="#ff7a2a", stroke_width=1.6,
                      opacity=0.8))
    return "".join(marks)


TEXTURES.update({
    "dune": ripples,
    "sandstone": lambda *a: slabs(*a),
    "snow": snowfield,
    "glacier": glassy,
    "forest floor": undergrowth,
    "mossy stone": lambda top, tex, rng, *box: slabs(top, tex, rng, *box, cracks="#5c8a40"),
    "ash": cinders,
    "basalt": lambda top, tex, rng, *box: slabs(top, tex, rng, *box, cracks="#ff6a20"),
})


# ------------------------------------------------------------ decorations

def cactus(x, y, s=1.0):
    body = "M%s,%s v-%s a%s,%s 0 0,1 %s,0 v%sZ" % (f(x - 5 * s), f(y), f(22 * s), f(5 * s), f(5 * s), f(10 * s), f(22 * s))
    arm = "M%s,%s h-%s v-%s a3,3 0 0,1 %s,0 v%sZ" % (f(x - 5 * s), f(y - 10 * s), f(5 * s), f(8 * s), f(6 * s), f(4 * s))
    return path(body, "#5a9a48", outline=1.3) + path(arm, "#5a9a48", outline=1.2) + line(
        [(x, y - 3), (x, y - 19 * s)], "#3e7a34", 1.2)


def desert_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":
        return "".join(ellipse(rng.uniform(8, 56), rng.uniform(8, 56), rng.uniform(2, 3.5), rng.uniform(1.5, 2.5),
                               "#b08058", stroke=INK_HEX, stroke_width=0.8) for _ in range(6))
    if kind == "red flowers":      # a flowering cactus
        return cactus(32, 50) + flower(32, 27, "#ff6aa0", r=2.5)
    if kind == "yellow flowers":   # desert marigolds
        return "".join(flower(x, y, "#ffc830", r=2.5) for x, y in ((16, 18), (44, 26), (26, 46)))
    if kind == "mushroom":         # a sun-bleached skull of a cow
        return (ellipse(32, 30, 10, 9, "#f2ead8", outline=1.3) + circle(28, 29, 2.4, INK_HEX) + circle(36, 29, 2.4, INK_HEX) +
                path("M22,24 q-8,-6 -10,-14 q6,6 12,8Z M42,24 q8,-6 10,-14 q-6,6 -12,8Z", "#f2ead8", outline=1.1) +
                rect(28, 37, 8, 6, "#f2ead8", rx=2, outline=1))
    if kind == "puddle":           # an oasis pool
        return (ellipse(32, 34, 18, 11, "#58b8e0", stroke="#2a78a0", stroke_width=1.4, opacity=0.9) +
                ellipse(26, 31, 6, 2.5, "#ffffff", opacity=0.6) + line([(48, 30), (52, 18)], "#4a8a3a", 1.6) +
                line([(50, 31), (56, 22)], "#4a8a3a", 1.6))
    if kind == "leaves":           # tumbleweed
        return circle(32, 32, 11, "none", stroke="#a07840", stroke_width=1.6) + "".join(
            path("M%s,%s q%s,%s %s,%s" % (f(32 + rng.uniform(-8, 8)), f(32 + rng.uniform(-8, 8)), f(rng.uniform(-6, 6)),
                                       f(rng.uniform(-6, 6)), f(rng.uniform(-8, 8)), f(rng.uniform(-8, 8))), "none",
                 stroke="#8a6030", stroke_width=1.2) for _ in range(7))
    if kind == "clover":           # dry tufts
        return "".join(line([(x, y), (x + dx, y - 7)], "#a89050", 1.4) for x, y in ((18, 24), (44, 44), (24, 50))
                       for dx in (-3, 0, 3))
    if kind == "stump":            # a half-buried amphora
        return (ellipse(32, 36, 10, 13, "#c07048", outline=1.4) + rect(28, 20, 8, 6, "#c07048", rx=1.5, outline=1.2) +
                line([(24, 34), (40, 34)], "#8a4a30", 1.5))
    return ""


def ice_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # ice chips
        return "".join(path(poly([(x, y - 4), (x + 3, y), (x, y + 4), (x - 3, y)]), "#dff4ff", stroke="#6aa0d0", stroke_width=0.9)
                       for x, y in ((rng.uniform(10, 54), rng.uniform(10, 54)) for _ in range(6)))
    if kind in ("red flowers", "yellow flowers"):   # frost stars
        colour = "#9ad4ff" if kind == "red flowers" else "#ffffff"
        return "".join(line([(x - 6 * math.cos(a), y - 6 * math.sin(a)), (x + 6 * math.cos(a), y + 6 * math.sin(a))],
                            colour, 1.6) for x, y in ((18, 20), (44, 30), (26, 46)) for a in (0, math.pi / 3, 2 * math.pi / 3))
    if kind == "mushroom":         # a little snowman
        return (circle(32, 42, 9, "#ffffff", outline=1.3) + circle(32, 27, 6.5, "#ffffff", outline=1.3) +
                circle(30, 26, 1, INK_HEX) + circle(34, 26, 1, INK_HEX) + path("M32,28 l5,1.5 l-5,1Z", "#ff8a30"))
    if kind == "puddle":           # a frozen pond
        return (ellipse(32, 34, 19, 11, "#a8dcf8", stroke="#4a88c0", stroke_width=1.4) +
                line([(20, 34), (30, 30), (38, 36)], "#ffffff", 1.2) + ellipse(40, 31, 5, 2, "#ffffff", opacity=0.7))
    if kind == "leaves":           # footprints in the snow
        return "".join(ellipse(x, y, 2.6, 3.6, "#c4d6ec") for x, y in ((20, 52), (28, 42), (22, 32), (30, 22), (24, 12)))
    if kind == "clover":           # snowdrifts
        return "".join(path("M%d,%d q8,-9 16,0Z" % (x, y), "#ffffff", stroke="#a8c0dc", stroke_width=1) for x, y in ((10, 24), (34, 44), (14, 54)))
    if kind == "stump":            # an ice block
        return rect(20, 20, 24, 24, "#c8ecff", rx=3, stroke="#4a88c0", stroke_width=1.5) + line([(24, 26), (30, 24)], "#ffffff", 2)
    return ""


def forest_decor(kind, seed):
    if kind == "leaves":
        return tiles.decorations("leaves", seed)
    if kind == "clover":           # ferns
        return "".join(path("M%d,%d q-4,-10 2,-18 M%d,%d q-7,-4 -9,-9 M%d,%d q7,-4 9,-9" % (x, y, x, y - 6, x, y - 6),
                            "none", stroke="#2e7a2a", stroke_width=1.8) for x, y in ((20, 48), (44, 30)))
    if kind == "red flowers":      # bluebells
        return "".join(flower(x, y, "#7a7aff", r=2.6) for x, y in ((16, 18), (46, 22), (24, 46), (50, 50)))
    if kind == "stump":            # a mossy log
        return (rect(12, 26, 40, 14, "#8a5a34", rx=6, outline=1.4) + ellipse(50, 33, 4, 7, "#c89a60", outline=1.2) +
                ellipse(24, 27, 7, 2.5, "#5cb045", opacity=0.9))
    return tiles.decorations(kind, seed)


def lava_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # cooled lumps
        return "".join(ellipse(rng.uniform(8, 56), rng.uniform(8, 56), rng.uniform(2, 3.5), rng.uniform(1.5, 2.5), "#3a3034",
                               stroke="#ff7a2a", stroke_width=0.8) for _ in range(6))
    if kind in ("red flowers", "yellow flowers"):   # embers
        colour = "#ff5a20" if kind == "red flowers" else "#ffc040"
        return "".join(circle(x, y, 3, colour, stroke="#8a2a10", stroke_width=0.8) + circle(x - 1, y - 1, 1.2, "#fff0a0")
                       for x, y in ((14, 18), (44, 22), (26, 44), (50, 50)))
    if kind == "mushroom":         # a steam vent
        return (ellipse(32, 40, 9, 5, "#2a2024", outline=1.2) + circle(30, 30, 5, "#d8d0d0", opacity=0.6) +
                circle(35, 22, 6, "#d8d0d0", opacity=0.45) + circle(30, 13, 5, "#d8d0d0", opacity=0.3))
    if kind == "puddle":           # a small lava pool
        return (ellipse(32, 34, 18, 11, "#ff6a20", stroke="#8a2a10", stroke_width=1.6) +
                ellipse(28, 32, 7, 3, "#ffd060", opacity=0.8))
    if kind == "leaves":           # scattered obsidian shards
        return "".join(path(poly([(x, y - 5), (x + 3, y + 2), (x - 3, y + 3)]), "#201820", stroke="#6a5a70", stroke_width=0.8)
                       for x, y in ((rng.uniform(10, 54), rng.uniform(10, 54)) for _ in range(6)))
    if kind == "clover":           # glowing cracks
        return path("M8,20 l12,6 l6,-4 l14,10 l10,-2 l8,8", "none", stroke="#ff7a2a", stroke_width=2)
    if kind == "stump":            # a charred stump
        return circle(32, 32, 11, "#3a2a24", outline=1.5) + circle(32, 32, 6, "none", stroke="#ff6a20", stroke_width=1.2)
    return ""


# ------------------------------------------------------------ upper layer

def palm(svg, cx, cy, r):
    parts = [circle(cx + 3, cy + 4, r * 0.8, "#000000", opacity=0.2)]
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
            f(cx), f(cy), f(cx + r * 0.5 * math.cos(a - 0.4)), f(cy + r * 0.5 * math.sin(a - 0.4)), f(x), f(y),
            f(cx + r * 0.5 * math.cos(a + 0.4)), f(cy + r * 0.5 * math.sin(a + 0.4)), f(cx), f(cy)),
            svg.ball((96, 170, 70), 0.3, 0.3), outline=1.3))
    parts.append(circle(cx, cy, 4, "#8a6034", outline=1.2))
    return "".join(parts)


def pine(svg, cx, cy, r, snowy):
    parts = [circle(cx + 3, cy + 4, r * 0.9, "#000000", opacity=0.2)]
    for k, scale in enumerate((1.0, 0.72, 0.45)):
        pts = [(cx + r * scale * math.cos(k * 0.4 + i * math.pi / 4), cy + r * scale * math.sin(k * 0.4 + i * math.pi / 4))
               for i in range(8)]
        star = []
        for i, (x, y) in enumerate(pts):
            star.append((x, y))
            a = k * 0.4 + (i + 0.5) * math.pi / 4
            star.append((cx + r * scale * 0.6 * math.cos(a), cy + r * scale * 0.6 * math.sin(a)))
        green = (40, 110, 70) if snowy else (36, 100, 44)
        parts.append(path(poly(star), svg.ball(lighten(green, 0.1 * k), 0.3, 0.3), outline=1.2))
        if snowy:
            parts.append(path(poly(star[::3]), "#ffffff", opacity=0.55))
    return "".join(parts)


def smoke_puff(svg, cx, cy, r):
    return "".join(circle(cx + dx, cy + dy, rr, "#5a5050", opacity=0.45) for dx, dy, rr in
                   ((-r * 0.4, 0, r * 0.5), (r * 0.3, -r * 0.2, r * 0.55), (r * 0.1, r * 0.35, r * 0.45)))


def themed_overhang(tree):
    """Upper-layer pieces: tree tops take the world's tree, the rest stays."""
    spots = {"canopy": (32, 32, 26), "canopy left": (64, 32, 26), "canopy right": (0, 32, 26), "bush top": BUSH_SPOT}

    def draw(svg, kind):
        if kind in spots:
            return tree(svg, *spots[kind])
        return overhang(svg, kind)
    return draw


THEMES = {
    "back_desert": {"ground": "dune", "stone": "sandstone", "decorate": desert_decor,
                    "overhang": themed_overhang(palm)},
    "back_ice": {"ground": "snow", "stone": "glacier", "decorate": ice_decor,
                 "overhang": themed_overhang(lambda svg, x, y, r: pine(svg, x, y, r, True))},
    "back_forest": {"ground": "forest floor", "stone": "mossy stone", "decorate": forest_decor,
                    "overhang": themed_overhang(lambda svg, x, y, r: pine(svg, x, y, r, False))},
    "back_lava": {"ground": "ash", "stone": "basalt", "decorate": lava_decor,
                  "overhang": themed_overhang(smoke_puff)},
}
for theme in THEMES.values():
    theme["decorations"] = DECORATED
    theme["sprinkles"] = {2: "clover", 3: "red flowers"}

PICTURES = {name: (512, 512, (lambda t: lambda svg: draw_tiles(svg, t))(theme), (64, 64))
            for name, theme in THEMES.items()}
