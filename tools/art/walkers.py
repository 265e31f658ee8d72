"""Walkers (player_1.png, player_2.png), colour changers and the teleporter
destination marker.

A walker frame is colour * 16 + direction * 4 + step, with the directions
up, right, down, left.  On an 8-wide strip that is exactly one colour per two
rows: up and right on the first row, down and left on the second."""

import math
from svgkit import (Svg, strip, at, group, circle, ellipse, path, line, hexc, lighten, darken, mix,
                    WALKER_COLOURS, COLOUR_SHAPES, INK_HEX, shape_d, shade_of, shiny_mark, poly, f)

UP, RIGHT, DOWN, LEFT = range(4)

# One walk cycle: which foot leads and how high the body bobs, per step.
# Step 0 and 2 are the wide strides, 1 and 3 pass the feet under the body.
STRIDE = [1.0, 0.0, -1.0, 0.0]
BOB = [0.0, -1.0, 0.0, -1.0]


def body_fill(svg, colour_code):
    colour = WALKER_COLOURS[colour_code]
    if colour_code == 0:
        return svg.ball((250, 251, 255), 0.9, 0.22)
    return svg.ball(colour, 0.5, 0.3)


def foot(svg, colour_code, x, y, rx=3.4, ry=2.4, back=False):
    colour = darken(WALKER_COLOURS[colour_code], 0.25) if colour_code else (205, 210, 225)
    if back:
        colour = darken(colour, 0.25)
    return ellipse(x, y, rx, ry, hexc(colour), outline=1.1)


def hand(colour_code, x, y):
    """Little round hands; they swing against the feet as the walker steps."""
    colour = darken(WALKER_COLOURS[colour_code], 0.22) if colour_code else (205, 210, 225)
    return circle(x, y, 2.3, hexc(colour), outline=1.0)


def eye(cx, cy, look_dx, look_dy, rx=2.6, ry=3.1):
    return (ellipse(cx, cy, rx, ry, "#ffffff", outline=0.9) +
            circle(cx + look_dx, cy + look_dy, 1.45, INK_HEX) +
            circle(cx + look_dx - 0.5, cy + look_dy - 0.6, 0.5, "#ffffff"))


def antenna(svg, colour_code, base_x, base_y, tip_x, tip_y):
    """The antenna tip carries the colour's shape, readable from every side."""
    stalk = line([(base_x, base_y), ((base_x + tip_x) / 2 + 0.5, (base_y + tip_y) / 2), (tip_x, tip_y)], INK_HEX, 1.3)
    mark_fill = hexc(WALKER_COLOURS[colour_code]) if colour_code else "#ffffff"
    mark = path(shape_d(COLOUR_SHAPES[colour_code], tip_x, tip_y, 3.0), mark_fill, outline=1.1)
    return stalk + mark


def walker_front(svg, colour_code, step):
    """Facing down, towards the player: two eyes and a smile."""
    bob = BOB[step]
    s = STRIDE[step]
    cy = 19.5 + bob
    parts = [
        # the foot that swings forward comes lower on screen, the other tucks under
        foot(svg, colour_code, 11.8, 28.2 + 1.4 * s, back=s < 0),
        foot(svg, colour_code, 20.2, 28.2 - 1.4 * s, back=s > 0),
        antenna(svg, colour_code, 16, cy - 7.5, 17.5, 5.0 + bob),
        ellipse(16, cy, 9.2, 8.6, body_fill(svg, colour_code), outline=1.4),
        hand(colour_code, 6.9, cy + 2.0 - 1.2 * s),
        hand(colour_code, 25.1, cy + 2.0 + 1.2 * s),
        eye(12.6, cy - 1.6, 0, 0.9),
        eye(19.4, cy - 1.6, 0, 0.9),
        path("M13.4,%s Q16,%s 18.6,%s" % (f(cy + 3.4), f(cy + 5.8), f(cy + 3.4)), "none", stroke=INK_HEX, stroke_width=1.1, stroke_linecap="round"),
        ellipse(10.0, cy + 2.6, 1.5, 0.9, "#ff7a9a", opacity=0.55),
        ellipse(22.0, cy + 2.6, 1.5, 0.9, "#ff7a9a", opacity=0.55),
    ]
    return "".join(parts)


def walker_back(svg, colour_code, step):
    """Facing up, away from the player: no face, a darker back patch."""
    bob = BOB[step]
    s = STRIDE[step]
    cy = 19.5 + bob
    back_patch = darken(WALKER_COLOURS[colour_code], 0.18) if colour_code else (212, 218, 232)
    parts = [
        foot(svg, colour_code, 11.8, 28.0 - 1.6 * s, back=s < 0),
        foot(svg, colour_code, 20.2, 28.0 + 1.6 * s, back=s > 0),
        ellipse(16, cy, 9.2, 8.6, body_fill(svg, colour_code), outline=1.4),
        ellipse(16, cy + 2.5, 5.2, 4.2, hexc(back_patch), opacity=0.7),
        hand(colour_code, 6.9, cy + 2.0 + 1.2 * s),
        hand(colour_code, 25.1, cy + 2.0 - 1.2 * s),
        path("M11.5,%s Q16,%s 20.5,%s" % (f(cy - 3.5), f(cy - 6.2), f(cy - 3.5)), "none", stroke="#ffffff", stroke_width=1.2, stroke_linecap="round", opacity=0.6),
        # the antenna is drawn last: seen from behind it stands in front of the head
        antenna(svg, colour_code, 16, cy - 7.5, 15.0, 5.0 + bob),
    ]
    return "".join(parts)


