"""Things that sit on map cells or in the command bar: command icons
(comandi.png), map pieces (commands.png), teleporter and accelerator pads."""

import math
from svgkit import (strip, at, group, circle, ellipse, rect, path, line, hexc, lighten, darken, mix, INK_HEX,
                    poly, arrow_d, gloss, sparkle_d, rainbow_gem, RAINBOW, f)

ARROW_ORANGE = (255, 150, 30)
TOKEN_BLUE = (70, 120, 220)


# ----------------------------------------------------------------- shared drawings
def arrow_token(svg, direction, face=TOKEN_BLUE, arrow=(255, 214, 60)):
    """Command icon for the bar: a glossy button with a fat arrow."""
    return (rect(4, 4, 56, 56, svg.slab(face, 0.35, 0.3), rx=12, outline=3) +
            gloss(22, 14, 14, 5, 0.45) +
            path(arrow_d(32, 33, 21, direction), svg.slab(arrow, 0.4, 0.2), outline=3.5))


def floor_arrow(svg, direction):
    """A placed arrow: a chunky painted plate so it stands out from any floor."""
    return (rect(7, 9, 52, 52, "#000000", rx=12, opacity=0.25) +
            rect(6, 6, 52, 52, svg.slab((255, 240, 200), 0.3, 0.15), rx=12, outline=2.5) +
            rect(10, 10, 44, 44, "none", rx=9, stroke="#e0b060", stroke_width=1.5, stroke_dasharray="4 3") +
            path(arrow_d(32, 32, 20, direction), svg.slab(ARROW_ORANGE, 0.35, 0.2), outline=3))


def bridge_icon(svg):
    """A short plank bridge with rope rails."""
    parts = [line([(8, 16), (56, 16)], "#8a6038", 3), line([(8, 48), (56, 48)], "#8a6038", 3)]
    for k in range(6):
        x = 9 + k * 8
        parts.append(rect(x, 14, 7, 36, svg.slab((210, 150, 90), 0.25, 0.25), rx=1.5, outline=1.6))
    parts += [line([(6, 18), (58, 18)], "#e8d2a0", 2.2), line([(6, 46), (58, 46)], "#e8d2a0", 2.2)]
    for x in (6, 58):
        parts += [circle(x, 18, 3.5, "#8a6038", outline=1.5), circle(x, 46, 3.5, "#8a6038", outline=1.5)]
    return "".join(parts)


def clock(svg, cx, cy, r, hand_angle=60):
    parts = [circle(cx, cy, r, svg.ball((255, 220, 80), 0.5, 0.3), outline=r * 0.14),
             circle(cx, cy, r * 0.78, "#fffaf0", outline=r * 0.06)]
    for k in range(12):
        a = math.radians(k * 30)
        inner = 0.62 if k % 3 == 0 else 0.68
        parts.append(line([(cx + r * inner * math.sin(a), cy - r * inner * math.cos(a)),
                           (cx + r * 0.74 * math.sin(a), cy - r * 0.74 * math.cos(a))], INK_HEX, r * 0.05))
    a = math.radians(hand_angle)
    parts.append(line([(cx, cy), (cx + r * 0.55 * math.sin(a), cy - r * 0.55 * math.cos(a))], "#d03030", r * 0.09))
    parts.append(line([(cx, cy), (cx, cy - r * 0.4)], INK_HEX, r * 0.1))
    parts.append(circle(cx, cy, r * 0.08, INK_HEX))
    parts.append(gloss(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.12, 0.6))
    return "".join(parts)


def hourglass(svg, cx, cy, h):
    w = h * 0.62
    return (rect(cx - w / 2 - 1, cy - h / 2 - 2, w + 2, 4, "#8a5a30", rx=1.5, outline=1.3) +
            rect(cx - w / 2 - 1, cy + h / 2 - 2, w + 2, 4, "#8a5a30", rx=1.5, outline=1.3) +
            path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % tuple(f(float(v)) for v in (
                cx - w / 2 + 1, cy - h / 2 + 2, cx + w / 2 - 1, cy - h / 2 + 2, cx + w / 2 - 1, cy - 2, cx + 1.5, cy,
                cx + w / 2 - 1, cy + 2, cx + w / 2 - 1, cy + h / 2 - 2, cx - w / 2 + 1, cy + h / 2 - 2, cx - w / 2 + 1, cy + 2, cx - 1.5, cy,
                cx - w / 2 + 1, cy - 2, cx - w / 2 + 1, cy - h / 2 + 2)), "#e8f6ff", outline=1.3) +
            path(poly([(cx - w / 2 + 3, cy + h / 2 - 2.5), (cx + w / 2 - 3, cy + h / 2 - 2.5), (cx, cy + 1.5)]), "#f0c040") +
            path(poly([(cx - w / 4, cy - h / 4), (cx + w / 4, cy - h / 4), (cx, cy - 1)]), "#f0c040"))


