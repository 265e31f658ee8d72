"""tutorial_scenes.png: one picture of 320 x 200 per tutorial page, each a
small mock of the play screen that shows what its page says: a few cells
of a level with walkers, spawners, bases and arrows, and the command bar
below.  Frame 0 is never shown.  Every piece is the drawing the game itself
uses (cells at three quarters of their size), so what the player learns
here looks the same in play.  No words: the pictures serve all languages.
The numbering is listed in content/texts/TUTORIAL_FRAMES.md."""

import math

from svgkit import (strip, at, group, rect, circle, ellipse, line, path, poly, arrow_d, gloss, sparkle_d, shiny_mark,
                    hexc, INK_HEX, WALKER_COLOURS)
import walkers
import pieces
import creatures
import icons
import tiles

W, H = 320, 200
S = 0.75           # cells shown at 48 px
CELL = 64 * S
BAR_TOP = 150      # the command bar's strip along the bottom
BACKDROP = (58, 72, 96)
UP, RIGHT, DOWN, LEFT = 1, 2, 3, 4   # the game's direction codes
POSE = {UP: 0, RIGHT: 1, DOWN: 2, LEFT: 3}
FACING = {UP: walkers.UP, RIGHT: walkers.RIGHT, DOWN: walkers.DOWN, LEFT: walkers.LEFT}
BLUE, RED, GREEN, YELLOW = 1, 2, 3, 4
HIGHLIGHT = "#ffd83c"


def tint(svg, content, colour):
    """Multiplies a light-grey drawing by a colour, as the game's colour
    setting does for spawner rims and base roofs."""
    r, g, b = (c / 255.0 for c in colour)
    ident = svg.define(("tint", colour), lambda i: '<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix '
                       'type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 0 0 %.3f 0 0 0 0 0 1 0"/></filter>' % (i, r, g, b))
    return group(content, filter=ident)


class Board:
    """A few cells of a level: '#' floor, '=' a bridge, anything else a hole.
    Floor next to a hole or the board's edge gets the game's rim."""

    def __init__(self, svg, rows, left, top):
        self.svg, self.rows, self.left, self.top = svg, rows, left, top
        self.parts = []
        for cy, row in enumerate(rows):
            for cx, kind in enumerate(row):
                if kind == "#":
                    edges = "".join(side for side, (dx, dy) in (("N", (0, -1)), ("E", (1, 0)), ("S", (0, 1)), ("W", (-1, 0)))
                                    if not self.solid(cx + dx, cy + dy))
                    self.put(cx, cy, tiles.floor(svg, "grass", edges, seed=1 + (cx * 7 + cy * 3) % 5))
                elif kind == "=":
                    self.put(cx, cy, tiles.bridge_floor(svg))

    def solid(self, cx, cy):
        return 0 <= cy < len(self.rows) and 0 <= cx < len(self.rows[cy]) and self.rows[cy][cx] in "#="

    def xy(self, cx, cy):
        return self.left + cx * CELL, self.top + cy * CELL

    def centre(self, cx, cy):
        x, y = self.xy(cx, cy)
        return x + CELL / 2, y + CELL / 2

    def put(self, cx, cy, content, dx=0, dy=0, scale=1.0, opacity=None):
        """A drawing in a cell's 64 px coordinates; dx, dy in those too."""
        x, y = self.xy(cx, cy)
        piece = at(x + dx * S, y + dy * S, content, S * scale)
        self.parts.append(group(piece, opacity=opacity) if opacity is not None else piece)

    def spawner(self, cx, cy, colour, direction):
        svg = self.svg
        self.put(cx, cy, pieces.spawner_pad(svg) + tint(svg, pieces.spawner_rim(svg), WALKER_COLOURS[colour]) +
                 creatures.wanderer(svg, POSE[direction]) + at(20, 20, shiny_mark(svg, colour, 16, 16.5, 12, outline=1.6), 0.75))

    def base(self, cx, cy, colour):
        svg = self.svg
        self.put(cx, cy, pieces.base_pad(svg) + tint(svg, pieces.base_roof(svg), WALKER_COLOURS[colour]) +
                 at(16, 10, shiny_mark(svg, colour, 16, 16.5, 12, outline=1.6)))

    def walker(self, cx, cy, colour, direction, step=0, dx=0, dy=0, opacity=None):
        """A walker over its shadow, where the game puts it in its cell."""
        shadow = ellipse(16, 18, 10, 4, "#000000", opacity=0.45)
        self.put(cx, cy, at(14, 19, shadow) + at(14, 7, walkers.walker(self.svg, colour, FACING[direction], step)), dx, dy,
                 opacity=opacity)

    def arrow(self, cx, cy, direction, ring=False):
        self.put(cx, cy, pieces.floor_arrow(self.svg, direction))
        if ring:
            self.ring(cx, cy)

    def ring(self, cx, cy):
        """A bright dashed frame round a cell the page talks about."""
        x, y = self.xy(cx, cy)
        self.parts.append(rect(x + 1, y + 1, CELL - 2, CELL - 2, "none", rx=6, stroke=HIGHLIGHT, stroke_width=2.5,
                               stroke_dasharray="6 3"))

    def trail(self, points, colour="#ffffff"):
        """Dotted footsteps through cell centres (cx, cy), ending in an arrowhead."""
        pts = [self.centre(cx, cy) for cx, cy in points]
        self.parts.append(path(poly(pts, closed=False), "none", stroke=colour, stroke_width=2.5, stroke_dasharray="2 5",
                               stroke_linecap="round", opacity=0.9))
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        a = math.atan2(y1 - y0, x1 - x0)
        tip = [(x1 + 7 * math.cos(a), y1 + 7 * math.sin(a)), (x1 + 7 * math.cos(a + 2.4), y1 + 7 * math.sin(a + 2.4)),
               (x1 + 7 * math.cos(a - 2.4), y1 + 7 * math.sin(a - 2.4))]
        self.parts.append(path(poly(tip), colour, opacity=0.9))

    def text(self):
        return "".join(self.parts)


