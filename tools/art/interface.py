"""Screens and HUD: the built-in logo, title, menu buttons, parchment,
command bar, the turning title background (base.png) and the tiled screen
backgrounds (sfondo.png)."""

import math
import random
from svgkit import (strip, at, group, circle, ellipse, rect, path, line, hexc, lighten, darken, mix, INK_HEX,
                    poly, gloss, sparkle_d, regular_points, shiny_mark, bubble_text, centred_text, text_width,
                    WALKER_COLOURS, RAINBOW, COLOUR_SHAPES, shape_d, f)
from walkers import walker
from icons import bolt

PANEL = (92, 84, 120)


# ----------------------------------------------------------------- logo
def logo(svg, glowing):
    """A round badge with a big walker; the glowing state only recolours,
    so the title screen's cross-fade reads as a pulse.  No pure black: the
    logo is loaded before the mask colour is set."""
    ring = (255, 200, 60) if glowing else (120, 90, 210)
    inner = [(255, 250, 210), (255, 210, 90)] if glowing else [(190, 220, 255), (90, 120, 230)]
    parts = [circle(64, 66, 58, INK_HEX, opacity=0.3)]
    if glowing:
        parts.append(circle(64, 64, 62, svg.radial([(0.8, (255, 240, 150), 0.9), (1, (255, 240, 150), 0)])))
    parts += [circle(64, 64, 57, svg.ball(ring, 0.45, 0.3), outline=4),
              circle(64, 64, 44, svg.radial([(0, inner[0]), (1, inner[1])], cx=0.45, cy=0.4, r=0.6), outline=3)]
    for k in range(5):
        a = math.radians(-90 + k * 72)
        parts.append(shiny_mark(svg, k, 64 + 50.5 * math.cos(a), 64 + 50.5 * math.sin(a), 5.2, outline=1.4))
    parts.append(at(64 - 48, 64 - 52, walker(svg, 4 if glowing else 0, 2, 1), 3.0))
    parts.append(gloss(44, 30, 16, 6, 0.45))
    return "".join(parts)


def draw_logo(svg):
    strip(svg, 2, 2, 128, 128, lambda i: logo(svg, i == 1) if i < 2 else None)


# ----------------------------------------------------------------- title
def draw_title(svg):
    """Each letter takes a walker colour in turn."""
    text = "ZORVINKS"
    height, spacing = 42, 3.0
    width = text_width(text, height, spacing)
    x = (512 - width) / 2
    colours = [WALKER_COLOURS[k] for k in (2, 4, 3, 1, 0, 2, 4, 3)]
    shadow = bubble_text(text, x + 3, 14, height, INK_HEX, weight=10, outline=2, highlight=False, spacing=spacing)
    svg.add(group(shadow, opacity=0.45))
    for i, ch in enumerate(text):
        cx = x + i * (6 + spacing) * height / 10.0
        svg.add(bubble_text(ch, cx, 9 + (i % 2) * 2, height, hexc(colours[i]), weight=10, outline=2.5))


# ----------------------------------------------------------------- menu buttons
# Generic buttons stay grey so the profile screen's green tint comes out
# clean; special buttons get their own colour and a small emblem at the left
# end, clear of the centred label.
BUTTONS = {
    0: ((175, 178, 190), True, None), 1: ((140, 142, 156), False, None),
    2: ((90, 200, 90), True, "play"), 3: ((60, 160, 70), False, "play"),
    6: ((90, 150, 240), True, "gear"), 7: ((60, 110, 210), False, "gear"),
    8: ((180, 110, 230), True, "person"), 9: ((140, 80, 200), False, "person"),
    10: ((240, 70, 60), True, "warning"), 11: ((230, 180, 40), False, "trophy"),
}


EMBLEM_SCALE = 0.8


def emblem(svg, kind):
    if kind == "play":
        return path(poly([(9, 9), (21, 16), (9, 23)]), "#ffffff", outline=1.5)
    if kind == "gear":
        return (path(poly(regular_points(15, 16, 8, 8, inner=6)), "#ffffff", outline=1.3) + circle(15, 16, 2.5, "#606880", outline=1))
    if kind == "person":
        return circle(15, 12, 4, "#ffffff", outline=1.3) + path("M8,25 Q15,14 22,25Z", "#ffffff", outline=1.3)
    if kind == "warning":
        return path(poly([(15, 6), (24, 25), (6, 25)]), "#ffe040", outline=1.5) + line([(15, 12), (15, 18)], INK_HEX, 2) + circle(15, 22, 1.1, INK_HEX)
    if kind == "trophy":
        return (path("M9,8 H21 V13 Q21,20 15,21 Q9,20 9,13Z", "#fff0a0", outline=1.4) + rect(12, 21, 6, 3, "#fff0a0", outline=1.2) +
                rect(10, 24, 10, 3, "#a06a30", outline=1.2))
    return ""


