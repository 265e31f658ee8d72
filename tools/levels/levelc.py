#!/usr/bin/env python3
"""levelc: compiles a readable level source (content/levels/README.md) into
the game's level file maps/N.map, and its solution into a script for the
game's --script option.  It also plays the solution in a small grid model of
the walker rules and refuses a level whose solution does not win there.

    levelc.py SOURCE.level [--maps DIR] [--solutions DIR] [--check] [-v]
    levelc.py --world DIR --levels COUNT

Every error names the source file and line: "file:line: what is wrong".
Python 3 standard library only.
"""

import argparse
import math
import os
import re
import sys

# ---------------------------------------------------------------- code tables

DIRECTIONS = {"up": 1, "right": 2, "down": 3, "left": 4, "random": 5}
DIR_NAMES = {v: k for k, v in DIRECTIONS.items()}
DIR_DX = [0, 0, 1, 0, -1]
DIR_DY = [0, -1, 0, 1, 0]
COLOURS = {"white": 0, "any": 0, "blue": 1, "red": 2, "green": 3, "yellow": 4}
COMMANDS = {"up": 1, "right": 2, "down": 3, "left": 4, "bridge": 5}

HOLE, TRAP, BRIDGE, PAINT = 0, 6, 9, 56

# Layer 0 legend.  A character maps to a fixed frame, or to a family that
# picks its frame from the holes around the cell (edges and corners).
FLOOR_LEGEND = {
    "~": HOLE, "H": BRIDGE,
    "c": 5, "s": 7, "=": 8, "i": 25, "m": 26, "k": 27, "o": 28, "g": 29,
    "d": 30, "b": 31, "p": 32, "*": 33, "y": 34, "u": 35, "w": 36, "l": 37,
    "v": 38, "t": 39,
    ".": "grass", ",": "meadow", "#": "stone",
}
# Grass frames by the sides (N, E, S, W) that face a hole or the map's edge.
GRASS_EDGES = {
    "": 1, "N": 10, "E": 11, "S": 12, "W": 13, "NW": 14, "NE": 15, "ES": 16,
    "SW": 17, "NS": 18, "EW": 19, "NEW": 20, "NES": 21, "ESW": 22, "NSW": 23,
    "NESW": 24,
}
STONE_EDGES = {"": 4, "N": 40, "E": 41, "S": 42, "W": 43, "NW": 44, "NE": 45,
               "ES": 46, "SW": 47}
MEADOW_FRAMES = [1, 1, 2, 1, 3, 1, 32, 1, 38, 2, 33, 1, 34, 37]

# Layer 1 (drawn over the walkers) legend.
UPPER_LEGEND = {
    ".": 0, "T": 48, "(": 49, ")": 50, "o": 51, "r": 52, "R": 53, "v": 54,
    "c": 55, "|": 57, "-": 58, "L": 59, "f": 60, "a": 61, "F": 62, "C": 63,
}

# Switch actions: name -> (code, parameter names in the order they fill
# par[0..4]).  "at" fills par[0], par[1] with a cell.
ACTIONS = {
    "bridge": (1, ["at"]),
    "unfloor": (2, ["at"]),
    "accelerator": (3, ["at"]),
    "changer": (4, ["at", "colour"]),
    "snapper": (5, ["at", "speed", "p3"]),
    "pointer": (6, ["at", "p2", "every"]),
    "trapdoor": (7, ["at", "open", "closed"]),
    "nothing": (8, []),
    "light": (9, ["keep"]),
    "dark": (10, ["keep"]),
    "hint": (11, ["at", "text"]),
    "paint": (12, []),
    "glyphs": (13, ["count"]),
    "teleporter": (14, ["at", "to", "exit"]),
    "bonus": (15, ["at", "kind"]),
    "movebase": (16, ["at", "base"]),
}

# Level targets (goal rules): the credit a goal must exceed and its start.
def level_targets(level):
    m = 4 if level < 5 else (3 if level < 10 else 2)
    target = max(5, min(90, level * m - (level - 1)))
    return target, max(2, int(target * 0.25))

STEP_MS = 16              # the solution scripts assume --step-ms 16
FPS_SETTING = 30.0        # frameFactor divisor
REFILL_MS = 3000          # one random arrow is dealt this often
START_COMMANDS = [1, 2, 3, 4]
TIMED_MS = 2000
BRIDGE_CODE = 5
FIRST_DROP_LEVEL = 6      # bonus items drop at random from this level on
REPLACE_GAP = 30          # frames between re-placed arrows (a cell takes 120)
CLICK_GAP = 90            # frames between the clicks after the win
REPORT_OK = (320, 285)    # the OK button of the five-line level report
OBJECTIVE_OK = (320, 262)  # the OK button of the four-line objective box at y 120
SIM_LIMIT_MS = 300000
SCREEN_COLS, SCREEN_ROWS = 10, 7


class LevelError(Exception):
    def __init__(self, path, line, message):
        super().__init__("%s:%d: %s" % (path, line, message))


# ---------------------------------------------------------------- parsing

class Entity:
    def __init__(self, letter, kind, line):
        self.letter, self.kind, self.line = letter, kind, line
        self.opts = {}
        self.actions = []       # (name, opts, line) for switches
        self.cells = []


class Level:
    def __init__(self, path):
        self.path = path
        self.number = None
        self.title = ""
        self.tileset = "back_1"
        self.floor = []        # rows of characters, with their line numbers
        self.upper = []
        self.objects = []
        self.tile_overrides = {}
        self.entities = {}     # letter -> Entity, in definition order
        self.solution = []     # (time_ms, code, x, y, timed, line)
        self.extra_clicks = []
        self.ok_clicks = []     # times to press OK on an objective's message box


