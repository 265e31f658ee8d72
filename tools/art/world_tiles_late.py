"""Tile sets of worlds 5-8: back_beach, back_night, back_crystal, back_sky.

Built like the tile sets of worlds 1-4 (world_tiles.py): the same 64 frames
with the same meanings as back_1, the ground, slabs, decorations and
upper-layer pieces in the world's look, matching its backdrop (worlds.py)."""

import math
import random
from svgkit import circle, ellipse, rect, path, line, hexc, lighten, poly, INK_HEX, f
from tiles import MATERIALS, TEXTURES, DECORATED, draw_tiles, flower
from world_tiles import slabs, themed_overhang, palm

# Top colour, texture colour and cliff colour, as in tiles.MATERIALS.
MATERIALS.update({
    "beach sand": ((244, 222, 170), (222, 194, 138), (150, 118, 80)),
    "driftwood": ((190, 160, 124), (150, 122, 90), (110, 86, 62)),
    "night grass": ((58, 96, 86), (40, 74, 70), (44, 40, 62)),
    "moonlit stone": ((120, 130, 156), (90, 98, 126), (56, 56, 84)),
    "cave rock": ((120, 96, 140), (96, 74, 116), (62, 40, 80)),
    "crystal": ((170, 150, 230), (130, 110, 200), (80, 60, 140)),
    "cloud": ((246, 248, 255), (210, 220, 240), (150, 170, 210)),
    "marble": ((236, 226, 200), (206, 190, 150), (170, 140, 90)),
})


def shore(top, tex, rng, x0, y0, x1, y1):
    """Fine grains and a faint wave line left by the tide."""
    marks = [circle(rng.uniform(x0 + 3, x1 - 3), rng.uniform(y0 + 3, y1 - 3), rng.uniform(0.5, 1.0), hexc(tex))
             for _ in range(14)]
    y = rng.uniform(30, 44)
    marks.append(path("M2,%s q8,-4 16,0 t16,0 t16,0 t16,0" % f(y), "none", stroke="#ffffff", stroke_width=1.3,
                      opacity=0.6))
    return "".join(marks)


def planks(top, tex, rng, x0, y0, x1, y1):
    marks = []
    for k in range(4):
        marks.append(rect(0, k * 16 + 0.5, 64, 15, hexc(lighten(top, 0.05 * rng.random())), stroke=hexc(tex),
                          stroke_width=1.1))
        marks.append(circle(rng.uniform(8, 56), k * 16 + 8, 1.1, hexc(tex)))
    return "".join(marks)


def night_meadow(top, tex, rng, x0, y0, x1, y1):
    marks = []
    for _ in range(10):
        x, y = rng.uniform(x0 + 4, x1 - 4), rng.uniform(y0 + 4, y1 - 4)
        marks.append(line([(x - 2, y + 1), (x - 1, y - 2.5)], hexc(tex), 1.3))
        marks.append(line([(x + 0.5, y + 1), (x + 2, y - 2.5)], hexc(tex), 1.3))
    # Dew catching the moonlight.
    marks += [circle(rng.uniform(x0 + 4, x1 - 4), rng.uniform(y0 + 4, y1 - 4), 0.9, "#cfe4ff", opacity=0.7)
              for _ in range(3)]
    return "".join(marks)


def cave_floor(top, tex, rng, x0, y0, x1, y1):
    marks = [ellipse(rng.uniform(x0 + 5, x1 - 5), rng.uniform(y0 + 5, y1 - 5), rng.uniform(1.5, 3), rng.uniform(1, 2),
                     hexc(tex)) for _ in range(8)]
    # Sparkles of crystal dust.
    marks += [circle(rng.uniform(x0 + 4, x1 - 4), rng.uniform(y0 + 4, y1 - 4), 0.9, "#e8dcff", opacity=0.8)
              for _ in range(4)]
    return "".join(marks)


def crystal_slabs(top, tex, rng, x0, y0, x1, y1):
    marks = [path(poly([(gx + 16, gy + 2), (gx + 30, gy + 16), (gx + 16, gy + 30), (gx + 2, gy + 16)]),
                  hexc(lighten(top, 0.08 * rng.random())), stroke=hexc(tex), stroke_width=1.2)
             for gx in (0, 32) for gy in (0, 32)]
    marks.append(line([(10, 14), (20, 8)], "#ffffff", 1.6, opacity=0.7))
    return "".join(marks)


