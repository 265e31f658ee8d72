"""The desktop icon: a blue walker stepping past a placed arrow on a tile of
grass, the first thing a player sees of the game.

    python3 app_icon.py OUT.svg

The build renders it at 64, 128 and 256 pixels and installs the SVG too.
At 64 pixels only big shapes survive, so the walker fills half the tile."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Svg, at, rect, gloss  # noqa: E402
from pieces import floor_arrow  # noqa: E402
from walkers import walker_front  # noqa: E402

SIZE = 256
GRASS = (86, 170, 74)
BLUE = 1
RIGHT = 2  # arrow directions count from 1 (up)


def draw(svg):
    svg.add(rect(8, 12, 240, 240, "#000000", rx=44, opacity=0.25),
            rect(8, 8, 240, 240, svg.slab(GRASS, 0.35, 0.35), rx=44, outline=6),
            gloss(96, 44, 70, 16, 0.3),
            at(124, 120, floor_arrow(svg, RIGHT), scale=1.75),
            at(10, 36, walker_front(svg, BLUE, 0), scale=6.2))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    svg = Svg(SIZE, SIZE)
    draw(svg)
    svg.save(sys.argv[1])


if __name__ == "__main__":
    main()