def parse_time(text):
    m = re.fullmatch(r"(\d+(?:\.\d+)?)(ms|s|f)?", text)
    if not m:
        return None
    value, unit = float(m.group(1)), m.group(2) or "ms"
    if unit == "s":
        return int(round(value * 1000))
    if unit == "f":
        return int(value) * STEP_MS
    return int(value)


def parse(path):
    lv = Level(path)
    base = os.path.basename(path)
    m = re.match(r"0*(\d+)\.level$", base)
    if m:
        lv.number = int(m.group(1))
    section = None
    current_switch = None
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")
    for n, raw in enumerate(lines, 1):
        line = raw.rstrip("\r")
        stripped = line.strip()
        if section in ("floor", "upper", "objects"):
            # A grid runs until a blank line or the next [section]; every
            # other line is a row of cells ('#' is stone here, not a comment).
            if stripped == "":
                section = None
                continue
            if not (stripped.startswith("[") and stripped.endswith("]")):
                getattr(lv, section).append((stripped, n))
                continue
        if stripped == "" or stripped.startswith("#"):
            continue
        if stripped.startswith("[") and stripped.endswith("]"):
            section = stripped[1:-1].strip().lower()
            if section not in ("floor", "upper", "objects", "entities", "solution", "legend"):
                raise LevelError(path, n, "unknown section [%s]; expected [floor], [upper], "
                                 "[objects], [legend], [entities] or [solution]" % section)
            current_switch = None
            continue
        if section is None:
            key, _, value = stripped.partition(" ")
            value = value.strip()
            if key == "title":
                lv.title = value
            elif key == "tiles":
                lv.tileset = value
            elif key == "level":
                if not value.isdigit():
                    raise LevelError(path, n, "level number must be a whole number, not '%s'" % value)
                lv.number = int(value)
            else:
                raise LevelError(path, n, "unknown header key '%s' (title, tiles, level)" % key)
        elif section == "legend":
            m = re.fullmatch(r"(floor|upper)\s+(\S)\s*=\s*(\d+)", stripped)
            if not m:
                raise LevelError(path, n, "legend line must read 'floor X = FRAME' or 'upper X = FRAME'")
            frame = int(m.group(3))
            if frame > 63:
                raise LevelError(path, n, "tile frame %d is outside 0..63" % frame)
            if frame == PAINT:
                raise LevelError(path, n, "frame 56 is the paint mark and must not be used as a tile")
            lv.tile_overrides[(m.group(1), m.group(2))] = frame
        elif section == "entities":
            indented = line[:1] in (" ", "\t")
            words = stripped.split()
            if indented:
                if current_switch is None:
                    raise LevelError(path, n, "an indented action line must follow a switch definition")
                name = words[0]
                if name not in ACTIONS and name != "raw":
                    raise LevelError(path, n, "unknown switch action '%s' (known: %s, raw)"
                                     % (name, ", ".join(ACTIONS)))
                current_switch.actions.append((name, parse_opts(path, n, words[1:]), n))
                continue
            if len(words) < 2 or len(words[0]) != 1:
                raise LevelError(path, n, "entity line must read 'LETTER KIND key=value ...'")
            letter, kind = words[0], words[1]
            if kind not in ENTITY_KINDS:
                raise LevelError(path, n, "unknown entity kind '%s' (known: %s)"
                                 % (kind, ", ".join(ENTITY_KINDS)))
            if letter in lv.entities:
                raise LevelError(path, n, "letter '%s' is defined twice (first on line %d)"
                                 % (letter, lv.entities[letter].line))
            if letter == ".":
                raise LevelError(path, n, "'.' means an empty cell and cannot name an entity")
            e = Entity(letter, kind, n)
            e.opts = parse_opts(path, n, words[2:])
            lv.entities[letter] = e
            current_switch = e if kind == "switch" else None
        elif section == "solution":
            words = stripped.split()
            if words[0] == "click":
                if len(words) != 2 or parse_time(words[1]) is None:
                    raise LevelError(path, n, "click line must read 'click TIME'")
                lv.extra_clicks.append(parse_time(words[1]))
                continue
            if words[0] == "ok":
                if len(words) != 2 or parse_time(words[1]) is None:
                    raise LevelError(path, n, "ok line must read 'ok TIME'")
                lv.ok_clicks.append(parse_time(words[1]))
                continue
            if len(words) not in (3, 4):
                raise LevelError(path, n, "solution line must read 'TIME COMMAND X,Y [timed]'")
            t = parse_time(words[0])
            if t is None:
                raise LevelError(path, n, "bad time '%s' (write 500ms, 1.5s or 30f)" % words[0])
            code = COMMANDS.get(words[1]) if not words[1].isdigit() else int(words[1])
            if code not in (1, 2, 3, 4, 5):
                raise LevelError(path, n, "unknown command '%s' (up, right, down, left, bridge)" % words[1])
            cell = parse_cell(path, n, words[2])
            timed = len(words) == 4
            if timed and words[3] != "timed":
                raise LevelError(path, n, "unknown solution flag '%s' (only 'timed')" % words[3])
            lv.solution.append((t, code, cell[0], cell[1], timed, n))
    if lv.number is None:
        raise LevelError(path, 1, "no level number: name the file NN.level or write 'level N'")
    return lv