def cloud_top(top, tex, rng, x0, y0, x1, y1):
    """Soft puffs: the road is a cloud bank."""
    return "".join(circle(rng.uniform(x0 + 8, x1 - 8), rng.uniform(y0 + 8, y1 - 8), rng.uniform(6, 10), hexc(tex),
                          opacity=0.35) for _ in range(5))


TEXTURES.update({
    "beach sand": shore,
    "driftwood": planks,
    "night grass": night_meadow,
    "moonlit stone": lambda top, tex, rng, *box: slabs(top, tex, rng, *box),
    "cave rock": cave_floor,
    "crystal": crystal_slabs,
    "cloud": cloud_top,
    "marble": lambda top, tex, rng, *box: slabs(top, tex, rng, *box, cracks="#c8a860"),
})


# ------------------------------------------------------------ decorations

def star(x, y, r, colour, points=5, stroke=INK_HEX):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return path(poly(pts), colour, stroke=stroke, stroke_width=1)


def gem(x, y, h, colour):
    w = h * 0.35
    return (path(poly([(x, y - h), (x + w, y - h * 0.6), (x + w, y), (x - w, y), (x - w, y - h * 0.6)]), colour,
                 stroke=INK_HEX, stroke_width=1.1) +
            line([(x - w * 0.4, y - h * 0.55), (x - w * 0.4, y - h * 0.1)], "#ffffff", 1.3, opacity=0.7))


def beach_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # shells
        return "".join(path("M%s,%s q5,-8 10,0 z" % (f(x), f(y)), "#f8d8c8", stroke="#b07860", stroke_width=1)
                       for x, y in ((rng.uniform(8, 46), rng.uniform(12, 54)) for _ in range(4)))
    if kind == "red flowers":      # a starfish
        return star(32, 34, 14, "#f07050")
    if kind == "yellow flowers":   # a bucket and spade
        return (path("M22,28 h18 l-3,20 h-12z", "#ffd040", outline=1.3) + line([(44, 20), (50, 46)], "#8a6034", 2) +
                path("M47,44 l6,-2 l2,8 l-5,2z", "#60a0e0", outline=1))
    if kind == "mushroom":         # a crab
        return (ellipse(32, 36, 11, 7, "#e05a40", outline=1.3) + circle(28, 30, 1.6, INK_HEX) + circle(36, 30, 1.6, INK_HEX) +
                path("M20,32 q-8,-6 -4,-12 M44,32 q8,-6 4,-12", "none", stroke="#e05a40", stroke_width=2.5) +
                "".join(line([(x, 40), (x + d, 46)], "#c04a30", 1.4) for x, d in ((24, -4), (27, -3), (37, 3), (40, 4))))
    if kind == "puddle":           # a tide pool
        return (ellipse(32, 34, 19, 11, "#4ab0d0", stroke="#2a7090", stroke_width=1.4, opacity=0.9) +
                ellipse(26, 31, 6, 2.5, "#ffffff", opacity=0.6) + star(40, 36, 4, "#f07050", stroke="#a04030"))
    if kind == "leaves":           # seaweed washed up
        return "".join(path("M%d,%d q6,-6 12,0 t12,0" % (x, y), "none", stroke="#3a8a50", stroke_width=2.2)
                       for x, y in ((10, 20), (26, 44), (16, 54)))
    if kind == "clover":           # footprints
        return "".join(ellipse(x, y, 2.4, 3.6, "#d8b878") for x, y in ((22, 54), (30, 44), (24, 34), (32, 24), (26, 14)))
    if kind == "stump":            # a sandcastle
        return (rect(18, 30, 28, 20, "#e8c880", outline=1.3) + rect(14, 22, 10, 12, "#e8c880", outline=1.2) +
                rect(40, 22, 10, 12, "#e8c880", outline=1.2) + line([(32, 30), (32, 14)], INK_HEX, 1.2) +
                path("M32,14 l8,3 l-8,3z", "#f05050"))
    return ""


