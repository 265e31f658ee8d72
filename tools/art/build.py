"""Writes one picture of the game as SVG, or lists every picture.

    python3 build.py --list            name width height cell_w cell_h module destination mask scripts
    python3 build.py NAME OUT.svg      write picture NAME

The destination is 'gfx' for pictures loaded from the game's gfx folder and
'generated' for the logo that is built into the program."""

import importlib
import os
import sys

# Keep the source folder clean: no __pycache__ next to the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Svg  # noqa: E402

# Each module draws a family of pictures and lists them in its PICTURES table.
MODULES = ["walkers", "tiles", "world_tiles", "world_tiles_late", "pieces", "creatures", "particles", "icons", "interface", "worlds", "tutorial",
           "tutorial_scenes"]
BUILT_IN = {"logo"}
# Pictures the game loads without the mask flag: only their alpha counts.
UNMASKED = {"base", "command_bar", "sfondo"}


def mask_kind(picture):
    """'logo' must avoid black as well as magenta, 'masked' only magenta."""
    if picture in BUILT_IN:
        return "logo"
    if picture in UNMASKED or picture.startswith("world_"):
        return "plain"
    return "masked"


HERE = os.path.dirname(os.path.abspath(__file__))


def local_imports(module, seen=None):
    """Our own scripts a module reads, directly or through another one, so
    the build re-renders a picture exactly when one of them changes."""
    seen = seen if seen is not None else {module}
    with open(os.path.join(HERE, module + ".py")) as source:
        for text in source:
            words = text.replace(",", " ").split()
            if len(words) >= 2 and words[0] in ("from", "import"):
                name = words[1]
                if name not in seen and os.path.exists(os.path.join(HERE, name + ".py")):
                    seen.add(name)
                    local_imports(name, seen)
    return seen


def all_pictures():
    table = {}
    for name in MODULES:
        module = importlib.import_module(name)
        for picture, entry in module.PICTURES.items():
            width, height, draw = entry[:3]
            cell = entry[3] if len(entry) > 3 else (width, height)
            table[picture] = (width, height, draw, name, cell)
    return table


def main(argv):
    pictures = all_pictures()
    if argv[1:] == ["--list"]:
        for picture, (width, height, _, module, cell) in pictures.items():
            scripts = ",".join(sorted(local_imports(module) | {"build"}))
            print(picture, width, height, cell[0], cell[1], module, "generated" if picture in BUILT_IN else "gfx",
                  mask_kind(picture), scripts)
        return 0
    if len(argv) != 3 or argv[1] not in pictures:
        sys.stderr.write(__doc__)
        return 2
    width, height, draw = pictures[argv[1]][:3]
    svg = Svg(width, height)
    draw(svg)
    svg.save(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