def parse_cell(path, n, text):
    m = re.fullmatch(r"(-?\d+),(-?\d+)", text)
    if not m:
        raise LevelError(path, n, "bad cell '%s' (write X,Y)" % text)
    return int(m.group(1)), int(m.group(2))


def parse_opts(path, n, words):
    opts = {}
    for w in words:
        key, eq, value = w.partition("=")
        if not eq or not value:
            raise LevelError(path, n, "option '%s' must read key=value" % w)
        opts[key] = value
    return opts


ENTITY_KINDS = ["spawner", "base", "teleporter", "switch", "accelerator", "changer",
                "pointer", "snapper", "trapdoor", "hazard", "wanderer", "glyph",
                "ornament", "drifter", "bonus", "mark"]

# Options each entity kind accepts; values are checked in build_entities.
KIND_OPTS = {
    "spawner": {"dir", "colour", "every", "hint", "hintcell"},
    "base": {"colour"},
    "teleporter": {"to", "exit"},
    "switch": set(),
    "accelerator": set(),
    "changer": {"colour"},
    "pointer": {"face", "rotate"},
    "snapper": {"speed"},
    "trapdoor": {"open", "closed"},
    "hazard": {"look"},
    "wanderer": set(),
    "glyph": {"place"},
    "ornament": set(),
    "drifter": set(),
    "bonus": {"kind"},
    "mark": set(),
}


# ---------------------------------------------------------------- building

def grid_rows(lv, rows, name):
    """Checks a grid section and returns its rows."""
    if not rows:
        return []
    width = len(rows[0][0])
    for text, n in rows:
        if len(text) != width:
            raise LevelError(lv.path, n, "ragged [%s] grid: this row has %d cells, the first row has %d"
                             % (name, len(text), width))
    return rows


def build_tiles(lv):
    floor = grid_rows(lv, lv.floor, "floor")
    if not floor:
        raise LevelError(lv.path, 1, "no [floor] grid")
    W, H = len(floor[0][0]), len(floor)
    lv.width, lv.height = W, H
    kinds = [[None] * H for _ in range(W)]
    for y, (text, n) in enumerate(floor):
        for x, ch in enumerate(text):
            if ("floor", ch) in lv.tile_overrides:
                kinds[x][y] = lv.tile_overrides[("floor", ch)]
            elif ch in FLOOR_LEGEND:
                kinds[x][y] = FLOOR_LEGEND[ch]
            else:
                raise LevelError(lv.path, n, "unknown floor character '%s' in column %d "
                                 "(see the legend in content/levels/README.md)" % (ch, x))

    def hole(x, y):
        return not (0 <= x < W and 0 <= y < H) or kinds[x][y] == HOLE

    layer0 = [[0] * H for _ in range(W)]
    for x in range(W):
        for y in range(H):
            k = kinds[x][y]
            if isinstance(k, int):
                layer0[x][y] = k
                continue
            sides = "".join(s for s, (dx, dy) in zip("NESW", ((0, -1), (1, 0), (0, 1), (-1, 0)))
                            if hole(x + dx, y + dy))
            if k == "stone":
                layer0[x][y] = STONE_EDGES.get(sides, STONE_EDGES.get(sides[:1], 4))
            elif sides or k == "grass":
                layer0[x][y] = GRASS_EDGES[sides]
            else:   # meadow: plain grass with a sprinkle of flowers, fixed per cell
                layer0[x][y] = MEADOW_FRAMES[(x * 7 + y * 13 + x * y) % len(MEADOW_FRAMES)]
    layers = [layer0]
    upper = grid_rows(lv, lv.upper, "upper")
    if upper:
        if len(upper) != H or len(upper[0][0]) != W:
            raise LevelError(lv.path, upper[0][1], "the [upper] grid is %d x %d, the [floor] grid %d x %d"
                             % (len(upper[0][0]), len(upper), W, H))
        layer1 = [[0] * H for _ in range(W)]
        for y, (text, n) in enumerate(upper):
            for x, ch in enumerate(text):
                if ("upper", ch) in lv.tile_overrides:
                    layer1[x][y] = lv.tile_overrides[("upper", ch)]
                elif ch in UPPER_LEGEND:
                    layer1[x][y] = UPPER_LEGEND[ch]
                else:
                    raise LevelError(lv.path, n, "unknown upper character '%s' in column %d" % (ch, x))
        layers.append(layer1)
    lv.layers = layers


def opt_choice(lv, e, key, table, default=None):
    v = e.opts.get(key)
    if v is None:
        if default is None:
            raise LevelError(lv.path, e.line, "%s '%s' needs %s=" % (e.kind, e.letter, key))
        return default
    if v.isdigit():
        return int(v)
    if v not in table:
        raise LevelError(lv.path, e.line, "%s=%s is not one of %s" % (key, v, ", ".join(table)))
    return table[v]


def opt_int(lv, e, key, default=None, opts=None, line=None):
    opts = e.opts if opts is None else opts
    v = opts.get(key)
    if v is None:
        if default is None:
            raise LevelError(lv.path, line or e.line, "'%s' needs %s=" % (e.letter, key))
        return default
    t = parse_time(v) if key in ("every", "rotate", "open", "closed") else None
    if t is not None:
        return t
    if not re.fullmatch(r"-?\d+", v):
        raise LevelError(lv.path, line or e.line, "%s=%s is not a number" % (key, v))
    return int(v)


