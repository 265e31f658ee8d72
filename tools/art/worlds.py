"""World backdrops world_0.png .. world_8.png (800 x 600, opaque).

They sit behind the map and show through holes, so they are dark and low in
contrast; each world has its own mood.  Everything essential stays inside
the central 640 x 480, since the smaller display crops the edges."""

import math
import random
from svgkit import (circle, ellipse, rect, path, line, hexc, lighten, darken, mix, poly, sparkle_d, regular_points, f)

W, H = 800, 600


def hills(rng, colour, base_y, amplitude, count=5):
    """A soft rolling horizon, closed at the bottom."""
    d = "M0,%d " % H
    points = [(x, base_y + rng.uniform(-amplitude, amplitude)) for x in range(0, W + 200, 200)]
    d += "L0,%s " % f(points[0][1])
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        d += "Q%s,%s %s,%s " % (f(float(x0 + 100)), f(y0 - amplitude * 0.8), f(float(x1)), f(y1))
    return path(d + "L%d,%d Z" % (W, H), hexc(colour))


def scatter(rng, count, draw):
    return "".join(draw(rng.uniform(0, W), rng.uniform(0, H), rng) for _ in range(count))


def meadow(svg, rng):
    out = [hills(rng, (44, 92, 48), 260, 40), hills(rng, (36, 80, 42), 360, 40), hills(rng, (30, 68, 36), 470, 30)]
    out.append(scatter(rng, 60, lambda x, y, r: circle(x, y, 2.5, rng.choice(["#6a8a50", "#7a6a80", "#8a8050"]), opacity=0.6) if y > 280 else ""))
    return out


def desert(svg, rng):
    out = [circle(620, 140, 60, svg.radial([(0, (250, 190, 110), 0.6), (1, (250, 190, 110), 0)]))]
    out += [hills(rng, (130, 84, 50), 280, 50), hills(rng, (112, 70, 42), 380, 45), hills(rng, (96, 58, 36), 490, 30)]
    for _ in range(6):
        x, y = rng.uniform(40, 760), rng.uniform(330, 560)
        out.append(path("M%s,%s v-30 a6,6 0 0,1 12,0 v30Z M%s,%s h-10 v-12 a5,5 0 0,1 10,0Z" % (f(x), f(y), f(x), f(y - 12)), "#4a5a34", opacity=0.7))
    return out


def ice(svg, rng):
    out = []
    for k in range(9):
        x = k * 100 + rng.uniform(-20, 20)
        out.append(path(poly([(x - 60, H), (x, 260 + rng.uniform(-60, 60)), (x + 60, H)]), hexc(mix((40, 70, 110), (60, 100, 140), rng.random())), opacity=0.7))
    out.append(scatter(rng, 40, lambda x, y, r: path(sparkle_d(x, y, r.uniform(3, 7)), "#b0d8f0", opacity=0.35)))
    return out


def forest(svg, rng):
    out = []
    for layer, (colour, base) in enumerate((((24, 60, 40), 300), ((20, 50, 32), 400), ((16, 40, 26), 500))):
        for k in range(12):
            x = k * 75 + rng.uniform(-25, 25)
            h = rng.uniform(120, 200)
            y = base + rng.uniform(-10, 10)
            out.append(path(poly([(x - 40, y + 30), (x, y - h), (x + 40, y + 30)]), hexc(colour)))
        out.append(rect(0, base + 20, W, H, hexc(colour)))
    return out


def lava(svg, rng):
    out = [hills(rng, (60, 24, 22), 300, 50), hills(rng, (48, 20, 20), 420, 40)]
    for _ in range(10):
        x, y = rng.uniform(0, W), rng.uniform(320, 600)
        pts = [(x, y)]
        for _ in range(4):
            x, y = x + rng.uniform(20, 60), y + rng.uniform(-20, 20)
            pts.append((x, y))
        out.append(line(pts, "#e05020", 3, opacity=0.45))
        out.append(line(pts, "#ff9040", 8, opacity=0.12))
    out.append(scatter(rng, 30, lambda x, y, r: circle(x, y, r.uniform(1.5, 3), "#ff8040", opacity=0.4)))
    return out


