"""Particle pictures: arrived.png, FX_GLOBAL.png, star.png and smoke.png.
All are drawn centred and often scaled, so each keeps a clear border."""

import math
import random
from svgkit import (strip, at, group, circle, ellipse, path, line, hexc, lighten, darken, mix, INK_HEX,
                    poly, sparkle_d, regular_points, RAINBOW, f)


# ----------------------------------------------------------------- arrived.png
def arrival_flash(svg, step):
    """A burst of warm light that blooms and fades over six frames."""
    t = step / 5.0
    glow = svg.radial([(0, (255, 255, 230), 1), (0.4, (255, 230, 120), 0.8), (1, (255, 200, 60), 0)])
    parts = [circle(32, 32, 8 + 20 * t, glow, opacity=1 - 0.6 * t)]
    rays = []
    for k in range(8):
        a = math.radians(k * 45 + step * 6)
        inner, outer = 6 + 16 * t, 14 + 16 * t
        rays.append(line([(32 + inner * math.cos(a), 32 + inner * math.sin(a)), (32 + outer * math.cos(a), 32 + outer * math.sin(a))],
                         "#fff6b0", 3.5 - 2.5 * t))
    parts.append(group(rays, opacity=1 - 0.8 * t))
    parts.append(circle(32, 32, 6 + 23 * t, "none", stroke="#ffffff", stroke_width=2.5 - 1.5 * t, opacity=1 - t * 0.8))
    return "".join(parts)


def colour_burst(svg, step):
    """Paint drops of every colour flying outwards as a walker is repainted."""
    t = step / 7.0
    parts = [circle(32, 32, 6 + 12 * t, "#ffffff", opacity=0.7 * (1 - t))]
    for k, colour in enumerate(RAINBOW * 2):
        a = math.radians(k * 30 + 15)
        d = 5 + 22 * t
        r = 4.5 * (1 - 0.6 * t)
        parts.append(circle(32 + d * math.cos(a), 32 + d * math.sin(a), r, hexc(colour), stroke=INK_HEX, stroke_width=0.8, opacity=1 - 0.7 * t))
    for k in range(4):
        a = math.radians(k * 90 + 45 + step * 10)
        d = 10 + 16 * t
        parts.append(path(sparkle_d(32 + d * math.cos(a), 32 + d * math.sin(a), 5 * (1 - t) + 1), "#ffffff", opacity=1 - t))
    return "".join(parts)


def arrived(svg, index):
    if index < 6:
        return arrival_flash(svg, index)
    if index >= 8:
        return colour_burst(svg, index - 8)
    return None


def draw_arrived(svg):
    strip(svg, 4, 4, 64, 64, lambda i: arrived(svg, i))


# ----------------------------------------------------------------- FX_GLOBAL.png
def fx(svg, index):
    if index == 0:  # confetti blob: light grey so that random tints show
        return (path("M20,22 C24,10 44,12 46,22 C54,30 48,48 34,46 C22,52 10,40 16,32 C12,28 16,24 20,22Z",
                     svg.ball((245, 245, 245), 0.6, 0.25)) + circle(26, 24, 4, "#ffffff", opacity=0.8))
    if index == 1:  # dust mote
        return "".join(circle(x, y, r, svg.radial([(0, (245, 242, 236), 0.9), (1, (220, 214, 204), 0)])) for x, y, r in ((28, 34, 14), (38, 28, 11), (34, 38, 10)))
    if index == 2:  # falling drop, readable while it spins
        return (path("M32,8 C38,22 46,32 46,40 A14,14 0 0,1 18,40 C18,32 26,22 32,8Z", svg.ball((110, 170, 240), 0.5, 0.3), outline=2) +
                ellipse(26, 38, 3, 6, "#ffffff", opacity=0.7, transform="rotate(20 26 38)"))
    if index == 11:  # twinkle
        return (circle(32, 32, 16, svg.radial([(0, (255, 255, 255), 0.9), (1, (255, 255, 255), 0)])) +
                path(sparkle_d(32, 32, 26, 0.12), "#ffffff") + path(sparkle_d(32, 32, 14, 0.16), "#ffffff", transform="rotate(45 32 32)"))
    if index == 12:  # ring
        return (circle(32, 32, 24, "none", stroke="#ffffff", stroke_width=4) +
                circle(32, 32, 24, "none", stroke="#ffffff", stroke_width=9, opacity=0.3))
    return None


def draw_fx(svg):
    strip(svg, 4, 4, 64, 64, lambda i: fx(svg, i))


# ----------------------------------------------------------------- star.png
def star(svg, step):
    """A golden star that turns on its vertical axis (squashed width) and
    twinkles, 16 steps per turn."""
    a = step * 2 * math.pi / 16
    width = max(0.12, abs(math.cos(a)))
    face = (255, 214, 40) if math.cos(a) >= 0 else (255, 170, 30)
    # squash the points, not the drawing, so the outline keeps its weight
    squash = lambda pts: [(32 + x * width, 32 + y) for x, y in pts]
    body = path(poly(squash(regular_points(0, 1, 22, 5, inner=10))), svg.ball(face, 0.5, 0.25), outline=2.5)
    body += path(poly(squash(regular_points(0, 1, 11, 5, inner=5))), "#fff2a0", opacity=0.6)
    glint = path(sparkle_d(18, 14, 7 + 4 * math.sin(a * 2), 0.15), "#ffffff", opacity=0.9)
    return body + glint


def draw_star(svg):
    strip(svg, 4, 4, 64, 64, lambda i: star(svg, i))


# ----------------------------------------------------------------- smoke.png
def puff(svg, step, dark):
    """A cloud that swells and thins out over eight frames."""
    t = step / 7.0
    rng = random.Random(7)
    base = (120, 70, 170) if dark else (235, 235, 240)
    deep = (60, 30, 90) if dark else (180, 180, 192)
    fill = svg.radial([(0, lighten(base, 0.3)), (0.7, base), (1, deep)], cx=0.4, cy=0.35, r=0.7)
    rim = (40, 20, 60) if dark else (150, 150, 166)
    blobs = [(16, 16, 5 + 2 * t)]
    for k in range(5):
        a = math.radians(k * 72 + rng.uniform(-20, 20))
        d = 2 + 3 * t
        blobs.append((16 + d * math.cos(a), 16 + d * math.sin(a), 4 + 3 * t))
    # a slightly bigger dark copy under the cloud gives it a cartoon outline
    parts = [circle(x, y, r + 1.1, hexc(rim)) for x, y, r in blobs]
    parts += [circle(x, y, r, fill) for x, y, r in blobs]
    parts.append(circle(13, 12, 2 + t, "#ffffff", opacity=0.5))
    if dark:
        parts.append(path(sparkle_d(16 + 6 * t, 12 - 3 * t, 3.5 * (1 - t) + 0.5), "#e6c8ff"))
    return group(parts, opacity=1 - 0.8 * t)


def draw_smoke(svg):
    strip(svg, 8, 2, 32, 32, lambda i: puff(svg, i % 8, i >= 8))


PICTURES = {
    "arrived": (256, 256, draw_arrived, (64, 64)),
    "FX_GLOBAL": (256, 256, draw_fx, (64, 64)),
    "star": (256, 256, draw_star, (64, 64)),
    "smoke": (256, 64, draw_smoke, (32, 32)),
}
