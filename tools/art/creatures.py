"""enemy_all.png: pointer creature, snapper, trapdoor, glyphs and hazards,
and the wanderer whose blade poses double as the spawner arrows."""

import math
from svgkit import (strip, at, group, circle, ellipse, rect, path, line, hexc, lighten, darken, mix, INK_HEX,
                    poly, arrow_d, gloss, sparkle_d, regular_points, f, centred_text)


# ----------------------------------------------------------------- pointer creature
def pointer_creature(svg, facing, step):
    """A turtle whose shell is a big arrow; it is drawn facing up and turned,
    so the way it sends walkers is unmistakable."""
    paddle = [1, 0, -1, 0][step]
    parts = [ellipse(32, 36, 20, 22, "#000000", opacity=0.18)]
    for side in (-1, 1):
        for front in (-1, 1):
            swing = paddle * side * front * 3
            parts.append(ellipse(32 + side * 17, 32 + front * 12 + swing, 6, 4.5, "#8fd07a", outline=1.6,
                                 transform="rotate(%d %s %s)" % (side * front * 30, f(32.0 + side * 17), f(32 + front * 12.0 + swing))))
    head_y = 9 - abs(paddle) * 1.5
    parts.append(circle(32, head_y + 2, 8, svg.ball((143, 208, 122), 0.4, 0.3), outline=1.8))
    for side in (-1, 1):
        parts.append(circle(32 + side * 4, head_y, 2.6, "#ffffff", outline=1))
        parts.append(circle(32 + side * 4, head_y - 0.8, 1.3, INK_HEX))
    parts.append(ellipse(32, 34, 17, 19, svg.ball((150, 90, 210), 0.4, 0.35), outline=2.5))
    parts.append(path(arrow_d(32, 34, 14, 1), svg.slab((255, 230, 80), 0.4, 0.2), outline=2))
    parts.append(gloss(25, 24, 6, 3, 0.45))
    return group(parts, "rotate(%d 32 32)" % ((facing - 1) * 90))


# ----------------------------------------------------------------- snapper
# How far the jaws stand open in each frame 17..23; 18-20 are the deadly ones.
SNAPPER_OPEN = [1.0, 0.35, 0.0, 0.05, 0.45, 0.8, 1.0]


def snapper(svg, frame):
    opening = SNAPPER_OPEN[frame - 17]
    deadly = frame in (18, 19, 20)
    gap = 2 + 9 * opening
    parts = []
    for k in range(6):
        a = math.radians(k * 60 + 30)
        parts.append(ellipse(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 8, 4, "#4f9a3a", outline=1.4,
                             transform="rotate(%d %s %s)" % (k * 60 + 30, f(32 + 22 * math.cos(a)), f(32 + 22 * math.sin(a)))))
    if deadly:
        parts.append(circle(32, 32, 24, svg.radial([(0, (255, 60, 40), 0.7), (1, (255, 60, 40), 0)])))
    parts.append(ellipse(32, 32, 8 + gap, 17, "#ff8aa8" if opening > 0.1 else "#b03048", outline=1.5))
    for side in (-1, 1):
        cx = 32 + side * gap
        jaw = "M%s,15 A17,17 0 0,%d %s,49Z" % (f(float(cx)), 0 if side < 0 else 1, f(float(cx)))
        jaw_colour = (220, 60, 60) if deadly else (120, 190, 80)
        parts.append(path(jaw, svg.ball(jaw_colour, 0.4, 0.3), outline=2))
        for t in range(5):
            y = 19 + t * 6.5
            tip = cx - side * 4
            parts.append(path(poly([(cx, y - 2.6), (tip, y), (cx, y + 2.6)]), "#ffffff", stroke=INK_HEX, stroke_width=0.8))
        parts.append(circle(cx + side * 8, 27, 2.6, "#ffffff", outline=1))
        parts.append(circle(cx + side * 7.5, 27.5, 1.3, INK_HEX))
        if deadly:
            parts.append(line([(cx + side * 5, 22.5), (cx + side * 11, 24.5)], INK_HEX, 1.5))
    return "".join(parts)