def beach(svg, rng):
    out = [rect(0, 330, W, H, "#5a5040")]
    for k in range(7):
        y = 150 + k * 28
        out.append(path("M0,%d q50,-10 100,0 t100,0 t100,0 t100,0 t100,0 t100,0 t100,0 t100,0" % y, "none", stroke="#3a7a8a", stroke_width=3, opacity=0.5))
    out.append(path("M0,330 q100,-20 200,0 t200,0 t200,0 t200,0 V600 H0Z", "#6a5e48"))
    out.append(scatter(rng, 25, lambda x, y, r: ellipse(x, y, 5, 3, "#8a7a60", opacity=0.6) if y > 360 else ""))
    return out


def night(svg, rng):
    out = [scatter(rng, 120, lambda x, y, r: circle(x, y, r.uniform(0.6, 1.8), "#d8dcff", opacity=r.uniform(0.3, 0.8)))]
    out.append(circle(640, 110, 40, "#e8e4c8", opacity=0.55))
    out.append(circle(656, 100, 36, "#1a1e40"))
    out.append(hills(rng, (22, 26, 54), 440, 40))
    return out


def crystal_cave(svg, rng):
    out = []
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        h, w = rng.uniform(40, 120), rng.uniform(14, 30)
        angle = rng.uniform(-30, 30)
        out.append(path(poly([(x - w / 2, y), (x - w / 2, y - h * 0.7), (x, y - h), (x + w / 2, y - h * 0.7), (x + w / 2, y)]),
                        hexc(mix((70, 40, 110), (60, 90, 130), rng.random())), opacity=0.6, transform="rotate(%s %s %s)" % (f(angle), f(x), f(y))))
    out.append(scatter(rng, 30, lambda x, y, r: path(sparkle_d(x, y, r.uniform(2, 5)), "#c8a8ff", opacity=0.4)))
    return out


def sky(svg, rng):
    out = []
    for _ in range(14):
        x, y, s = rng.uniform(-50, W), rng.uniform(50, H), rng.uniform(0.6, 1.4)
        out.append("".join(circle(x + dx * s, y + dy * s, r * s, "#8aa0c8", opacity=0.35) for dx, dy, r in ((0, 0, 40), (40, -10, 50), (80, 0, 36), (40, 15, 40))))
    return out


# name, top and bottom colour of the sky gradient, motif painter
THEMES = [
    ("meadow", (52, 90, 80), (30, 60, 40), meadow),
    ("desert", (90, 60, 70), (120, 70, 40), desert),
    ("ice", (30, 50, 80), (60, 90, 120), ice),
    ("forest", (30, 50, 48), (20, 36, 28), forest),
    ("lava", (40, 16, 20), (80, 30, 20), lava),
    ("beach", (40, 90, 110), (30, 70, 90), beach),
    ("night", (14, 16, 40), (30, 30, 66), night),
    ("crystal cave", (36, 20, 56), (20, 14, 36), crystal_cave),
    ("sky", (56, 80, 130), (90, 110, 160), sky),
]


def draw_world(number):
    def draw(svg):
        _, top, bottom, motifs = THEMES[number]
        rng = random.Random(100 + number)
        svg.add(rect(0, 0, W, H, svg.linear([(0, top), (1, bottom)])))
        svg.add(*motifs(svg, rng))
        # a soft vignette pulls the eye to the map in the middle
        svg.add(rect(0, 0, W, H, svg.radial([(0.55, (0, 0, 0), 0), (1, (0, 0, 0), 0.45)], cx=0.5, cy=0.5, r=0.75)))
    return draw


PICTURES = {"world_%d" % n: (W, H, draw_world(n)) for n in range(9)}