def backdrop(svg, parts, top=0, bottom=H):
    """The card every scene sits on: a dark field like the world behind a level."""
    fill = svg.linear([(0, (78, 96, 126)), (1, (40, 50, 70))])
    return rect(2, top + 2, W - 4, bottom - top - 4, fill, rx=12) + parts


def frame_border():
    return rect(2, 2, W - 4, H - 4, "none", rx=12, outline=3)


def token(svg, code, x, y, size=34, timed=False, fade=None):
    """A command in the bar: arrow codes 1-4, 5 the bridge; a timed one wears the hourglass."""
    content = pieces.bar_icon(svg, code)
    if timed:
        content += pieces.bar_icon(svg, 6)
    piece = at(x, y, content, size / 64.0)
    return group(piece, opacity=fade) if fade is not None else piece


def bar(svg, codes, left=10, top=BAR_TOP + 6, pitch=40, chosen=None, timed=(), buttons=False, hearts=0):
    """The command bar strip: wells with the dealt commands, optionally the
    speed and pause buttons at the right end and the lives."""
    parts = [rect(4, BAR_TOP, W - 8, H - BAR_TOP - 4, svg.linear([(0, (120, 110, 156)), (0.2, (84, 76, 112)), (1, (52, 46, 72))]),
                  rx=10, outline=2.5),
             line([(14, BAR_TOP + 3), (W - 14, BAR_TOP + 3)], "#ffffff", 1.5, opacity=0.3)]
    for i, code in enumerate(codes):
        x = left + pitch * i
        parts.append(rect(x - 2, top - 2, 38, 38, "#1c1628", rx=7, stroke="#c8c0e0", stroke_width=1.2))
        if code:
            parts.append(token(svg, code, x, top, timed=i in timed))
        if chosen == i:
            parts.append(rect(x - 4, top - 4, 42, 42, "none", rx=8, stroke=HIGHLIGHT, stroke_width=3))
    if buttons:
        parts.append(speed_button(svg, W - 84, BAR_TOP + 5))
        parts.append(pause_button(svg, W - 44, BAR_TOP + 5))
    for k in range(hearts):
        parts.append(at(W - 44 - 22 * k, BAR_TOP + 8, icons.heart(svg, 10, 16, 8.5, outline=1.3)))
    return "".join(parts)