def night_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # moonlit pebbles
        return "".join(ellipse(rng.uniform(8, 56), rng.uniform(8, 56), rng.uniform(2, 3.5), rng.uniform(1.5, 2.5), "#8a92b0",
                               stroke=INK_HEX, stroke_width=0.8) for _ in range(6))
    if kind in ("red flowers", "yellow flowers"):   # night flowers and fireflies
        if kind == "red flowers":
            return "".join(flower(x, y, "#d0a0ff", r=2.5) for x, y in ((16, 18), (44, 26), (26, 46)))
        return "".join(circle(x, y, 4, "#fff080", opacity=0.35) + circle(x, y, 1.6, "#fff8b0")
                       for x, y in ((14, 20), (40, 14), (48, 42), (22, 46)))
    if kind == "mushroom":         # glowing mushrooms
        return "".join(rect(x - 2, y, 4, 8, "#e0e0d0", outline=0.9) + path("M%d,%d a7,6 0 0,1 14,0z" % (x - 7, y), "#60e0c0",
                                                                         outline=1.1)
                       for x, y in ((24, 38), (40, 30)))
    if kind == "puddle":           # the moon in a puddle
        return (ellipse(32, 34, 18, 10, "#203050", stroke="#101830", stroke_width=1.4) +
                circle(36, 33, 5, "#f0f0c0", opacity=0.85))
    if kind == "leaves":           # fallen dark leaves
        return "".join(ellipse(rng.uniform(10, 54), rng.uniform(10, 54), 4, 2, "#6a5a40", stroke=INK_HEX, stroke_width=0.7)
                       for _ in range(6))
    if kind == "clover":           # tufts
        return "".join(line([(x, y), (x + dx, y - 7)], "#4a8070", 1.4) for x, y in ((18, 24), (44, 44), (24, 50))
                       for dx in (-3, 0, 3))
    if kind == "stump":            # a sleeping owl's stump
        return (ellipse(32, 36, 12, 11, "#6a5038", outline=1.4) + ellipse(32, 32, 8, 6, "#8a6a4a") +
                circle(29, 31, 1.6, "#ffd040") + circle(35, 31, 1.6, "#ffd040"))
    return ""


def crystal_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # crystal chips
        return "".join(gem(x, y, 6, "#c0b0ff") for x, y in ((rng.uniform(10, 54), rng.uniform(16, 54)) for _ in range(4)))
    if kind == "red flowers":      # rose quartz
        return gem(26, 48, 22, "#ff90c0") + gem(38, 50, 15, "#ff70a8")
    if kind == "yellow flowers":   # citrine
        return gem(30, 48, 20, "#ffd860") + gem(42, 46, 12, "#ffc030")
    if kind == "mushroom":         # a stalagmite
        return path("M22,52 L32,12 L42,52Z", "#8a7a9a", outline=1.4) + line([(30, 24), (28, 44)], "#b8a8c8", 1.5)
    if kind == "puddle":           # a still underground pool
        return (ellipse(32, 34, 19, 11, "#3a5aa0", stroke="#202a60", stroke_width=1.4) +
                ellipse(26, 31, 6, 2, "#a0c8ff", opacity=0.6))
    if kind == "leaves":           # glowing moss
        return "".join(circle(rng.uniform(10, 54), rng.uniform(10, 54), rng.uniform(2, 3.5), "#80ffc0", opacity=0.5)
                       for _ in range(8))
    if kind == "clover":           # cracks full of light
        return path("M8,20 l12,6 l6,-4 l14,10 l10,-2 l8,8", "none", stroke="#c8a0ff", stroke_width=2)
    if kind == "stump":            # a geode
        return circle(32, 34, 12, "#6a5a70", outline=1.5) + circle(32, 34, 7, "#b090ff", stroke="#e0d0ff", stroke_width=1.2)
    return ""