# ----------------------------------------------------------------- trapdoor
# Open fraction of the lid for frames 24..31: 24-28 open it, 29-31 shut it.
TRAPDOOR_OPEN = [0.2, 0.4, 0.65, 0.85, 1.0, 0.12, 0.04, 0.0]


def trapdoor(svg, frame):
    """The lid is hinged on the top edge of the hatch in tile 6 (13..51)."""
    opening = TRAPDOOR_OPEN[frame - 24]
    safe = frame >= 29
    lid_height = 38 * math.cos(opening * math.pi / 2)
    parts = [rect(13, 13, 38, 38, svg.radial([(0, (5, 0, 10)), (1, (40, 30, 50))]), rx=3)]
    if opening > 0.5:
        parts.append(rect(13, 13, 38, 38, "none", rx=3, stroke="#ff5040", stroke_width=2, opacity=0.8))
    if lid_height > 1:
        parts.append(rect(13, 13, 38, lid_height, svg.slab((150, 110, 70), 0.3, 0.3), rx=2, outline=1.8))
        if lid_height > 12:
            for k in range(1, 4):
                y = 13 + lid_height * k / 4
                parts.append(line([(16, y), (48, y)], "#6a4a2a", 1.2, opacity=0.7))
    else:
        parts.append(rect(13, 10, 38, 4, svg.slab((150, 110, 70)), rx=1.5, outline=1.5))
    lamp = (60, 210, 80) if safe else (240, 50, 40)
    parts.append(circle(56, 8, 4, svg.ball(lamp, 0.5, 0.3), outline=1.3))
    return "".join(parts)


# ----------------------------------------------------------------- glyphs and hazards
GLYPH_COLOURS = [(255, 200, 40), (80, 200, 255), (255, 110, 200), (120, 230, 90), (255, 140, 50)]


def glyph_symbol(index):
    """Five simple bright runes: sun, moon, wave, leaf, eye."""
    if index == 0:
        rays = "".join(line([(32 + 9 * math.cos(a), 32 + 9 * math.sin(a)), (32 + 14 * math.cos(a), 32 + 14 * math.sin(a))], "#ffffff", 3.2)
                       for a in (math.radians(k * 45) for k in range(8)))
        return rays + circle(32, 32, 6.5, "#ffffff")
    if index == 1:
        return path("M36,18 A14,14 0 1,0 36,46 A10,11 0 1,1 36,18Z", "#ffffff")
    if index == 2:
        return (path("M18,28 q3.5,-6 7,0 t7,0 t7,0 t7,0", "none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round") +
                path("M18,38 q3.5,-6 7,0 t7,0 t7,0 t7,0", "none", stroke="#ffffff", stroke_width=3.5, stroke_linecap="round"))
    if index == 3:
        return path("M32,17 Q46,28 32,47 Q18,28 32,17Z", "#ffffff") + line([(32, 22), (32, 44)], "#50a040", 1.8)
    return ellipse(32, 32, 14, 8, "#ffffff") + circle(32, 32, 5, "#6a3a90") + circle(30.5, 30.5, 1.5, "#ffffff")


# Glyphs 1-4 carry their place in the sequence, as the objective's message
# asks the player to take them in their numbered order.  The fifth frame is
# also the ornament's eye, which stands for no place, so it shows no number.
NUMBERED_GLYPHS = 4


def place_badge(number):
    return circle(49, 49, 10, INK_HEX) + centred_text(str(number), 49, 49, 10, "#ffffff", highlight=False)


def glyph(svg, index):
    colour = GLYPH_COLOURS[index]
    return (circle(32, 32, 27, svg.radial([(0, colour, 0.7), (1, colour, 0)])) +
            path(poly(regular_points(32, 32, 23, 6, start_deg=-90)), svg.ball(colour, 0.45, 0.35), outline=3) +
            path(poly(regular_points(32, 32, 18, 6, start_deg=-90)), "none", stroke="#ffffff", stroke_width=1.2, opacity=0.5) +
            glyph_symbol(index).replace('fill="#ffffff"', 'fill="#ffffff" stroke="%s" stroke-width="1.2"' % INK_HEX) +
            gloss(24, 19, 6, 2.5, 0.6) +
            (place_badge(index + 1) if index < NUMBERED_GLYPHS else ""))


