"""Small pictures: generic.png icons, bonus.png items, hand.png pointers,
other.png goal panels and result.png result pictures with the torch mask."""

import math
from svgkit import (strip, at, group, circle, ellipse, rect, path, line, hexc, lighten, darken, mix, INK_HEX,
                    poly, arrow_d, gloss, sparkle_d, regular_points, shiny_mark, rainbow_gem, centred_text,
                    WALKER_COLOURS, RAINBOW, f)
from walkers import walker


# ----------------------------------------------------------------- shared drawings
def heart_d(cx, cy, s):
    """Heart whose bounding box is about 2s wide."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(f(float(v)) for v in (
        cx, cy + s * 0.9,
        cx - s * 0.3, cy + s * 0.6, cx - s, cy + s * 0.1, cx - s, cy - s * 0.35,
        cx - s, cy - s * 0.95, cx - s * 0.2, cy - s, cx, cy - s * 0.45,
        cx + s * 0.2, cy - s, cx + s, cy - s * 0.95, cx + s, cy - s * 0.35,
        cx + s, cy + s * 0.1, cx + s * 0.3, cy + s * 0.6, cx, cy + s * 0.9)))


def heart(svg, cx, cy, s, outline=2.0):
    return path(heart_d(cx, cy, s), svg.ball((245, 60, 80), 0.5, 0.3), outline=outline) + gloss(cx - s * 0.45, cy - s * 0.45, s * 0.28, s * 0.15, 0.7)


def bolt_d(cx, cy, s):
    return poly([(cx + 0.15 * s, cy - s), (cx - 0.55 * s, cy + 0.1 * s), (cx - 0.05 * s, cy + 0.1 * s),
                 (cx - 0.2 * s, cy + s), (cx + 0.55 * s, cy - 0.15 * s), (cx + 0.05 * s, cy - 0.15 * s)])


def bolt(svg, cx, cy, s, outline=2.0):
    return path(bolt_d(cx, cy, s), svg.slab((255, 230, 60), 0.5, 0.15), outline=outline)


# ----------------------------------------------------------------- generic.png
def marker(svg, colour_code):
    """Colour marker for bases and spawners: kept inside the top-left 16 x 16."""
    return circle(8, 8, 7.3, INK_HEX) + shiny_mark(svg, colour_code, 8, 8.2, 5.0, outline=0.9)


def generic(svg, index):
    if index == 0:
        return ellipse(16, 18, 10, 4, svg.radial([(0, (0, 0, 0), 0.9), (0.7, (0, 0, 0), 0.6), (1, (0, 0, 0), 0)]))
    if index == 1:
        return (rect(1.5, 1.5, 29, 29, svg.slab((250, 244, 226), 0.3, 0.1), rx=4, stroke="#6a4aa0", stroke_width=1.5) +
                rect(4, 4, 24, 24, "none", rx=2.5, stroke="#b8a0e0", stroke_width=1, stroke_dasharray="2 1.5"))
    if index == 2:
        return bolt(svg, 9, 16, 8, outline=1.3)
    if index == 3:
        return heart(svg, 10, 16, 8.5, outline=1.3)
    if 4 <= index <= 8:
        return shiny_mark(svg, index - 4, 16, 16.5, 12, outline=1.6)
    if index == 9:
        return rainbow_gem(svg, 8, 8, 7, outline=1.1)
    if 10 <= index <= 14:
        return marker(svg, index - 10)
    if index == 15:
        return rainbow_gem(svg, 16, 16, 12.5, outline=1.6)
    return None


def draw_generic(svg):
    strip(svg, 4, 4, 32, 32, lambda i: generic(svg, i))


# ----------------------------------------------------------------- bonus.png
# Bonus pictures are designed on a 64 grid and halved; the bubble behind them
# keeps them readable on any floor and leaves a 2 px border for scaling.
def bubble(svg, colour):
    return circle(32, 32, 26.5, svg.radial([(0, lighten(colour, 0.85)), (0.75, lighten(colour, 0.45)), (1, colour)], cx=0.4, cy=0.35, r=0.7),
                  outline=3) + gloss(22, 16, 10, 4, 0.55)


def plus_one(x, y, size=14):
    return centred_text("+1", x, y, size, "#ffffff", weight=3.2, outline=1.6, highlight=False)


def snail(svg):
    return (path("M12,44 Q12,36 24,36 L46,36 Q54,36 54,44Z", "#f0d090", outline=2.5) +
            path("M46,38 Q50,26 54,22", "none", stroke=INK_HEX, stroke_width=2) + circle(54, 21, 2.5, INK_HEX) +
            circle(30, 30, 14, svg.ball((220, 130, 60), 0.4, 0.3), outline=2.5) +
            path("M30,30 m-2,0 a2,2 0 1,1 4,0 a5,5 0 1,1 -10,0 a9,9 0 1,1 18,0", "none", stroke=INK_HEX, stroke_width=1.8))


def bonus_picture(svg, kind):
    if kind == 1:
        return bubble(svg, (120, 200, 255)) + snail(svg)
    if kind == 2:
        return bubble(svg, (120, 200, 255)) + path(arrow_d(26, 34, 17, 1), svg.slab((255, 160, 40)), outline=2.5) + plus_one(46, 44)
    if kind == 3:
        return (bubble(svg, (120, 200, 255)) +
                path("M14,22 H24 Q32,22 36,32 Q40,42 48,42 H50", "none", stroke=INK_HEX, stroke_width=7) +
                path("M14,42 H24 Q32,42 36,32 Q40,22 48,22 H50", "none", stroke=INK_HEX, stroke_width=7) +
                path("M14,22 H24 Q32,22 36,32 Q40,42 48,42 H50", "none", stroke="#ffb030", stroke_width=3.5) +
                path("M14,42 H24 Q32,42 36,32 Q40,22 48,22 H50", "none", stroke="#5ad0ff", stroke_width=3.5) +
                path(poly([(49, 15), (57, 22), (49, 29)]), "#5ad0ff", outline=2) + path(poly([(49, 35), (57, 42), (49, 49)]), "#ffb030", outline=2))
    if kind == 4:
        roof = "".join(path("M%s,30 A%s,%s 0 0,1 %s,30" % (f(32.0 - r), f(float(r)), f(float(r)), f(32.0 + r)), "none", stroke=hexc(c), stroke_width=3.2)
                       for r, c in zip((21, 18, 15, 12, 9, 6), RAINBOW))
        return (bubble(svg, (255, 220, 120)) + roof + rect(18, 30, 28, 18, "#fff4dc", outline=2.2) +
                path("M28,48 V40 Q32,35 36,40 V48Z", "#8a5030", outline=1.5))
    if kind == 5:
        return (bubble(svg, (255, 180, 200)) +
                group(rect(14, 24, 36, 18, "#ff8aa0", rx=4, outline=2.5) + rect(14, 24, 14, 18, "#5ab0ff", rx=4, outline=2.5), "rotate(-30 32 33)") +
                path(arrow_d(50, 48, 6, 1), "#ffffff", outline=1.2, opacity=0.6))
    if kind == 6:
        return bubble(svg, (150, 230, 130)) + at(4, 6, "".join(
            rect(6 + k * 8, 14, 7, 26, svg.slab((210, 150, 90)), rx=1.5, outline=1.8) for k in range(5)) +
            line([(4, 18), (48, 18)], "#8a6038", 2.2) + line([(4, 36), (48, 36)], "#8a6038", 2.2)) + plus_one(46, 46)
    if kind == 7:
        return (bubble(svg, (200, 170, 255)) + path("M22,46 V28 A10,10 0 0,1 42,28 V36", "none", stroke=INK_HEX, stroke_width=8, stroke_linecap="round") +
                path("M22,46 V28 A10,10 0 0,1 42,28 V36", "none", stroke="#ffd040", stroke_width=4.5, stroke_linecap="round") +
                path(poly([(34, 34), (42, 48), (50, 34)]), "#ffd040", outline=2.2))
    if kind == 8:
        coins = ""
        for k, (x, y) in enumerate(((24, 44), (40, 44), (32, 38), (24, 32), (40, 30), (32, 22))):
            coins += ellipse(x, y, 10, 5.5, svg.slab((255, 210, 50), 0.4, 0.2), outline=2) + ellipse(x, y - 1, 5, 2.2, "none", stroke="#c89010", stroke_width=1.2)
        return bubble(svg, (255, 230, 140)) + coins
    if kind == 9:
        return bubble(svg, (255, 190, 200)) + heart(svg, 32, 33, 17, outline=2.5)
    if kind == 10:
        return bubble(svg, (255, 240, 150)) + bolt(svg, 32, 32, 19, outline=2.5)
    if kind == 11:
        return (bubble(svg, (220, 220, 230)) + path("M14,30 L32,38 L50,30 L50,50 L32,56 L14,50Z", "#d0a060", outline=2.2) +
                path("M32,38 V56", "none", stroke=INK_HEX, stroke_width=1.5) + path("M14,30 L8,20 L26,24 L32,38Z", "#e8c080", outline=2) +
                path("M50,30 L56,20 L38,24 L32,38Z", "#e8c080", outline=2) + centred_text("?", 32, 16, 14, "#ffffff", weight=3, outline=1.5, highlight=False))
    if kind == 12:
        return (bubble(svg, (230, 200, 255)) + rect(16, 26, 32, 24, "#a070e0", rx=3, outline=2.2) + rect(14, 20, 36, 8, "#b890f0", rx=2, outline=2.2) +
                rect(29, 20, 6, 30, "#ffe060", stroke=INK_HEX, stroke_width=1.5) + path("M32,20 q-10,-10 -12,-2 q2,4 12,2 q10,-10 12,-2 q-2,4 -12,2", "#ffe060", outline=1.5))
    if kind == 13:
        return (bubble(svg, (200, 240, 255)) + path(poly([(32, 14), (48, 26), (32, 52), (16, 26)]), svg.ball((120, 220, 240), 0.5, 0.3), outline=2.2) +
                path(poly([(16, 26), (48, 26)], closed=False), "none", stroke=INK_HEX, stroke_width=1.2) + gloss(26, 22, 4, 2, 0.8))
    if kind == 14:
        return (bubble(svg, (180, 240, 200)) + at(4, 12, walker(svg, 1, 2, 1), 0.95) + at(26, 12, walker(svg, 1, 2, 1), 0.95) +
                plus_one(50, 16, 11))
    if kind == 15:
        return (bubble(svg, (200, 210, 255)) + at(2, 12, walker(svg, 2, 1, 0), 0.95) +
                group(at(30, 12, walker(svg, 3, 3, 0), 0.95), opacity=0.7) + line([(32, 12), (32, 54)], "#ffffff", 2.5, stroke_dasharray="3 3"))
    if kind in (16, 17):
        good = kind == 17
        fill = (60, 200, 70) if good else (230, 60, 50)
        level = 0.75 if good else 0.3
        gauge = (rect(12, 18, 14, 32, "#303040", rx=3, outline=2) +
                 rect(14, 20 + 28 * (1 - level), 10, 28 * level, hexc(fill), rx=2))
        sign = path(arrow_d(42, 34, 13, 1 if good else 3), svg.slab(fill, 0.4, 0.2), outline=2.5)
        return bubble(svg, (200, 255, 200) if good else (255, 200, 190)) + gauge + sign
    return None


def sparkle_overlay(svg, step):
    """Glints that hop round the item; mostly transparent."""
    parts = []
    for k in range(3):
        a = math.radians(step * 72 + k * 120)
        size = 3 + 2.5 * abs(math.sin((step + k) * math.pi / 5))
        parts.append(path(sparkle_d(16 + 10 * math.cos(a), 16 + 10 * math.sin(a), size, 0.2), "#ffffff", stroke="#ffe680", stroke_width=0.5))
    return "".join(parts)


def bonus(svg, index):
    if 1 <= index <= 17:
        picture = bonus_picture(svg, index)
        return at(0, 0, picture, 0.5) if picture else None
    if 24 <= index <= 28:
        return sparkle_overlay(svg, index - 24)
    return None


def draw_bonus(svg):
    strip(svg, 8, 4, 32, 32, lambda i: bonus(svg, i))


# ----------------------------------------------------------------- hand.png
def arrow_cursor(svg, face, rim):
    """Tip exactly at (0, 0); no soft edges, since menus draw it with mask blending."""
    d = poly([(0.6, 0.6), (0.6, 34), (9, 26), (15, 40), (22, 37), (16, 23.5), (27, 23.5)])
    return path(d, face, stroke=rim, stroke_width=2.6, stroke_linejoin="round")


def pointing_hand(svg):
    """A gloved hand pointing up-left, fingertip at (0, 0)."""
    glove = (250, 250, 250)
    hand = (ellipse(-11, 27, 4, 7.5, svg.slab(glove, 0.1, 0.15), outline=2, transform="rotate(-25 -11 27)") +
            rect(-4.5, 0, 9, 24, svg.slab(glove, 0.1, 0.15), rx=4.5, outline=2) +
            rect(-9, 18, 22, 22, svg.slab(glove, 0.1, 0.15), rx=7, outline=2) +
            line([(-2, 27), (-2, 33)], INK_HEX, 1.2) + line([(4, 27), (4, 33)], INK_HEX, 1.2) +
            rect(-9, 38, 22, 8, "#5a9af0", rx=3, outline=2))
    return group(hand, "translate(3,3) rotate(-45) scale(1.25)")


def ok_button(svg):
    return (rect(2, 2, 60, 28, svg.slab((80, 190, 80), 0.4, 0.3), rx=9, outline=2.5) + gloss(18, 8, 12, 3, 0.45) +
            centred_text("OK", 32, 16, 14, "#ffffff", weight=3.2, outline=1.5, highlight=False))


def hand(svg, index):
    if index == 0:
        return arrow_cursor(svg, svg.slab((255, 190, 40), 0.4, 0.1), INK_HEX) + path("M4,8 L4,22", "none", stroke="#ffffff", stroke_width=2, opacity=0.7)
    if index == 1:
        return arrow_cursor(svg, "#ffffff", "#1a3a9a") + path("M4,9 L4,24", "none", stroke="#8ab0ff", stroke_width=2)
    if index == 2:
        return pointing_hand(svg)
    return ok_button(svg)


def draw_hand(svg):
    strip(svg, 4, 1, 64, 64, lambda i: hand(svg, i))


# ----------------------------------------------------------------- other.png
def goal_panel(svg, done):
    parts = [rect(0.5, 0.5, 127, 63, svg.slab((92, 84, 120), 0.25, 0.3), rx=8, outline=1.5),
             rect(2, 2, 95, 24, "#1c1628", rx=4, stroke="#c8c0e0", stroke_width=1),
             circle(16, 45, 15, "#2a2238", stroke="#c8c0e0", stroke_width=1)]
    # the right-hand end is decoration: a little flag post
    parts.append(line([(110, 8), (110, 56)], INK_HEX, 2.5))
    flag_colour = (70, 210, 80) if done else (255, 200, 40)
    parts.append(path("M111,9 L124,14 L111,20Z", hexc(flag_colour), outline=1.3))
    if done:
        parts.append(rect(3, 3, 93, 22, svg.slab((70, 210, 80), 0.4, 0.25), rx=3))
        parts.append(circle(66, 45, 13, svg.ball((70, 210, 80), 0.4, 0.3), outline=2))
        parts.append(path("M59,45 l5,5 l9,-10", "none", stroke="#ffffff", stroke_width=3.2, stroke_linecap="round", stroke_linejoin="round"))
    else:
        for k in range(4):
            parts.append(circle(44 + k * 13, 45, 2.5, "#c8c0e0", opacity=0.5))
    return "".join(parts)


def draw_other(svg):
    strip(svg, 2, 1, 128, 64, lambda i: goal_panel(svg, i == 1))


# ----------------------------------------------------------------- result.png
def broken_heart(svg):
    crack = "M64,30 L56,48 L68,60 L58,76 L66,92"
    left = '<clipPath id="lh"><path d="M0,0 H64 L56,48 L68,60 L58,76 L66,92 L64,128 H0Z"/></clipPath>'
    right = '<clipPath id="rh"><path d="M128,0 H64 L56,48 L68,60 L58,76 L66,92 L64,128 H128Z"/></clipPath>'
    svg.defs.append(left + right)
    shape = path(heart_d(64, 62, 46), svg.ball((150, 140, 160), 0.4, 0.3), outline=4)
    return (group(shape, "translate(-7,4) rotate(-8 64 64)", clip_path="url(#lh)") +
            group(shape, "translate(7,4) rotate(8 64 64)", clip_path="url(#rh)") +
            path(crack, "none", stroke=INK_HEX, stroke_width=3, transform="translate(-7,4) rotate(-8 64 64)") +
            path(crack, "none", stroke=INK_HEX, stroke_width=3, transform="translate(7,4) rotate(8 64 64)"))


def trophy(svg):
    gold = svg.slab((255, 200, 40), 0.45, 0.25)
    return (path("M34,30 Q14,30 18,46 Q22,58 40,58", "none", stroke=INK_HEX, stroke_width=10) +
            path("M94,30 Q114,30 110,46 Q106,58 88,58", "none", stroke=INK_HEX, stroke_width=10) +
            path("M34,30 Q14,30 18,46 Q22,58 40,58", "none", stroke="#ffd040", stroke_width=5) +
            path("M94,30 Q114,30 110,46 Q106,58 88,58", "none", stroke="#ffd040", stroke_width=5) +
            path("M32,20 H96 V40 Q96,76 64,80 Q32,76 32,40Z", gold, outline=4) +
            rect(56, 78, 16, 16, gold, outline=3.5) + rect(38, 92, 52, 16, svg.slab((150, 90, 50)), rx=4, outline=4) +
            path(poly(regular_points(64, 46, 15, 5, inner=7)), "#ffffff", outline=2.5) + gloss(46, 32, 6, 10, 0.5, angle=0) +
            path(sparkle_d(18, 18, 9), "#fff6a0", outline=1.5) + path(sparkle_d(112, 86, 8), "#fff6a0", outline=1.5))


def failed_badge(svg):
    return (circle(64, 64, 50, svg.ball((240, 70, 60), 0.45, 0.3), outline=5) + circle(64, 64, 40, "none", stroke="#ffffff", stroke_width=3, opacity=0.5) +
            path("M44,44 L84,84 M84,44 L44,84", "none", stroke=INK_HEX, stroke_width=17, stroke_linecap="round") +
            path("M44,44 L84,84 M84,44 L44,84", "none", stroke="#ffffff", stroke_width=10, stroke_linecap="round") +
            gloss(46, 32, 14, 6, 0.5))


def torch_mask(svg):
    """Only alpha counts: clear within radius 40, fully opaque from radius 60
    out, so the 2 px where the black rectangles overlap it are solid."""
    fill = svg.radial([(0, (0, 0, 0), 0), (40 / 60.0, (0, 0, 0), 0), (0.85, (0, 0, 0), 0.7), (1, (0, 0, 0), 1)], 64, 64, 60, user=True)
    return rect(0, 0, 128, 128, fill)


def result(svg, index):
    return [broken_heart, trophy, failed_badge, torch_mask][index](svg)


def draw_result(svg):
    strip(svg, 2, 2, 128, 128, lambda i: result(svg, i))


PICTURES = {
    "generic": (128, 128, draw_generic, (32, 32)),
    "bonus": (256, 128, draw_bonus, (32, 32)),
    "hand": (256, 64, draw_hand, (64, 64)),
    "other": (256, 64, draw_other, (128, 64)),
    "result": (256, 256, draw_result, (128, 128)),
}