def sky_decor(kind, seed):
    rng = random.Random(seed)
    if kind == "pebbles":          # raindrops
        return "".join(path("M%s,%s q3,5 0,7 q-3,-2 0,-7z" % (f(x), f(y)), "#80b8f0", stroke="#4a80c0", stroke_width=0.7)
                       for x, y in ((rng.uniform(8, 54), rng.uniform(8, 50)) for _ in range(5)))
    if kind == "red flowers":      # a rainbow arc
        return "".join(path("M14,46 a18,18 0 0,1 36,0", "none", stroke=c, stroke_width=3) if k == 0 else
                       path("M%d,46 a%d,%d 0 0,1 %d,0" % (14 + 3 * k, 18 - 3 * k, 18 - 3 * k, 36 - 6 * k), "none",
                            stroke=c, stroke_width=3)
                       for k, c in enumerate(("#f05050", "#ffd040", "#50c060", "#5080f0")))
    if kind == "yellow flowers":   # stars
        return "".join(star(x, y, 6, "#ffe060") for x, y in ((16, 18), (44, 26), (26, 46)))
    if kind == "mushroom":         # a kite
        return (path(poly([(32, 10), (44, 28), (32, 44), (20, 28)]), "#f05a80", outline=1.3) +
                path("M32,44 q6,6 0,10 q-6,4 0,8", "none", stroke=INK_HEX, stroke_width=1))
    if kind == "puddle":           # a patch of blue sky seen through the cloud
        return ellipse(32, 34, 18, 10, "#8ec4f4", stroke="#5a90c8", stroke_width=1.4)
    if kind == "leaves":           # feathers
        return "".join(path("M%s,%s q8,-8 16,-4 q-8,6 -16,4z" % (f(x), f(y)), "#ffffff", stroke="#90a0c0", stroke_width=0.9)
                       for x, y in ((rng.uniform(8, 40), rng.uniform(14, 56)) for _ in range(3)))
    if kind == "clover":           # a little sun
        return circle(32, 32, 8, "#ffd040", outline=1.2) + "".join(
            line([(32 + 11 * math.cos(a), 32 + 11 * math.sin(a)), (32 + 15 * math.cos(a), 32 + 15 * math.sin(a))],
                 "#ffb020", 1.8) for a in (k * math.pi / 4 for k in range(8)))
    if kind == "stump":            # a golden pillar top
        return ellipse(32, 34, 13, 8, "#e8c060", outline=1.4) + ellipse(32, 32, 9, 5, "#ffe090")
    return ""


# ------------------------------------------------------------ upper layer

def lantern_tree(svg, cx, cy, r):
    """A dark tree top with a few glow-worms: night."""
    parts = [circle(cx + 3, cy + 4, r, "#000000", opacity=0.25)]
    parts += [circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.55, svg.ball((30, 70, 70), 0.3, 0.3),
                     outline=1.4) for a in (k * math.pi / 3 for k in range(6))]
    parts.append(circle(cx, cy, r * 0.6, svg.ball((36, 84, 80), 0.35, 0.3)))
    parts += [circle(cx + dx, cy + dy, 1.6, "#fff080") for dx, dy in ((-8, -5), (6, 4), (2, -10))]
    return "".join(parts)


def stalactites(svg, cx, cy, r):
    """Crystal points hanging from the cave roof."""
    parts = []
    for k, dx in enumerate((-0.6, -0.1, 0.45)):
        x = cx + dx * r
        h = r * (1.3 - 0.25 * k)
        parts.append(path(poly([(x - 7, cy - r * 0.6), (x + 7, cy - r * 0.6), (x, cy - r * 0.6 + h)]),
                          svg.ball((150, 120, 220), 0.3, 0.3), outline=1.3))
    return "".join(parts)


def cloud_puff(svg, cx, cy, r):
    return "".join(circle(cx + dx, cy + dy, rr, "#ffffff", opacity=0.85, stroke="#b8c8e8", stroke_width=1)
                   for dx, dy, rr in ((-r * 0.4, r * 0.1, r * 0.5), (r * 0.35, r * 0.15, r * 0.45), (0, -r * 0.2, r * 0.55)))


THEMES = {
    "back_beach": {"ground": "beach sand", "stone": "driftwood", "decorate": beach_decor,
                   "overhang": themed_overhang(palm)},
    "back_night": {"ground": "night grass", "stone": "moonlit stone", "decorate": night_decor,
                   "overhang": themed_overhang(lantern_tree)},
    "back_crystal": {"ground": "cave rock", "stone": "crystal", "decorate": crystal_decor,
                     "overhang": themed_overhang(stalactites)},
    "back_sky": {"ground": "cloud", "stone": "marble", "decorate": sky_decor,
                 "overhang": themed_overhang(cloud_puff)},
}
for theme in THEMES.values():
    theme["decorations"] = DECORATED
    theme["sprinkles"] = {2: "clover", 3: "red flowers"}

PICTURES = {name: (512, 512, (lambda t: lambda svg: draw_tiles(svg, t))(theme), (64, 64))
            for name, theme in THEMES.items()}
