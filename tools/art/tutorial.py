"""tutorial.png: 20 illustrations of 64 x 64 for the tutorial pages.
Frame 0 is never shown.  Frames 1-19 show what the pages speak of, built
from the very pictures the game uses so they look the same in play.
The numbering is listed in content/texts/TUTORIAL_FRAMES.md for the text
writers."""

from svgkit import strip, at, group, rect, circle, line, path, INK_HEX, poly, arrow_d, gloss, shiny_mark
import walkers
import pieces
import creatures
import icons
import tiles


def card(svg, content):
    """Every illustration sits on the same light card with a dark frame."""
    clip = svg.clip_rect(3, 3, 58, 58)
    return (rect(2, 2, 60, 60, svg.slab((250, 246, 232), 0.2, 0.08), rx=8) +
            group(content, clip_path=clip) +
            rect(2, 2, 60, 60, "none", rx=8, outline=2.5))


def small(content, scale=0.78):
    """A 64 px game picture shrunk to fit inside the card."""
    offset = 32 - 32 * scale
    return at(offset, offset, content, scale)


def grass(svg):
    return tiles.floor(svg, "grass", seed=1)


def walker_page(svg):
    return at(8, 2, walkers.walker(svg, 1, walkers.DOWN, 1), 1.5)


def spawner_page(svg):
    return small(grass(svg) + pieces.spawner_pad(svg) + creatures.wanderer(svg, 2) + at(45, 34, icons.marker(svg, 2)))


def base_page(svg):
    return small(grass(svg) + pieces.base_pad(svg) + at(45, 34, icons.marker(svg, 1)))


def arrow_page(svg):
    """An arrow dropped in a walker's way turns it."""
    return (small(grass(svg) + pieces.floor_arrow(svg, 2)) +
            at(6, 28, walkers.walker(svg, 3, walkers.DOWN, 0), 0.8) +
            at(34, 30, icons.hand(svg, 0), 0.45))


def bridge_page(svg):
    """A bridge laid over a hole between two floors."""
    return (rect(0, 0, 64, 64, "#2a2440") + at(-44, 0, grass(svg)) + at(44, 0, grass(svg)) +
            at(20, 14, tiles.bridge_floor(svg), (0.375, 0.56)) + at(16, 4, walkers.walker(svg, 2, walkers.RIGHT, 0), 1.0))


def teleporter_page(svg):
    return (small(grass(svg) + pieces.teleporter(svg, 3), 0.6) + at(-4, 28, walkers.walker(svg, 0, walkers.RIGHT, 0), 0.7) +
            at(36, 4, walkers.teleporter_marker(svg, 2), 0.8))


def switch_page(svg):
    return small(grass(svg) + pieces.switch_piece(svg, False))


def accelerator_page(svg):
    return small(grass(svg) + pieces.accelerator(svg, 4))


def colour_changer_page(svg):
    return small(grass(svg) + pieces.colour_changer_pad(svg) + at(18, 10, walkers.colour_changer(svg, 2, 1)))


def snapper_page(svg):
    return small(grass(svg) + creatures.snapper(svg, 19))


def trapdoor_page(svg):
    return small(tiles.trap_floor(svg) + creatures.trapdoor(svg, 28))


def wanderer_page(svg):
    return small(grass(svg) + creatures.wanderer(svg, 5))


def bonus_page(svg):
    return small(grass(svg) + at(0, 0, icons.bonus_picture(svg, 10), 1.0))


def glyph_page(svg):
    return small(grass(svg) + creatures.glyph(svg, 0))


def bar_corner_page(svg):
    """The speed button and the pause button, as at the right end of the bar."""
    speed = (rect(0, 0, 26, 48, svg.slab((255, 170, 40), 0.4, 0.3), rx=6, outline=2.2) +
             path(poly([(8, 30), (15, 35), (8, 40)]), "#ffffff", outline=1.2) +
             path(poly([(14, 30), (21, 35), (14, 40)]), "#ffffff", outline=1.2) +
             at(3, 3, icons.bolt(svg, 10, 12, 10), 1.0))
    pause = (rect(0, 0, 26, 48, svg.slab((90, 150, 240), 0.4, 0.3), rx=6, outline=2.2) +
             rect(7, 14, 4, 20, "#ffffff", rx=1.5, outline=1.4) + rect(15, 14, 4, 20, "#ffffff", rx=1.5, outline=1.4))
    return rect(0, 0, 64, 64, "#3a3250") + at(5, 8, speed) + at(34, 8, pause)


def timed_arrow_page(svg):
    """The arrow from the bar with its hourglass: it fades after a while."""
    return small(pieces.arrow_token(svg, 2), 0.8) + at(-4, -4, pieces.bar_icon(svg, 6), 1.05)


def pointer_creature_page(svg):
    return small(grass(svg) + creatures.pointer_creature(svg, 2, 0))


def scrolling_page(svg):
    """A level larger than the screen: the window on it, with the ways to move it."""
    field = rect(0, 0, 64, 64, "#2a2440") + small(grass(svg), 1.0)
    window = rect(14, 14, 36, 36, "none", rx=3, stroke="#ffffff", stroke_width=2.5, stroke_dasharray="5 3")
    arrows = "".join(path(arrow_d(cx, cy, 7, d), svg.slab((255, 214, 60), 0.4, 0.2), outline=1.8)
                     for cx, cy, d in ((32, 8, 1), (56, 32, 2), (32, 56, 3), (8, 32, 4)))
    return field + window + arrows + at(30, 26, icons.hand(svg, 0), 0.45)


def memory_cards_page(svg):
    """The memory game: two cards turned up show the same sign, one is still down."""
    back = (rect(0, 0, 20, 28, svg.slab((120, 90, 200), 0.3, 0.3), rx=4, outline=2) +
            rect(4, 4, 12, 20, "none", rx=2, stroke="#e0d8ff", stroke_width=1.2))
    def face(colour):
        return rect(0, 0, 20, 28, svg.slab((255, 250, 235), 0.2, 0.1), rx=4, outline=2) + shiny_mark(svg, colour, 10, 14, 6.5)
    return (rect(0, 0, 64, 64, "#3a3250") + at(2, 18, face(2), 1.0) + at(22, 10, back, 1.0) +
            at(42, 18, face(2), 1.0) + gloss(32, 16, 6, 2, 0.4))


# The numbers the tutorial files name with *IMAGE:n.
PAGES = [None, walker_page, spawner_page, base_page, arrow_page, bridge_page, teleporter_page, switch_page,
         accelerator_page, colour_changer_page, snapper_page, trapdoor_page, wanderer_page,
         bonus_page, glyph_page, bar_corner_page, timed_arrow_page, pointer_creature_page,
         scrolling_page, memory_cards_page]


def draw_tutorial(svg):
    strip(svg, 4, 5, 64, 64, lambda i: card(svg, PAGES[i](svg)) if PAGES[i] else None)


PICTURES = {"tutorial": (256, 320, draw_tutorial, (64, 64))}