def speed_button(svg, x, y):
    return at(x, y, rect(0, 0, 34, 40, svg.slab((255, 170, 40), 0.4, 0.3), rx=7, outline=2.2) +
              path(poly([(9, 14), (17, 20), (9, 26)]), "#ffffff", outline=1.3) +
              path(poly([(18, 14), (26, 20), (18, 26)]), "#ffffff", outline=1.3))


def pause_button(svg, x, y):
    """The pause button over the fast-forward button, as the bar has them."""
    pause = (rect(0, 0, 34, 19, svg.slab((90, 150, 240), 0.4, 0.3), rx=5, outline=2.2) + gloss(9, 5, 5, 1.5, 0.5) +
             rect(10, 4, 5, 11, "#ffffff", rx=1.5, outline=1.3) + rect(19, 4, 5, 11, "#ffffff", rx=1.5, outline=1.3))
    fast = (rect(0, 21, 34, 19, svg.slab((80, 170, 120), 0.4, 0.3), rx=5, outline=2.2) +
            path(poly([(8, 25), (16, 30.5), (8, 36)]), "#ffffff", outline=1.2) +
            path(poly([(17, 25), (25, 30.5), (17, 36)]), "#ffffff", outline=1.2))
    return at(x, y, pause + fast)


def cursor(svg, x, y, scale=0.6):
    """The game's pointer, its tip at (x, y)."""
    return at(x - 2 * scale, y - 2 * scale, icons.hand(svg, 0), scale)