# ----------------------------------------------------------------- comandi.png
def bar_icon(svg, index):
    if 1 <= index <= 4:
        return arrow_token(svg, index)
    if index == 5:
        return rect(4, 4, 56, 56, svg.slab((120, 190, 110), 0.35, 0.3), rx=12, outline=3) + gloss(22, 14, 14, 5, 0.45) + at(6, 8, bridge_icon(svg), 0.8)
    if index == 6:
        # Timer badge: only the bottom-right corner, over the command icon.
        return circle(46, 46, 14, "#ffffff", outline=2.5) + at(0, 0, hourglass(svg, 46, 46, 20))
    if index == 10:
        return (rect(14, 8, 14, 48, svg.slab((250, 250, 255), 0.2, 0.2), rx=4, outline=3.5) +
                rect(36, 8, 14, 48, svg.slab((250, 250, 255), 0.2, 0.2), rx=4, outline=3.5))
    if index == 12:
        return (rect(4, 4, 56, 56, svg.slab((90, 80, 110), 0.2, 0.4), rx=14, outline=3) +
                rect(11, 11, 42, 42, svg.linear([(0, (30, 24, 44)), (1, (70, 62, 90))]), rx=10) +
                rect(11, 11, 42, 42, "none", rx=10, stroke="#b0a8d0", stroke_width=1.5, opacity=0.6))
    return None


def draw_comandi(svg):
    strip(svg, 4, 4, 64, 64, lambda i: bar_icon(svg, i))


# ----------------------------------------------------------------- commands.png
def spawner_pad(svg):
    """The burrow mouth and its shadow; the stone rim (frame 6), the direction
    arrow and the colour's shape are drawn over it by the game."""
    return (circle(32, 33, 27, "#000000", opacity=0.2) +
            circle(32, 32, 27, "#3a3440", outline=2.5) +
            circle(32, 32, 16, svg.radial([(0, (20, 12, 30)), (0.8, (50, 40, 70)), (1, (90, 80, 110))]), outline=2) +
            ellipse(32, 27, 9, 3, "#ffffff", opacity=0.12))


def annulus_d(cx, cy, outer, inner):
    return ("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0Z M%s,%s a%s,%s 0 1,1 %s,0 a%s,%s 0 1,1 %s,0Z" %
            tuple(f(float(v)) for v in (cx - outer, cy, outer, outer, 2 * outer, outer, outer, -2 * outer,
                                          cx - inner, cy, inner, inner, 2 * inner, inner, inner, -2 * inner)))


def spawner_rim(svg):
    """The spawner's stone ring in light greys: the game tints it with the
    colour of the walkers it releases, so only the ring, never the mouth."""
    parts = [path(annulus_d(32, 32, 27, 16), svg.ball((250, 250, 250), 0.3, 0.35), outline=2.5, fill_rule="evenodd")]
    for k in range(10):
        a = math.radians(k * 36 + 10)
        parts.append(ellipse(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 5, 3.5, hexc(mix((255, 255, 255), (200, 200, 200), k % 2)),
                             stroke=INK_HEX, stroke_width=0.9, transform="rotate(%d %s %s)" % (k * 36 + 100, f(32 + 22 * math.cos(a)), f(32 + 22 * math.sin(a)))))
    parts.append(circle(32, 32, 16, "none", outline=2))
    return "".join(parts)