def resolve_cell(lv, text, line):
    """A cell written X,Y or as the letter of a mark/entity placed once."""
    if len(text) == 1 and text in lv.entities:
        e = lv.entities[text]
        if len(e.cells) != 1:
            raise LevelError(lv.path, line, "'%s' stands on %d cells; a cell reference needs exactly one"
                             % (text, len(e.cells)))
        return e.cells[0]
    x, y = parse_cell(lv.path, line, text)
    if not (0 <= x < lv.width and 0 <= y < lv.height):
        raise LevelError(lv.path, line, "cell %d,%d is outside the %d x %d grid" % (x, y, lv.width, lv.height))
    return x, y


def record(x, y, tipo, par1=0, par2=0, par3=0, valore=0, actions=()):
    return {"x": x, "y": y, "tipo": tipo, "par1": par1, "par2": par2, "par3": par3,
            "valore": valore, "actions": list(actions)}


def build_entities(lv):
    objects = grid_rows(lv, lv.objects, "objects")
    if objects and (len(objects) != lv.height or len(objects[0][0]) != lv.width):
        raise LevelError(lv.path, objects[0][1], "the [objects] grid is %d x %d, the [floor] grid %d x %d"
                         % (len(objects[0][0]), len(objects), lv.width, lv.height))
    for y, (text, n) in enumerate(objects):
        for x, ch in enumerate(text):
            if ch == ".":
                continue
            if ch not in lv.entities:
                raise LevelError(lv.path, n, "object letter '%s' in column %d is not defined in [entities]"
                                 % (ch, x))
            lv.entities[ch].cells.append((x, y))
    floor = lv.layers[0]
    records = []
    for e in lv.entities.values():
        bad = set(e.opts) - KIND_OPTS[e.kind]
        if bad:
            raise LevelError(lv.path, e.line, "%s does not take %s (takes: %s)"
                             % (e.kind, ", ".join(sorted(bad)), ", ".join(sorted(KIND_OPTS[e.kind])) or "nothing"))
        if not e.cells:
            raise LevelError(lv.path, e.line, "'%s' (%s) is defined but stands on no cell of [objects]"
                             % (e.letter, e.kind))
    for e in lv.entities.values():
        for (x, y) in e.cells:
            if e.kind != "mark" and floor[x][y] == HOLE:
                raise LevelError(lv.path, e.line, "%s '%s' at %d,%d stands on a hole" % (e.kind, e.letter, x, y))
            if e.kind == "spawner":
                d = opt_choice(lv, e, "dir", DIRECTIONS)
                c = opt_choice(lv, e, "colour", COLOURS)
                every = opt_int(lv, e, "every")
                if "hint" in e.opts:
                    hx, hy = resolve_cell(lv, e.opts.get("hintcell", "%d,%d" % (x, y)), e.line)
                    hint = opt_int(lv, e, "hint")
                    if not 1 <= hint <= 100:
                        raise LevelError(lv.path, e.line, "hint number %d is outside 1..100" % hint)
                    # A switch under the spawner: the first walker shows the hint.
                    records.append(record(x, y, 4, actions=[(11, [hx, hy, hint, 0, 0])]))
                records.append(record(x, y, 1, d, c, every))
            elif e.kind == "base":
                records.append(record(x, y, 2, opt_choice(lv, e, "colour", COLOURS)))
            elif e.kind == "teleporter":
                if "to" not in e.opts:
                    raise LevelError(lv.path, e.line, "teleporter '%s' needs to=X,Y or to=LETTER" % e.letter)
                tx, ty = resolve_cell(lv, e.opts["to"], e.line)
                ex = opt_choice(lv, e, "exit", dict(DIRECTIONS, keep=0), default=0)
                records.append(record(x, y, 3, tx, ty, ex))
            elif e.kind == "switch":
                actions = []
                for name, opts, line in e.actions:
                    actions.append(build_action(lv, e, name, opts, line))
                if not actions:
                    raise LevelError(lv.path, e.line, "switch '%s' has no actions" % e.letter)
                records.append(record(x, y, 4, actions=actions))
            elif e.kind == "accelerator":
                records.append(record(x, y, 5))
            elif e.kind == "changer":
                records.append(record(x, y, 6, opt_choice(lv, e, "colour", COLOURS)))
            elif e.kind == "pointer":
                face = opt_choice(lv, e, "face", DIRECTIONS)
                rot = opt_int(lv, e, "rotate", default=0)
                records.append(record(x, y, 7, 0, face, rot, valore=1 if rot else 0))
            elif e.kind == "snapper":
                records.append(record(x, y, 7, 1, 0, opt_int(lv, e, "speed", default=125)))
            elif e.kind == "trapdoor":
                records.append(record(x, y, 7, 2, opt_int(lv, e, "open", default=1000),
                                      opt_int(lv, e, "closed", default=1000)))
            elif e.kind == "hazard":
                records.append(record(x, y, 7, 3, opt_int(lv, e, "look", default=6)))
            elif e.kind == "wanderer":
                records.append(record(x, y, 7, 4))
            elif e.kind == "glyph":
                records.append(record(x, y, 7, 10, opt_int(lv, e, "place")))
            elif e.kind == "ornament":
                records.append(record(x, y, 7, 99))
            elif e.kind == "drifter":
                # The game puts it above the top row at a random column.
                records.append(record(x, y, 7, 50))
            elif e.kind == "bonus":
                k = opt_int(lv, e, "kind")
                if not 1 <= k <= 17:
                    raise LevelError(lv.path, e.line, "bonus kind %d is outside 1..17" % k)
                records.append(record(x, y, 8, k, valore=k))
    lv.records = records
    # Every spawner's colour needs a base that takes it.
    base_colours = {r["par1"] for r in records if r["tipo"] == 2}
    changers = {r["par1"] for r in records if r["tipo"] == 6}
    for e in lv.entities.values():
        if e.kind == "spawner":
            c = opt_choice(lv, e, "colour", COLOURS)
            if c not in base_colours and 0 not in base_colours and not (changers & base_colours):
                raise LevelError(lv.path, e.line, "spawner '%s' releases %s walkers but no base takes them"
                                 % (e.letter, [k for k, v in COLOURS.items() if v == c][0]))
    if not any(r["tipo"] == 1 for r in records):
        raise LevelError(lv.path, 1, "the level has no spawner")