def swoop(x0, y0, x1, y1, bend=-40, colour=HIGHLIGHT):
    """A dashed curved arrow from one place to another: 'this goes there'."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + bend
    a = math.atan2(y1 - my, x1 - mx)
    tip = [(x1, y1), (x1 - 10 * math.cos(a - 0.45), y1 - 10 * math.sin(a - 0.45)),
           (x1 - 10 * math.cos(a + 0.45), y1 - 10 * math.sin(a + 0.45))]
    return (path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (x0, y0, mx, my, x1, y1), "none", stroke=INK_HEX, stroke_width=5,
                 stroke_linecap="round", opacity=0.5) +
            path("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (x0, y0, mx, my, x1, y1), "none", stroke=colour, stroke_width=2.5,
                 stroke_dasharray="7 4", stroke_linecap="round") +
            path(poly(tip), colour, outline=1.2))


def goal_bar(svg, x, y, colour, fill, width=100):
    """A goal gauge as the top of the play screen shows it: the colour's
    shape and a bar filled to `fill` (0..1)."""
    low = fill < 0.2
    bar_colour = (240, 70, 60) if low else WALKER_COLOURS[colour]
    return (rect(x, y, width + 34, 26, svg.slab((92, 84, 120), 0.25, 0.3), rx=7, outline=1.8) +
            at(x + 2, y - 3, shiny_mark(svg, colour, 16, 16.5, 10, outline=1.4)) +
            rect(x + 28, y + 6, width, 14, "#1c1628", rx=3, stroke="#c8c0e0", stroke_width=1) +
            rect(x + 29, y + 7, max(2, (width - 2) * fill), 12, svg.slab(bar_colour, 0.35, 0.25), rx=2))


def burst(x, y, r=9, colour="#fff6a0"):
    return path(sparkle_d(x, y, r), colour, outline=1.2)


def plus(x, y, colour="#7dff7a"):
    return (path("M%.1f,%.1f h10 M%.1f,%.1f v10" % (x - 5, y, x, y - 5), "none", stroke=INK_HEX, stroke_width=6, stroke_linecap="round") +
            path("M%.1f,%.1f h10 M%.1f,%.1f v10" % (x - 5, y, x, y - 5), "none", stroke=colour, stroke_width=3, stroke_linecap="round"))


def minus(x, y, colour="#ff6a5a"):
    return (path("M%.1f,%.1f h12" % (x - 6, y), "none", stroke=INK_HEX, stroke_width=6, stroke_linecap="round") +
            path("M%.1f,%.1f h12" % (x - 6, y), "none", stroke=colour, stroke_width=3, stroke_linecap="round"))


def poof(x, y):
    """The little cloud left where a walker is lost."""
    return "".join(circle(x + dx, y + dy, r, "#f0f0f8", outline=1.2, opacity=0.85)
                   for dx, dy, r in ((-7, 2, 6), (6, 3, 7), (0, -5, 7), (-1, 5, 5)))


# ----------------------------------------------------------------- the scenes
def scene_walkers(svg):
    """A spawner lets walkers out; they walk straight on towards a base of their colour."""
    b = Board(svg, ["######"] * 3, 16, 6)
    b.spawner(0, 1, BLUE, RIGHT)
    b.trail([(0, 1), (5, 1)])
    b.walker(1, 1, BLUE, RIGHT, 0, dx=8)
    b.walker(3, 1, BLUE, RIGHT, 2, dx=-10)
    b.base(5, 1, BLUE)
    b.ring(0, 1)
    return backdrop(svg, b.text() + bar(svg, [2, 3, 1, 5, 4, 2, 0]))


def scene_bases(svg):
    """Each colour walks home to its own base; every arrival fills its goal bar."""
    b = Board(svg, ["######", "######"], 16, 46)
    b.spawner(0, 0, RED, RIGHT)
    b.base(5, 0, RED)
    b.walker(4, 0, RED, RIGHT, 1, dx=18)
    b.spawner(0, 1, YELLOW, RIGHT)
    b.base(5, 1, YELLOW)
    b.walker(2, 1, YELLOW, RIGHT, 3)
    gauges = goal_bar(svg, 16, 10, RED, 0.75) + goal_bar(svg, 170, 10, YELLOW, 0.4)
    x, y = b.centre(5, 0)
    arrival = burst(x + 16, y - 14) + plus(x - 18, y - 16)
    return backdrop(svg, gauges + b.text() + arrival + swoop(x - 4, y - 24, 140, 24, bend=-10) +
                    bar(svg, [1, 2, 2, 3, 4, 1, 0]))


def scene_take_arrow(svg):
    """Take an arrow from the bar, drop it on a square: the walker turns there."""
    b = Board(svg, ["######", "######", "######"], 16, 4)
    b.spawner(0, 0, GREEN, RIGHT)
    b.walker(1, 0, GREEN, RIGHT, 0, dx=6)
    b.arrow(3, 0, DOWN, ring=True)
    b.trail([(0, 0), (3, 0), (3, 2), (4.4, 2)])
    b.base(5, 2, GREEN)
    x, y = b.centre(3, 0)
    return backdrop(svg, b.text() + bar(svg, [2, 3, 1, 4, 5, 2, 0], chosen=1) +
                    swoop(73, BAR_TOP + 6, x - 6, y + 18, bend=-30) + cursor(svg, x + 4, y + 4))


def scene_deal(svg):
    """The bar deals new commands now and then; an arrow with an hourglass
    stays on the floor only a while, its red time bar running down."""
    b = Board(svg, ["######", "######"], 16, 30)
    b.spawner(0, 0, BLUE, RIGHT)
    b.arrow(2, 0, DOWN)
    b.put(2, 1, pieces.floor_arrow(svg, RIGHT), opacity=0.75)
    b.put(2, 1, pieces.time_bar_frame(svg), dy=60)
    x, y = b.xy(2, 1)
    time_left = rect(x + 4 * S, y + 63 * S, (64 - 8) * S * 0.35, 5 * S, "#c81414")
    b.walker(2, 1, BLUE, RIGHT, 2, dx=22)
    b.base(5, 1, BLUE)
    b.ring(2, 1)
    parts = bar(svg, [3, 1, 2, 4, 2, 1, 1], timed=(2,))
    ring = rect(86, BAR_TOP + 2, 42, 42, "none", rx=8, stroke=HIGHLIGHT, stroke_width=2.5, stroke_dasharray="6 3")
    cx, cy = b.centre(2, 1)
    # a new command dealt into the last well
    dealt = plus(256, BAR_TOP + 6) + burst(282, BAR_TOP + 8, 7, "#ffffff")
    return backdrop(svg, b.text() + time_left + parts + ring + dealt + swoop(107, BAR_TOP + 4, cx + 4, cy + 22, bend=-6))


def scene_holes(svg):
    """A hole swallows a walker; a bridge from the bar fills it."""
    b = Board(svg, ["##.###", "##=###", "######"], 16, 4)
    b.spawner(0, 0, RED, RIGHT)
    b.walker(1, 0, RED, RIGHT, 1, dx=26, opacity=0.75)
    x, y = b.centre(2, 0)
    lost = poof(x, y) + minus(x + 16, y - 14)
    b.spawner(0, 1, RED, RIGHT)
    b.walker(2, 1, RED, RIGHT, 0)
    b.base(5, 1, RED)
    b.ring(2, 1)
    bx, by = b.centre(2, 1)
    return backdrop(svg, b.text() + lost + bar(svg, [2, 5, 3, 1, 4, 0, 0], chosen=1) +
                    swoop(73, BAR_TOP + 6, bx - 10, by + 18, bend=-20))


def scene_lives(svg):
    """Lost walkers empty the goal bar; a dry bar costs a life."""
    b = Board(svg, ["####..", "####.."], 16, 52)
    b.spawner(0, 0, GREEN, RIGHT)
    b.walker(3, 0, GREEN, RIGHT, 0, dx=20)
    x, y = b.centre(4, 0)
    lost = poof(x - 4, y + 2) + minus(x + 12, y - 16)
    b.walker(2, 0, GREEN, RIGHT, 2, dx=-6)
    b.base(1, 1, GREEN)
    gauge = goal_bar(svg, 16, 12, GREEN, 0.1)
    hearts = (at(214, 104, icons.heart(svg, 10, 16, 8.5, outline=1.3), 1.6) +
              at(244, 104, icons.heart(svg, 10, 16, 8.5, outline=1.3), 1.6) +
              at(270, 108, icons.broken_heart(svg), 0.3))
    return backdrop(svg, gauge + b.text() + lost + swoop(x - 10, y - 24, 90, 40, bend=-12, colour="#ff8a7a") + hearts +
                    bar(svg, [1, 4, 3, 2, 0, 0, 0]))


def scene_teleport_switch(svg):
    """A teleporter puts a walker out at its marker; a switch builds a bridge."""
    b = Board(svg, ["######", "###.##", "######"], 16, 4)
    b.walker(0, 0, BLUE, RIGHT, 0, dx=10)
    b.put(1, 0, pieces.teleporter(svg, 3))
    b.put(4, 0, walkers.teleporter_marker(svg, 2), dx=16, dy=16)
    b.walker(4, 0, BLUE, RIGHT, 2, dx=20)
    x0, y0 = b.centre(1, 0)
    x1, y1 = b.centre(4, 0)
    link = swoop(x0 + 6, y0 - 12, x1 - 8, y1 - 12, bend=-26, colour="#c8a8ff")
    b.put(1, 2, pieces.switch_piece(svg, True))
    b.walker(1, 2, YELLOW, RIGHT, 1, dx=4)
    b.put(3, 1, tiles.bridge_floor(svg), opacity=0.85)
    b.ring(3, 1)
    sx, sy = b.centre(1, 2)
    bx, by = b.centre(3, 1)
    effect = swoop(sx + 10, sy - 8, bx - 6, by + 10, bend=-12) + burst(bx + 16, by - 14)
    return backdrop(svg, b.text() + link + effect + bar(svg, [4, 2, 3, 1, 1, 0, 0]))


def scene_scroll_speed(svg):
    """A level wider than the screen scrolls; speed and pause sit at the bar's right end."""
    b = Board(svg, ["#######", "#######", "#######"], -8, 4)
    b.spawner(1, 1, YELLOW, RIGHT)
    b.walker(2, 1, YELLOW, RIGHT, 0)
    b.base(5, 1, YELLOW)
    window = rect(52, 14, 216, 124, "none", rx=6, stroke="#ffffff", stroke_width=3, stroke_dasharray="8 4")
    veil = (rect(2, 4, 50, 144, "#1c1628", opacity=0.45) + rect(268, 4, 50, 144, "#1c1628", opacity=0.45))
    arrows = "".join(path(arrow_d(cx, cy, 11, d), HIGHLIGHT, outline=2) for cx, cy, d in ((30, 76, 4), (290, 76, 2)))
    buttons = (rect(W - 88, BAR_TOP + 1, 82, 48, "none", rx=8, stroke=HIGHLIGHT, stroke_width=3) +
               cursor(svg, W - 66, BAR_TOP + 22))
    return backdrop(svg, b.text() + veil + window + arrows + cursor(svg, 300, 70) +
                    bar(svg, [2, 3, 1, 4, 0], buttons=True) + buttons)