def switch_piece(svg, pressed):
    plate = rect(12, 12, 40, 40, svg.slab((170, 176, 190), 0.3, 0.3), rx=8, outline=2.5)
    for x, y in ((17, 17), (47, 17), (17, 47), (47, 47)):
        plate += circle(x, y, 1.8, "#e8ecf4", stroke=INK_HEX, stroke_width=0.8)
    if pressed:
        return (plate + circle(32, 32, 13, "#404858", outline=2) +
                circle(32, 33, 11, svg.ball((80, 220, 90), 0.4, 0.3), outline=2) +
                path("M26,33 l4,4 l8,-8", "none", stroke="#ffffff", stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round"))
    return (plate + circle(32, 34, 13, "#404858", outline=2) +
            circle(32, 30, 12, svg.ball((240, 70, 60), 0.5, 0.3), outline=2.2) +
            gloss(28, 25, 5, 2.5, 0.7))


def colour_changer_pad(svg):
    """A rainbow ring where the paint swirl floats (drawn at cell + 18, 10)."""
    parts = [circle(34, 28, 25, "#000000", opacity=0.18, transform="translate(0,3)")]
    n = len(RAINBOW)
    for i, c in enumerate(RAINBOW):
        a0 = math.radians(-90 + i * 360.0 / n)
        a1 = math.radians(-90 + (i + 1) * 360.0 / n)
        r = 25
        parts.append(path("M34,28 L%s,%s A%d,%d 0 0,1 %s,%sZ" % (f(34 + r * math.cos(a0)), f(28 + r * math.sin(a0)), r, r,
                                                                f(34 + r * math.cos(a1)), f(28 + r * math.sin(a1))), hexc(c)))
    parts.append(circle(34, 28, 25, "none", outline=2.5))
    parts.append(circle(34, 28, 18, svg.ball((240, 240, 248), 0.6, 0.2), outline=2))
    parts.append(circle(34, 28, 25, svg.radial([(0, (255, 255, 255), 0), (0.7, (255, 255, 255), 0), (0.85, (255, 255, 255), 0.35), (1, (0, 0, 0), 0.2)])))
    return "".join(parts)


def base_pad(svg):
    """Home: a round cottage seen from above, door facing the player.  The
    roof (frame 9) goes on top, tinted with the base's colour, and the
    colour's shape sits on the roof."""
    return (ellipse(32, 56, 20, 5, "#000000", opacity=0.2) +
            rect(18, 34, 28, 22, svg.slab((250, 236, 210), 0.2, 0.2), rx=4, outline=2.2) +
            path("M26,56 V46 Q32,38 38,46 V56Z", svg.linear([(0, (90, 50, 30)), (1, (50, 30, 20))]), outline=1.8) +
            circle(36, 50, 1.2, "#ffd860") +
            # a wisp of smoke from the chimney says "someone lives here"
            circle(47, 5, 3, "#ffffff", opacity=0.7) + circle(51, 2.5, 2.2, "#ffffff", opacity=0.5))


def base_roof(svg):
    """The cottage's roof and chimney in light greys, for the game to tint."""
    roof = svg.radial([(0, (255, 255, 255)), (0.7, (225, 225, 225)), (1, (150, 150, 150))], cx=0.4, cy=0.35, r=0.7)
    parts = [circle(32, 26, 20, roof, outline=2.5)]
    for k in range(8):
        a = math.radians(k * 45 + 22)
        parts.append(line([(32 + 6 * math.cos(a), 26 + 6 * math.sin(a)), (32 + 18 * math.cos(a), 26 + 18 * math.sin(a))], "#909090", 1.3, opacity=0.8))
    parts.append(rect(40, 9, 8, 9, svg.slab((200, 200, 200), 0.3, 0.2), rx=1.5, outline=1.6))
    parts.append(gloss(24, 17, 7, 3, 0.4))
    return "".join(parts)


def time_bar_frame(svg):
    """Only the top rows: the bar hangs over the bottom of the command's cell."""
    return rect(3, 2, 57, 7, "#20182c", rx=3, stroke="#ffffff", stroke_width=1.2, opacity=0.95)


def map_piece(svg, index):
    if 0 <= index <= 3:
        return floor_arrow(svg, index + 1)
    if index == 4:
        return (rect(4, 6, 56, 52, "#000000", rx=8, opacity=0.2) + at(0, 0, bridge_icon(svg)))
    if index == 5:
        return spawner_pad(svg)
    if index == 6:
        return spawner_rim(svg)
    if index == 7:
        return switch_piece(svg, False)
    if index == 8:
        return switch_piece(svg, True)
    if index == 9:
        return base_roof(svg)
    if index == 10:
        return colour_changer_pad(svg)
    if index == 12:
        return base_pad(svg)
    if index == 13:
        return clock(svg, 32, 32, 27)
    if index == 14:
        return time_bar_frame(svg)
    return None


def draw_commands(svg):
    strip(svg, 4, 4, 64, 64, lambda i: map_piece(svg, i))


# ----------------------------------------------------------------- teleporter.png
def teleporter(svg, step):
    """An 11-step vortex; the arms turn a whole symmetry step per loop, so
    the loop joins seamlessly whatever frame it starts on."""
    turn = step * (120.0 / 11)
    parts = [circle(32, 34, 28, "#000000", opacity=0.2),
             circle(32, 32, 28, svg.ball((120, 110, 150), 0.35, 0.35), outline=2.5),
             circle(32, 32, 22, svg.radial([(0, (255, 255, 255)), (0.25, (200, 140, 255)), (0.7, (90, 40, 170)), (1, (30, 10, 60))]), outline=2)]
    arms = []
    for k in range(3):
        a = turn + k * 120
        arms.append(path("M32,32 Q%s,%s %s,%s" % (
            f(32 + 14 * math.cos(math.radians(a))), f(32 + 14 * math.sin(math.radians(a))),
            f(32 + 21 * math.cos(math.radians(a + 70))), f(32 + 21 * math.sin(math.radians(a + 70)))),
            "none", stroke="#e8d0ff", stroke_width=3, stroke_linecap="round", opacity=0.75))
    parts.append(group(arms))
    for k in range(4):
        a = math.radians(-turn * 1.5 + k * 90 + 45) if False else math.radians(k * 90 + step * (90.0 / 11) * 1)
        parts.append(path(sparkle_d(32 + 25 * math.cos(a), 32 + 25 * math.sin(a), 3.5), "#bff4ff"))
    for k in range(6):
        a = math.radians(k * 60)
        parts.append(circle(32 + 25 * math.cos(a), 32 + 25 * math.sin(a), 2, "#6ad8ff", outline=0.8))
    parts.append(circle(32, 32, 5 + 1.5 * math.sin(step * 2 * math.pi / 11), "#ffffff", opacity=0.8))
    return "".join(parts)


def draw_teleporter(svg):
    strip(svg, 4, 3, 64, 64, lambda i: teleporter(svg, i) if i < 11 else None)


# ----------------------------------------------------------------- accelerator.png
def accelerator(svg, step):
    """Speed pad: chevrons stream outwards in all four directions, 9-step loop."""
    phase = step / 9.0
    parts = [rect(5, 7, 54, 54, "#000000", rx=10, opacity=0.2),
             rect(4, 4, 56, 56, svg.slab((60, 60, 76), 0.25, 0.3), rx=10, outline=2.5),
             rect(8, 8, 48, 48, "none", rx=7, stroke="#ffd21e", stroke_width=2.5, stroke_dasharray="5 4")]
    for direction in range(4):
        for k in range(2):
            t = (phase + k * 0.5) % 1.0
            dist = 7 + 15 * t
            glow = 1.0 - abs(t - 0.5) * 1.4
            chevron = poly([(-6, 2.5), (0, -3.5), (6, 2.5)], closed=False)
            parts.append(path(chevron, "none", stroke="#ffb020", stroke_width=3.6, stroke_linecap="round", stroke_linejoin="round",
                              opacity=max(0.15, glow), transform="rotate(%d 32 32) translate(32,%s)" % (direction * 90, f(32 - dist))))
    parts.append(circle(32, 32, 8, svg.ball((255, 220, 60), 0.5, 0.3), outline=2))
    parts.append(path("M33,26 L28,33 H32 L30,38 L36,30 H32Z", "#ffffff", stroke=INK_HEX, stroke_width=0.8))
    return "".join(parts)


def draw_accelerator(svg):
    strip(svg, 4, 4, 64, 64, lambda i: accelerator(svg, i) if i < 9 else None)


PICTURES = {
    "comandi": (256, 256, draw_comandi, (64, 64)),
    "commands": (256, 256, draw_commands, (64, 64)),
    "teleporter": (256, 192, draw_teleporter, (64, 64)),
    "accelerator": (256, 256, draw_accelerator, (64, 64)),
}