def build_action(lv, e, name, opts, line):
    if name == "raw":
        vals = opts.get("code"), opts.get("par", "0,0,0,0,0")
        if vals[0] is None or not vals[0].isdigit():
            raise LevelError(lv.path, line, "raw action needs code=N [par=a,b,c,d,e]")
        par = [int(v) for v in vals[1].split(",")] + [0] * 5
        return int(vals[0]), par[:5]
    code, names = ACTIONS[name]
    bad = set(opts) - set(names)
    if bad:
        raise LevelError(lv.path, line, "action %s does not take %s (takes: %s)"
                         % (name, ", ".join(sorted(bad)), ", ".join(names) or "nothing"))
    par = [0] * 5
    i = 0
    for key in names:
        if key == "at":
            if "at" not in opts:
                raise LevelError(lv.path, line, "action %s needs at=X,Y" % name)
            par[0], par[1] = resolve_cell(lv, opts["at"], line)
            i = 2
            continue
        v = opts.get(key)
        if key == "to" and v is not None:
            par[i], par[i + 1] = resolve_cell(lv, v, line)
            i += 2
            continue
        if key in ("colour",):
            par[i] = COLOURS[v] if v in COLOURS else int(v or 0)
        elif key == "exit":
            par[i] = DIRECTIONS.get(v, 0) if v and not v.isdigit() else int(v or 0)
        elif v is not None:
            t = parse_time(v)
            if t is None:
                raise LevelError(lv.path, line, "%s=%s is not a number" % (key, v))
            par[i] = t
        i += 1
    if code == 11 and not 1 <= par[2] <= 100:
        raise LevelError(lv.path, line, "hint action needs text=N with N in 1..100")
    return code, par


# ---------------------------------------------------------------- writing

def map_lines(lv):
    out = [lv.tileset, "0", str(len(lv.layers)), str(lv.width), str(lv.height)]
    for layer in lv.layers:
        for x in range(lv.width):
            for y in range(lv.height):
                out.append("0")
                out.append(str(layer[x][y]))
    out.append(str(len(lv.records)))
    for r in lv.records:
        out += [str(r["x"]), str(r["y"]), "0", "0", str(r["tipo"]), "0", "0", str(r["valore"]), "0",
                str(r["par1"]), str(r["par2"]), str(r["par3"]), "0", "0", "0", str(len(r["actions"]))]
        for code, par in r["actions"]:
            out += [str(code), "0", "0"] + [str(p) for p in par]
    return out


def write_crlf(path, lines):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write("".join(l + "\r\n" for l in lines).encode("latin-1"))
    os.replace(tmp, path)