def button(svg, index):
    if index not in BUTTONS:
        return None
    face, hover, kind = BUTTONS[index]
    parts = [rect(1, 2, 126, 29, "#000000", rx=10, opacity=0.25),
             rect(1, 1, 126, 28, svg.slab(face, 0.45 if hover else 0.3, 0.3), rx=10, outline=2),
             rect(5, 4, 118, 9, "#ffffff", rx=4.5, opacity=0.35 if hover else 0.2)]
    if hover:
        parts.append(rect(3, 3, 122, 24, "none", rx=8, stroke="#ffffff", stroke_width=1.5, opacity=0.8))
    if kind:
        # Small and near the edge, so a centred label of up to 78 px keeps a
        # clear gap from it.
        parts.append(at(0, 2, emblem(svg, kind), EMBLEM_SCALE))
        parts.append(at(128 - 30 + 6, 2, emblem(svg, kind), EMBLEM_SCALE) if kind == "trophy" else "")
    return "".join(parts)


def draw_menu(svg):
    strip(svg, 2, 7, 128, 32, lambda i: button(svg, i))


# ----------------------------------------------------------------- parchment
def draw_parchment(svg):
    """A mid-tone scroll: rolled ends left and right (the hint text starts
    after a 65 px margin), plain in the middle so vertical stretching is
    harmless."""
    paper = svg.linear([(0, (196, 156, 104)), (0.5, (176, 134, 86)), (1, (160, 118, 74))], 0, 0, 0, 1)
    svg.add(rect(18, 8, 364, 184, paper, outline=3))
    svg.add(rect(18, 8, 364, 184, svg.radial([(0.6, (120, 80, 40), 0), (1, (120, 80, 40), 0.45)]), ))
    rng = random.Random(22)
    for _ in range(30):
        svg.add(circle(rng.uniform(40, 360), rng.uniform(20, 180), rng.uniform(2, 6), "#8a6038", opacity=0.08))
    for x in (6, 370):
        roll = svg.linear([(0, (140, 96, 56)), (0.35, (230, 196, 140)), (0.7, (180, 136, 86)), (1, (110, 72, 40))], 0, 0, 1, 0)
        svg.add(rect(x, 2, 24, 196, roll, rx=10, outline=3))
        svg.add(line([(x + 12, 10), (x + 12, 190)], "#7a5028", 1.2, opacity=0.6))
    svg.add(rect(30, 12, 340, 3, "#ffffff", opacity=0.15))


# ----------------------------------------------------------------- command bar
# Eight wells: a ninth would peek out from behind the level and score plate
# (a longer queue closes up instead, see play/command_bar_layout.h).
SLOT_X = [10 + 48 * i for i in range(8)]


def draw_command_bar(svg):
    """Panel at the bottom of the play screen.  Slot wells, text plate and
    both buttons sit exactly where the game reads clicks."""
    svg.add(rect(0, 6, 640, 76, svg.linear([(0, (120, 110, 156)), (0.15, PANEL), (1, (52, 46, 72))], 0, 0, 0, 1), rx=12))
    svg.add(rect(0, 6, 640, 76, "none", rx=12, outline=3))
    svg.add(line([(12, 10), (628, 10)], "#ffffff", 2, opacity=0.3))
    for x in SLOT_X:
        svg.add(rect(x - 3, 17, 38, 38, "#1c1628", rx=8, stroke="#c8c0e0", stroke_width=1.2))
        svg.add(rect(x - 1, 19, 34, 6, "#000000", rx=3, opacity=0.35))
    svg.add(rect(396, 14, 132, 56, "#1c1628", rx=8, stroke="#c8c0e0", stroke_width=1.2, opacity=0.92))
    # speed-bonus button: the game draws the bonus bolts over its top half
    svg.add(rect(537, 14, 34, 62, svg.slab((255, 170, 40), 0.4, 0.3), rx=8, outline=2.5))
    svg.add(rect(540, 16, 28, 34, "#5a3010", rx=5, opacity=0.35))
    for k in range(2):
        svg.add(path(poly([(544 + k * 9, 56), (552 + k * 9, 62), (544 + k * 9, 68)]), "#ffffff", outline=1.3))
    # pause button, and under it the fast-forward button (the game lights it
    # while play runs fast)
    svg.add(rect(594, 14, 42, 30, svg.slab((90, 150, 240), 0.4, 0.3), rx=7, outline=2.5))
    svg.add(gloss(604, 20, 6, 2, 0.5))
    svg.add(rect(606, 21, 7, 17, "#ffffff", rx=2, outline=1.6) + rect(618, 21, 7, 17, "#ffffff", rx=2, outline=1.6))
    svg.add(rect(594, 47, 42, 29, svg.slab((80, 170, 120), 0.4, 0.3), rx=7, outline=2.5))
    for k in range(2):
        svg.add(path(poly([(603 + k * 12, 53), (615 + k * 12, 61.5), (603 + k * 12, 70)]), "#ffffff", outline=1.5))


