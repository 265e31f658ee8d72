"""tutorial.png: 16 illustrations of 64 x 64 for the tutorial pages.
Frame 0 is never shown.  Frames 1-15 show the things of the first world,
built from the very pictures the game uses so they look the same in play.
The numbering is listed in content/art/DECISIONS.md for the text writers."""

from svgkit import strip, at, group, rect, circle, line, path, INK_HEX, poly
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


def pointer_page(svg):
    return small(grass(svg) + creatures.pointer_creature(svg, 2, 0))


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


PAGES = [None, walker_page, spawner_page, base_page, arrow_page, bridge_page, teleporter_page, switch_page,
         accelerator_page, colour_changer_page, pointer_page, snapper_page, trapdoor_page, wanderer_page,
         bonus_page, glyph_page]


def draw_tutorial(svg):
    strip(svg, 4, 4, 64, 64, lambda i: card(svg, PAGES[i](svg)) if PAGES[i] else None)


PICTURES = {"tutorial": (256, 256, draw_tutorial, (64, 64))}