def hazard(svg, kind):
    if kind == 0:  # spikes
        parts = [rect(8, 8, 48, 48, svg.slab((110, 110, 124), 0.25, 0.3), rx=6, outline=2)]
        for gx in range(3):
            for gy in range(3):
                cx, cy = 17 + gx * 15, 17 + gy * 15
                parts.append(path(poly([(cx - 6, cy + 5), (cx, cy - 7), (cx + 6, cy + 5)]), svg.slab((230, 232, 240), 0.4, 0.4), outline=1.4))
        return "".join(parts)
    if kind == 1:  # fire
        return (ellipse(32, 48, 20, 7, "#5a3020", outline=1.8) +
                path("M32,8 C44,22 50,30 46,42 C44,50 20,50 18,42 C14,30 24,26 26,16 C30,24 32,20 32,8Z", svg.linear([(0, (255, 230, 80)), (0.5, (255, 130, 20)), (1, (230, 40, 20))]), outline=2) +
                path("M32,26 C38,32 40,38 38,43 C36,47 28,47 26,43 C24,38 28,34 32,26Z", "#fff3a0"))
    # acid pool
    return (path("M12,32 C10,18 28,12 38,16 C52,14 56,30 52,40 C50,52 30,54 20,48 C12,46 12,40 12,32Z", svg.radial([(0, (200, 255, 90)), (1, (80, 170, 30))]), outline=2.2) +
            circle(26, 28, 3.5, "#eaffb0", outline=1) + circle(40, 36, 2.5, "#eaffb0", outline=1) + circle(34, 24, 1.8, "#eaffb0", outline=0.8))


# ----------------------------------------------------------------- wanderer
# Blade angle of frames 40..47: up, right, down, left, all four (random),
# then three in-between poses.
WANDERER_POSES = [0, 90, 180, 270, None, 45, 135, 225]


def blade(svg, angle, colour):
    return path("M32,6 L38,22 L32,19 L26,22Z", svg.slab(colour, 0.5, 0.2), outline=2, transform="rotate(%d 32 32)" % angle)


def wanderer(svg, pose):
    angle = WANDERER_POSES[pose]
    parts = [circle(32, 32, 20, "#000000", opacity=0.15, transform="translate(0,2)")]
    if angle is None:
        parts += [blade(svg, a, (255, 120, 60)) for a in (0, 90, 180, 270)]
    else:
        parts.append(blade(svg, angle, (255, 120, 60)))
        parts += [path("M32,17 L35,22 L29,22Z", "#a04060", outline=1.2, transform="rotate(%d 32 32)" % (angle + a)) for a in (120, 240)]
    parts.append(circle(32, 32, 11, svg.ball((200, 60, 110), 0.4, 0.35), outline=2.2))
    # the swirl on the hub shows the spin
    parts.append(path("M32,25 A7,7 0 0,1 39,32", "none", stroke="#ffb0d0", stroke_width=1.6, stroke_linecap="round",
                      transform="rotate(%d 32 32)" % (angle or 0)))
    parts.append(circle(28.5, 31, 2.4, "#ffffff", outline=0.9) + circle(35.5, 31, 2.4, "#ffffff", outline=0.9))
    parts.append(circle(29, 31.5, 1.1, INK_HEX) + circle(35, 31.5, 1.1, INK_HEX))
    parts.append(line([(26, 27.5), (30.5, 29)], INK_HEX, 1.2) + line([(38, 27.5), (33.5, 29)], INK_HEX, 1.2))
    return "".join(parts)


def enemy(svg, index):
    if index < 16:
        return pointer_creature(svg, index // 4 + 1, index % 4)
    if 17 <= index <= 23:
        return snapper(svg, index)
    if 24 <= index <= 31:
        return trapdoor(svg, index)
    if 32 <= index <= 36:
        return glyph(svg, index - 32)
    if 37 <= index <= 39:
        return hazard(svg, index - 37)
    if 40 <= index <= 47:
        return wanderer(svg, index - 40)
    return None


def draw_enemies(svg):
    strip(svg, 8, 6, 64, 64, lambda i: enemy(svg, i))


PICTURES = {"enemy_all": (512, 384, draw_enemies, (64, 64))}