def scene_bonus_games(svg):
    """The two bonus games: pairs of cards to find, symbols to catch."""
    back = (rect(0, 0, 34, 46, svg.slab((120, 90, 200), 0.3, 0.3), rx=5, outline=2) +
            rect(5, 5, 24, 36, "none", rx=3, stroke="#e0d8ff", stroke_width=1.2))

    def face(colour):
        return rect(0, 0, 34, 46, svg.slab((255, 250, 235), 0.2, 0.1), rx=5, outline=2) + shiny_mark(svg, colour, 17, 23, 11)

    cards = []
    for row in range(2):
        for col in range(4):
            x, y = 14 + col * 38, 34 + row * 54
            turned = (row, col) in ((0, 1), (1, 2))
            cards.append(at(x, y, face(RED) if turned else back))
    cards.append(burst(100, 30) + burst(138, 84))
    panel = rect(170, 14, 136, 176, "#1c1628", rx=8, opacity=0.55, stroke="#c8c0e0", stroke_width=1.2)
    falling = []
    for k, (x, y, colour) in enumerate(((196, 40, GREEN), (246, 70, BLUE), (282, 34, GREEN), (214, 112, YELLOW), (268, 128, GREEN))):
        falling.append(line([(x, y - 22), (x, y - 10)], "#ffffff", 2, opacity=0.4))
        falling.append(shiny_mark(svg, colour, x, y, 10))
    falling.append(circle(268, 128, 16, "none", stroke=HIGHLIGHT, stroke_width=3))
    falling.append(cursor(svg, 272, 132))
    # the round clock both games run against
    timer = rect(178, 176, 120, 7, "#1c1628", rx=3) + rect(179, 177, 70, 5, "#7dff7a", rx=2)
    divider = line([(160, 20), (160, 184)], "#ffffff", 1.5, opacity=0.3)
    return backdrop(svg, "".join(cards) + divider + panel + "".join(falling) + timer)


# The numbers the tutorial files name with *SCENE:n.
SCENES = [None, scene_walkers, scene_bases, scene_take_arrow, scene_deal, scene_holes, scene_lives,
          scene_teleport_switch, scene_scroll_speed, scene_bonus_games]
COLS, ROWS = 2, 5


def draw_scenes(svg):
    def frame(i):
        if i >= len(SCENES) or not SCENES[i]:
            return None
        clip = svg.clip_rect(2, 2, W - 4, H - 4)
        return group(SCENES[i](svg), clip_path=clip) + frame_border()
    strip(svg, COLS, ROWS, W, H, frame)


PICTURES = {"tutorial_scenes": (W * COLS, H * ROWS, draw_scenes, (W, H))}