def walker_side(svg, colour_code, step):
    """Facing right; the left-facing frames mirror this one."""
    bob = BOB[step]
    s = STRIDE[step]
    cy = 19.5 + bob
    parts = [
        foot(svg, colour_code, 15.5 - 3.2 * s, 28.3 - (0.8 if s == 0 else 0), rx=3.6, back=True),
        antenna(svg, colour_code, 14.5, cy - 7.6, 11.5, 5.0 + bob),
        ellipse(15.5, cy, 9.0, 8.6, body_fill(svg, colour_code), outline=1.4),
        eye(20.2, cy - 1.8, 1.0, 0.6, rx=2.4, ry=3.0),
        path("M21.5,%s Q23.2,%s 24.2,%s" % (f(cy + 3.6), f(cy + 4.6), f(cy + 3.0)), "none", stroke=INK_HEX, stroke_width=1.1, stroke_linecap="round"),
        ellipse(20.0, cy + 2.8, 1.4, 0.9, "#ff7a9a", opacity=0.55),
        hand(colour_code, 14.5 - 3.0 * s, cy + 2.6),
        foot(svg, colour_code, 17.0 + 3.2 * s, 28.4, rx=3.6),
    ]
    return "".join(parts)


def walker(svg, colour_code, direction, step):
    if direction == UP:
        return walker_back(svg, colour_code, step)
    if direction == DOWN:
        return walker_front(svg, colour_code, step)
    side = walker_side(svg, colour_code, step)
    if direction == LEFT:
        return group(side, "translate(32,0) scale(-1,1)")
    return side


def walker_frame(svg, colour_code, index):
    return walker(svg, colour_code, (index % 16) // 4, index % 4)


def draw_player_1(svg):
    strip(svg, 8, 8, 32, 32, lambda i: walker_frame(svg, i // 16, i))


# ----------------------------------------------------------------- player_2
def colour_changer(svg, colour_code, step):
    """A spinning swirl of paint drops around the target colour's shape."""
    colour = WALKER_COLOURS[colour_code]
    angle = step * 45.0
    pulse = 1.0 + 0.08 * math.sin(step * math.pi / 4)
    parts = [circle(16, 16, 13.5, svg.radial([(0, lighten(colour, 0.6), 0.9), (0.7, colour, 0.45), (1, colour, 0)]))]
    for k in range(3):
        a = math.radians(angle + k * 120)
        x, y = 16 + 9.5 * math.cos(a), 16 + 9.5 * math.sin(a)
        # a paint trail curving behind each drop shows the spin
        tail_start = a - 1.7
        trail = "M%s,%s A9.5,9.5 0 0,1 %s,%s" % (f(16 + 9.5 * math.cos(tail_start)), f(16 + 9.5 * math.sin(tail_start)), f(x), f(y))
        parts.append(path(trail, "none", stroke=hexc(lighten(colour, 0.35)), stroke_width=2.4, stroke_linecap="round", opacity=0.85))
        parts.append(circle(x, y, 2.7, svg.ball(colour, 0.6, 0.3), outline=1.0))
    parts.append(at(16, 16, shiny_mark(svg, colour_code, 0, 0, 6.5, outline=1.3), scale=pulse))
    return "".join(parts)


def teleporter_marker(svg, step):
    """Translucent ring that shrinks onto the destination: 'walkers arrive here'."""
    t = step / 5.0
    r = 14.5 - 7.5 * t
    glow = svg.radial([(0, (200, 160, 255), 0.0), (0.55, (170, 120, 255), 0.25), (0.8, (120, 230, 255), 0.55), (1, (120, 230, 255), 0)])
    parts = [circle(16, 16, 15, glow, opacity=0.5 + 0.3 * t),
             circle(16, 16, r, "none", stroke="#e6d8ff", stroke_width=2.2, opacity=0.85 - 0.35 * t),
             circle(16, 16, max(2.5, r - 5), "none", stroke="#9ef0ff", stroke_width=1.4, opacity=0.6)]
    for k in range(4):
        a = k * 90 + 45
        tip = 16 + (r - 2.5)
        chevron = poly([(16 - 2.2, tip - 2.5), (16, tip), (16 + 2.2, tip - 2.5)], closed=False)
        parts.append(path(chevron, "none", stroke="#ffffff", stroke_width=1.3, opacity=0.75,
                          transform="rotate(%d 16 16) rotate(180 16 %s)" % (a, f(tip - 1.2)), stroke_linecap="round"))
    return "".join(parts)


def player_2_frame(svg, index):
    if index < 16:
        return walker_frame(svg, 4, index)
    if index < 56:
        return colour_changer(svg, (index - 16) // 8, (index - 16) % 8)
    if index <= 61:
        # 61 repeats the first step, so a six-step marker cycle also looks right
        return teleporter_marker(svg, (index - 56) % 5)
    return None


def draw_player_2(svg):
    strip(svg, 8, 8, 32, 32, lambda i: player_2_frame(svg, i))


PICTURES = {
    "player_1": (256, 256, draw_player_1, (32, 32)),
    "player_2": (256, 256, draw_player_2, (32, 32)),
}