def script_lines(lv, result):
    out = ["# Solution of level %d (%s), written by levelc from %s"
           % (lv.number, lv.title, os.path.basename(lv.path)),
           "# Run: zorvinks --level %d --step-ms 16 --script %d.script" % (lv.number, lv.number),
           "# Grid model: won after about %.1f s (frame %d)." % (result.won_ms / 1000.0, result.won_ms // STEP_MS),
           "1 mouse 320 200"]
    events = []
    if result.hint_shown:
        # The first walker stands on the hint switch at once: dismiss the scroll.
        events += [(10, "click left"), (25, "click left")]
    for t, code, x, y, timed, _ in lv.solution:
        ms = TIMED_MS if timed else -1
        events.append((max(2, t // STEP_MS), "place %d %d %d %d" % (x, y, code, ms)))
    won = result.won_ms // STEP_MS
    if lv.number >= FIRST_DROP_LEVEL:
        events += replaced_arrows(lv, won)
    for t in lv.extra_clicks:
        events.append((t // STEP_MS, "click left"))
    # The paint and glyph objectives announce themselves in a message box
    # that only its OK button closes; elsewhere in play a bare click is idle.
    for t in lv.ok_clicks:
        events.append((t // STEP_MS, "mouse %d %d" % OBJECTIVE_OK))
        events.append((t // STEP_MS, "click left"))
    # Result screen, then the level report: click them away.  The clicks go
    # on for a while, since a dropped item can make the game's win come
    # later than the model's; a click with nothing in hand does nothing.
    # The report's OK button wants the pointer on it, so each click goes there.
    clicks = 8 + (won * 2 // 5) // CLICK_GAP
    for k in range(clicks):
        events.append((won + 120 + CLICK_GAP * k, "mouse %d %d" % REPORT_OK))
        events.append((won + 120 + CLICK_GAP * k, "click left"))
    events.append((won + 120 + CLICK_GAP * clicks + 60, "quit"))
    events.sort(key=lambda ev: ev[0])
    out += ["%d %s" % ev for ev in events]
    return out


def replaced_arrows(lv, won):
    """From this level on, bonus items drop on random cells and wipe the
    arrows there.  A player puts them back; so does the script, every
    REPLACE_GAP frames, with the arrow that the solution has on each cell by
    then (timed arrows are left to run out)."""
    placed = sorted(((max(2, t // STEP_MS), (x, y), code, timed)
                     for t, code, x, y, timed, _ in lv.solution if code != BRIDGE_CODE),
                    key=lambda p: p[0])
    events = []
    for frame in range(REPLACE_GAP, won, REPLACE_GAP):
        latest = {}
        for at, cell, code, timed in placed:
            if at < frame:
                latest[cell] = (code, timed)
        for (x, y), (code, timed) in sorted(latest.items()):
            if not timed:
                events.append((frame, "place %d %d %d -1" % (x, y, code)))
    return events


# ---------------------------------------------------------------- grid model

class Walker:
    def __init__(self, x, y, d, colour, serial):
        self.x, self.y, self.colour = x, y, colour
        self.d = d
        self.move = 0.0
        self.speed = 1
        self.alive = True
        self.serial = serial
        self.path = [(x, y)]


class Result:
    won_ms = None
    failed_ms = None
    hint_shown = False


def simulate(lv, verbose=False):
    """Plays the level with the solution's commands in a model of the walker
    rules, frame by frame at 16 ms, and returns a Result.  Raises LevelError
    for a solution step the player could not do."""
    W, H = lv.width, lv.height
    floor = [col[:] for col in lv.layers[0]]
    target, start = level_targets(lv.number)
    goals = [None] * 5
    for r in lv.records:
        if r["tipo"] == 2:
            goals[r["par1"]] = start
    completed = [False] * 5
    # The game's clock is far past 0 when a level starts, so a spawner's
    # timer of 0 lets the first walker out on the first frame.
    spawners = [dict(r, timer=-10 ** 9) for r in lv.records if r["tipo"] == 1]
    teleporters = [r for r in lv.records if r["tipo"] == 3]
    switches = [dict(r, actions=[list(a) for a in r["actions"]], icona=7, status=1)
                for r in lv.records if r["tipo"] == 4]
    items = [dict(r, status=1) for r in lv.records if r["tipo"] in (5, 6, 7, 8)]
    bases = [dict(r) for r in lv.records if r["tipo"] == 2]   # a switch may move one
    placed = []           # [x, y, code, expires]
    walkers = []
    pending = sorted(lv.solution, key=lambda s: s[0])
    bridges_got = 0
    used = 0
    used_codes = {c: 0 for c in range(1, 6)}
    result = Result()
    unverified = set()
    first_use = {}
    ff = STEP_MS / FPS_SETTING
    serial = 0

    def lose(w):
        w.alive = False
        c = w.colour
        if goals[c] is not None:
            goals[c] -= 1
            if completed[c]:
                for i in range(5):
                    if goals[i] is not None:
                        goals[i] -= 1
        else:
            for i in range(5):
                if goals[i] is not None:
                    goals[i] -= 1
        if verbose:
            print("  %6.2fs walker %d (colour %d) lost at %d,%d" % (now / 1000, w.serial, c, w.x, w.y))

    def blocked(x, y):
        for r in spawners + bases + teleporters:
            if (r["x"], r["y"]) == (x, y):
                return True
        for s in switches:
            if (s["x"], s["y"]) == (x, y) and s["status"] > 0:
                return True
        for it in items:
            if (it["x"], it["y"]) == (x, y) and it["status"] > 0:
                return True
        return False

    frame = 0
    while True:
        frame += 1
        now = frame * STEP_MS
        if now > SIM_LIMIT_MS:
            break
        active = [i for i in range(5) if goals[i] is not None]
        if active and all(completed[i] for i in active):
            result.won_ms = now
            break
        # The player's commands.
        while pending and pending[0][0] <= now:
            t, code, x, y, timed, line = pending.pop(0)
            if not (0 <= x < W and 0 <= y < H):
                raise LevelError(lv.path, line, "solution cell %d,%d is outside the %d x %d grid" % (x, y, W, H))
            used += 1
            used_codes[code] += 1
            dealt = len(START_COMMANDS) + t // REFILL_MS + bridges_got
            if used > dealt:
                raise LevelError(lv.path, line, "command %d of the solution at %.1f s: the bar can have dealt "
                                 "only %d commands by then (4 at the start + one every %d ms%s)"
                                 % (used, t / 1000, dealt, REFILL_MS,
                                    " + %d bridge bonus" % bridges_got if bridges_got else ""))
            if code == 5:
                if used_codes[5] > bridges_got:
                    raise LevelError(lv.path, line, "bridge at %.1f s: the bar deals no bridges; a walker must "
                                     "first take a bridge bonus (bonus kind=6), and none has by then" % (t / 1000))
                if floor[x][y] != HOLE:
                    raise LevelError(lv.path, line, "bridge on %d,%d: that cell has floor at %.1f s; "
                                     "a bridge goes on a hole" % (x, y, t / 1000))
                floor[x][y] = BRIDGE
                continue
            if floor[x][y] == HOLE:
                raise LevelError(lv.path, line, "arrow on %d,%d: that cell has no floor at %.1f s; "
                                 "only a bridge goes on a hole" % (x, y, t / 1000))
            if floor[x][y] == TRAP:
                raise LevelError(lv.path, line, "arrow on %d,%d: trap floor, the arrow would vanish" % (x, y))
            if blocked(x, y):
                raise LevelError(lv.path, line, "arrow on %d,%d: an object stands there, the game refuses it"
                                 % (x, y))
            if used_codes[code] > 1 and t < 30000:
                print("%s:%d: note: a second '%s' arrow at %.1f s relies on a random refill"
                      % (lv.path, line, DIR_NAMES[code], t / 1000), file=sys.stderr)
            placed.append([x, y, code, now + TIMED_MS if timed else None, line])
        placed = [p for p in placed if (p[3] is None or now <= p[3]) and floor[p[0]][p[1]] not in (HOLE, TRAP)]
        # Spawners.
        for s in spawners:
            if now > s["timer"] + s["par3"]:
                d = s["par1"]
                if d in (0, 5):
                    unverified.add("spawner at %d,%d releases in random directions" % (s["x"], s["y"]))
                    d = 2
                serial += 1
                walkers.append(Walker(s["x"], s["y"], d, s["par2"], serial))
                s["timer"] = now
        # Walkers.
        for w in walkers:
            if not w.alive:
                continue
            if floor[w.x][w.y] == HOLE:
                lose(w)
                continue
            if w.move == 0:
                cell = (w.x, w.y)
                for tp in teleporters:
                    if (tp["x"], tp["y"]) == cell:
                        if tp["par3"] == 5:
                            unverified.add("teleporter at %d,%d exits in a random direction" % cell)
                        elif 1 <= tp["par3"] <= 4:
                            w.d = tp["par3"]
                        w.x, w.y = tp["par1"], tp["par2"]
                        w.path.append((w.x, w.y))
                for p in placed:
                    if (p[0], p[1]) == (w.x, w.y):
                        w.d = p[2]
                        first_use.setdefault(p[4], now)
                for s in switches:
                    if (s["x"], s["y"]) == (w.x, w.y):
                        run_switch(lv, s, floor, items, placed, bases, unverified, teleporters)
                        if any(a[0] == 11 for a in s["actions"]) or s.get("hinted"):
                            result.hint_shown = True
                for it in items:
                    if (it["x"], it["y"]) != (w.x, w.y) or it["status"] == -1:
                        continue
                    if it["tipo"] == 5:
                        w.speed = min(16, w.speed * 2)
                    elif it["tipo"] == 6:
                        w.colour = it["par1"]
                    elif it["tipo"] == 7:
                        kind = it["par1"]
                        if kind == 0:
                            if it["valore"] == 1:
                                unverified.add("pointer at %d,%d rotates at random" % cell)
                            w.d = it["par2"]
                        elif kind in (3, 4):
                            lose(w)
                        elif kind in (1, 2):
                            # Their bite depends on timing: a solution never
                            # counts on one being harmless.
                            lose(w)
                    elif it["tipo"] == 8:
                        it["status"] = -1
                        if it["par1"] == 6:
                            bridges_got += 1
                        elif it["par1"] == 4:
                            for b in bases:      # every base now takes every colour
                                b["par1"] = 0
                        elif it["par1"] in (16, 17):
                            for i in range(5):   # goals lose or gain a tenth
                                if goals[i] is not None:
                                    goals[i] = int(goals[i] * (0.9 if it["par1"] == 16 else 1.1))
                        elif it["par1"] in (1, 3, 5, 7, 10, 14, 15):
                            unverified.add("bonus kind %d at %d,%d (its effect is not modelled)"
                                           % (it["par1"], it["x"], it["y"]))
                if not w.alive:
                    continue
                for b in bases:
                    if (b["x"], b["y"]) == (w.x, w.y) and b["par1"] in (0, w.colour):
                        w.alive = False
                        if b["par1"] == 0:
                            for i in range(5):
                                if goals[i] is not None:
                                    goals[i] += 1
                        else:
                            goals[b["par1"]] += 1
                        break
                if not w.alive:
                    continue
            sp = min(w.speed, 4)
            w.move += sp * ff
            if w.move >= 64:
                w.move = 0
                w.x += DIR_DX[w.d]
                w.y += DIR_DY[w.d]
                if not (0 <= w.x < W and 0 <= w.y < H):
                    lose(w)
                    continue
                w.path.append((w.x, w.y))
        walkers = [w for w in walkers if w.alive]
        for i in range(5):
            if goals[i] is not None and goals[i] > target and not completed[i]:
                completed[i] = True
        if any(goals[i] is not None and goals[i] < 0 for i in range(5)):
            result.failed_ms = now
            break
    result.unverified = sorted(unverified)
    result.goals = goals
    result.first_use = first_use
    result.target, result.start = target, start
    result.commands_used = used
    return result


def run_switch(lv, s, floor, items, placed, bases, unverified, teleporters=None):
    if s["icona"] == 7:
        s["icona"] = 8
    for a in s["actions"]:
        code, p = a[0], a[1]
        if code == 0:
            continue
        if code == 1:
            if floor[p[0]][p[1]] != BRIDGE:
                floor[p[0]][p[1]] = BRIDGE
        elif code == 2:
            floor[p[0]][p[1]] = HOLE
        elif code in (3, 4, 6, 14):
            kind = {3: 5, 4: 6, 6: 7, 14: 3}[code]
            if code == 14:
                if teleporters is not None:
                    teleporters.append({"x": p[0], "y": p[1], "tipo": 3, "par1": p[2], "par2": p[3],
                                        "par3": p[4]})
            else:
                items.append({"x": p[0], "y": p[1], "tipo": kind, "par1": p[2] if code == 4 else 0,
                              "par2": 0, "par3": 0, "valore": 1 if code == 6 else 0, "status": 1})
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
        elif code == 11:
            a[0] = 0
            s["status"] = -1
            s["hinted"] = True
        elif code == 16:
            # Bases are numbered from 1 in level order; the one named moves.
            if 1 <= p[2] <= len(bases):
                bases[p[2] - 1]["x"], bases[p[2] - 1]["y"] = p[0], p[1]
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
            s["status"] = -1
        elif code in (12, 13, 15):
            unverified.add("switch action %d at %d,%d is not modelled" % (code, s["x"], s["y"]))
            a[0] = 0
            s["status"] = -1
        elif code in (5, 7):
            # A snapper or trapdoor made by the switch; the trapdoor's cell
            # becomes trap floor, and arrows there are gone.
            items.append({"x": p[0], "y": p[1], "tipo": 7, "par1": 1 if code == 5 else 2,
                          "par2": 0, "par3": 0, "valore": 0, "status": 1})
            if code == 7:
                floor[p[0]][p[1]] = TRAP
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
        elif code in (9, 10):
            # Light or dark (drawn only); without keep= the switch is spent.
            if p[0] == 0:
                a[0] = 0
                s["status"] = -1


# ---------------------------------------------------------------- checks

def check_layout(lv):
    """Size and solution sanity checks that need no simulation."""
    used_x = used_y = 0
    for layer in lv.layers:
        for x in range(lv.width):
            for y in range(lv.height):
                if layer[x][y]:
                    used_x, used_y = max(used_x, x), max(used_y, y)
    lv.scrolls = used_x + 1 > SCREEN_COLS or used_y + 1 > SCREEN_ROWS
    lv.used = (used_x + 1, used_y + 1)
    for t, code, x, y, timed, line in lv.solution:
        if not (0 <= x < lv.width and 0 <= y < lv.height):
            raise LevelError(lv.path, line, "solution cell %d,%d is outside the %d x %d grid"
                             % (x, y, lv.width, lv.height))
        if code != 5 and lv.layers[0][x][y] == HOLE and not any(
                s[1] == 5 and (s[2], s[3]) == (x, y) and s[0] <= t for s in lv.solution) and not any(
                a[0] == 1 and (a[1][0], a[1][1]) == (x, y) for r in lv.records for a in r["actions"]):
            raise LevelError(lv.path, line, "arrow on %d,%d, a cell without floor: only a bridge goes on a hole"
                             % (x, y))
    if not lv.solution:
        raise LevelError(lv.path, 1, "no [solution]: every level ships with the commands that win it")


def compile_level(path, maps_dir, solutions_dir, check_only=False, verbose=False):
    lv = parse(path)
    build_tiles(lv)
    build_entities(lv)
    check_layout(lv)
    result = simulate(lv, verbose)
    last_line = max(s[5] for s in lv.solution)
    if result.failed_ms is not None:
        raise LevelError(path, last_line, "the solution loses: a goal's credit fell below 0 after %.1f s "
                         "(credits %s)" % (result.failed_ms / 1000, result.goals))
    if result.won_ms is None:
        raise LevelError(path, last_line, "the solution does not win within %d s (credits %s, target %d)"
                         % (SIM_LIMIT_MS // 1000, result.goals, result.target))
    # The player must act: with no command placed the level must not be won.
    solution, lv.solution = lv.solution, []
    idle = simulate(lv)
    lv.solution = solution
    if idle.won_ms is not None:
        raise LevelError(path, 1, "the level is won with no command placed (after %.1f s): "
                         "the player must have something to do" % (idle.won_ms / 1000))
    for t, code, x, y, timed, line in lv.solution:
        if line not in result.first_use and code != 5:
            print("%s:%d: note: no walker ever stands on the arrow at %d,%d" % (path, line, x, y), file=sys.stderr)
    summary = ("level %d '%s': %dx%d cells (used %dx%d%s), %d commands, won at %.1f s (target %d, start %d)"
               % (lv.number, lv.title, lv.width, lv.height, lv.used[0], lv.used[1],
                  ", scrolls" if lv.scrolls else "", len(lv.solution), result.won_ms / 1000,
                  result.target, result.start))
    if not check_only:
        write_crlf(os.path.join(maps_dir, "%d.map" % lv.number), map_lines(lv))
        if solutions_dir:
            write_crlf(os.path.join(solutions_dir, "%d.script" % lv.number), script_lines(lv, result))
    return lv, result, summary


def main(argv):
    ap = argparse.ArgumentParser(description="Compile Zorvinks level sources into maps/N.map.")
    ap.add_argument("sources", nargs="*")
    ap.add_argument("--maps", default=".", help="folder for N.map")
    ap.add_argument("--solutions", help="folder for N.script")
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    ap.add_argument("--world", help="write world.wld into this folder")
    ap.add_argument("--levels", type=int, help="number of shipped levels, for --world")
    ap.add_argument("-v", "--verbose", action="store_true")
    args = ap.parse_args(argv)
    if args.world:
        if not args.levels:
            ap.error("--world needs --levels COUNT")
        # A profile that finished every level stands at level COUNT + 1: it
        # stays marked as finished there, and loses the mark once more levels
        # ship (the next world file moves the range past them).
        past = args.levels + 1
        write_crlf(os.path.join(args.world, "world.wld"), [str(past), str(past), "1"])
    status = 0
    for src in args.sources:
        try:
            lv, result, summary = compile_level(src, args.maps, args.solutions, args.check, args.verbose)
            print(summary)
            for note in result.unverified:
                print("%s: unverified: %s" % (src, note))
        except LevelError as err:
            print("error: %s" % err, file=sys.stderr)
            status = 1
        except OSError as err:
            print("error: %s: %s" % (src, err.strerror), file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