# ----------------------------------------------------------------- base.png
def draw_base(svg):
    """A pale sunburst with soft colour dots.  It is blown up about 3x and
    turned, and dark text is written on it, so it stays light and soft."""
    svg.add(rect(0, 0, 256, 256, "#f4f0fa"))
    for k in range(24):
        a0 = math.radians(k * 15)
        a1 = math.radians(k * 15 + 15)
        colour = (232, 240, 255) if k % 2 else (255, 246, 226)
        svg.add(path("M128,128 L%s,%s L%s,%s Z" % (f(128 + 200 * math.cos(a0)), f(128 + 200 * math.sin(a0)),
                                                   f(128 + 200 * math.cos(a1)), f(128 + 200 * math.sin(a1))), hexc(colour)))
    rng = random.Random(5)
    for _ in range(40):
        colour = lighten(WALKER_COLOURS[rng.randrange(1, 5)], 0.78)
        svg.add(circle(rng.uniform(0, 256), rng.uniform(0, 256), rng.uniform(4, 14), hexc(colour), opacity=0.7))
    svg.add(circle(128, 128, 40, svg.radial([(0, (255, 255, 255), 0.9), (1, (255, 255, 255), 0)])))


# ----------------------------------------------------------------- sfondo.png
def wrapped(content_at, period=64):
    """Draw an element and its copies one period away so the tile repeats
    seamlessly when the element crosses an edge."""
    return "".join(content_at(dx, dy) for dx in (-period, 0, period) for dy in (-period, 0, period))


def sfondo(svg, index):
    if index == 0:  # bonus games: deep violet night with twinkles
        parts = [rect(0, 0, 64, 64, "#3a2a6a")]
        rng = random.Random(10)
        for _ in range(6):
            x, y, r = rng.uniform(0, 64), rng.uniform(0, 64), rng.uniform(2, 4.5)
            parts.append(wrapped(lambda dx, dy: path(sparkle_d(x + dx, y + dy, r), "#c8b8ff", opacity=0.7)))
        parts.append(wrapped(lambda dx, dy: circle(32 + dx, 32 + dy, 14, "none", stroke="#5040a0", stroke_width=3)))
        return "".join(parts)
    if index == 1:  # profile screen: light sky with clouds, black text reads well
        parts = [rect(0, 0, 64, 64, "#d6ecff")]
        parts.append(wrapped(lambda dx, dy: "".join(circle(x + dx, y + dy, r, "#ffffff", opacity=0.85)
                                                    for x, y, r in ((50, 12, 7), (58, 14, 6), (44, 15, 5), (14, 44, 6), (21, 42, 8), (28, 45, 5)))))
        return "".join(parts)
    if index == 2:  # language screen and memory game: friendly green lattice
        parts = [rect(0, 0, 64, 64, "#bfe6a8")]
        parts.append(wrapped(lambda dx, dy: path(poly([(32 + dx, 8 + dy), (56 + dx, 32 + dy), (32 + dx, 56 + dy), (8 + dx, 32 + dy)]), "#a8d890")))
        parts.append(wrapped(lambda dx, dy: circle(dx, dy, 5, "#e2f6d2")))
        parts.append(wrapped(lambda dx, dy: circle(32 + dx, 32 + dy, 3, "#e2f6d2")))
        return "".join(parts)
    # tutorial: light cream with the five shapes scattered softly
    parts = [rect(0, 0, 64, 64, "#fbf3de")]
    spots = ((12, 12), (44, 20), (24, 40), (54, 50), (6, 56))
    for k, (x, y) in enumerate(spots):
        colour = lighten(WALKER_COLOURS[k] if k else (200, 200, 215), 0.6)
        parts.append(wrapped(lambda dx, dy: path(shape_d(COLOUR_SHAPES[k], x + dx, y + dy, 4.5), hexc(colour))))
    return "".join(parts)


def draw_sfondo(svg):
    strip(svg, 4, 1, 64, 64, lambda i: sfondo(svg, i))


PICTURES = {
    "logo": (256, 256, draw_logo, (128, 128)),
    "title": (512, 64, draw_title),
    "menu": (256, 224, draw_menu, (128, 32)),
    "pergamena": (400, 200, draw_parchment),
    "command_bar": (640, 80, draw_command_bar),
    "base": (256, 256, draw_base),
    "sfondo": (256, 64, draw_sfondo, (64, 64)),
}
