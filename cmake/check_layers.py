#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

The game is built in layers, bottom to top; a layer may include its own
headers and those of the layers below it, never one above it or one beside
it (layers of the same rank know nothing of each other). All layers share
one include root, so the compiler alone cannot refuse such an include: the
build runs this check before compiling any layer.
Only the platform layer may include the libraries the game is built on.
A folder inside a layer may be a library of its own that stays clear of
the system (INNER_LIBRARIES): it includes no outside library, and of the
rest of its layer only the headers it is allowed.

usage: check_layers.py SRC_DIR LAYER [LAYER ...]
Each LAYER is a folder name, lowest first; "a,b" names layers of one rank.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# Every outside library the platform layer wraps, by the headers that lead
# into it. Only platform may include these.
PLATFORM_ONLY = [
    ("SDL", re.compile(r"^(SDL2?/|SDL[_.])")),
    ("OpenGL", re.compile(r"^(GL|GLES\d*|EGL|KHR)/")),
    ("X11", re.compile(r"^X11/")),
    ("zlib", re.compile(r"^(zlib|zconf)\.h$")),
    ("libpng", re.compile(r"^png(conf|libconf)?\.h$")),
    ("FreeType", re.compile(r"^(ft2build\.h$|freetype2?/)")),
    ("Ogg/Vorbis", re.compile(r"^(ogg|vorbis)/")),
    ("audio", re.compile(r"^(alsa|pulse|AL)/")),
    ("the operating system", re.compile(r"^(sys/|unistd\.h$|fcntl\.h$|pwd\.h$)")),
]
SOURCE_SUFFIXES = {".cpp", ".h"}
# The software renderer composes pictures on the CPU: the platform layer's
# door uses it, and it knows nothing of the door but the drawing calls the
# door hands it.
INNER_LIBRARIES = {
    "platform/canvas": {
        "platform/render_backend.h",
        "platform/image_data.h",
        "platform/draw.h",
        "platform/types.h",
    },
}


def layer_ranks(arguments):
    ranks = {}
    for rank, group in enumerate(arguments):
        for layer in group.split(","):
            ranks[layer] = rank
    return ranks


def platform_library(target):
    for library, headers in PLATFORM_ONLY:
        if headers.match(target):
            return library
    return None


def inner_library_of(parts):
    folder = "/".join(parts[:2])
    return folder if len(parts) > 2 and folder in INNER_LIBRARIES else None


def problems_in(path, layer, ranks, inner=None):
    rank = ranks[layer]
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
        where = f"{path}:{number}"
        shown = f"<{target}>" if quote == "<" else f'"{target}"'
        folder = target.split("/", 1)[0] if "/" in target else None
        if folder not in ranks:
            library = platform_library(target)
            if library and inner:
                yield f"{where}: {inner} includes {shown} ({library}); it stays clear of the system"
                continue
            if library:
                if layer != "platform":
                    yield f"{where}: {layer} includes {shown} ({library}); only platform may"
                continue
            # Any other header in angle brackets is the compiler's or the
            # system's; a folder of ours obeys the layers whatever the quotes,
            # since <app/startup.h> finds our header as well as "app/startup.h".
            if quote == "<":
                continue
        folder = folder or layer
        if inner and folder == layer:
            inside = target.startswith(inner + "/") or "/" not in target
            if not inside and target not in INNER_LIBRARIES[inner]:
                yield f"{where}: {inner} includes {shown}, which is not one it may use"
            continue
        if folder == layer:
            continue
        if folder not in ranks:
            yield f"{where}: {shown} is in no layer"
        elif ranks[folder] >= rank:
            yield f"{where}: {layer} includes {shown} from {folder}, which is not below it"


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    ranks = layer_ranks(argv[2:])
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        parts = path.relative_to(root).parts
        if len(parts) < 2 or parts[0] not in ranks:
            problems.append(f"{path}: outside every layer folder")
            continue
        problems.extend(problems_in(path, parts[0], ranks, inner_library_of(parts)))
    for problem in problems:
        print(f"layer check: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
