"""Reads a level source into a Level: header, grids, entities, solution.
Every error names the file and line."""

import os
import re

from .tables import ACTIONS, COMMANDS, ENTITY_KINDS, PAINT, STEP_MS


class LevelError(Exception):
    def __init__(self, path, line, message):
        super().__init__("%s:%d: %s" % (path, line, message))



class Entity:
    def __init__(self, letter, kind, line):
        self.letter, self.kind, self.line = letter, kind, line
        self.opts = {}
        self.actions = []       # (name, opts, line) for switches
        self.cells = []


class Solution:
    """The player's commands and clicks of one [solution] section."""

    def __init__(self):
        self.solution = []     # (time_ms, code, x, y, timed, line)
        self.extra_clicks = []
        self.ok_clicks = []     # times to press OK on an objective's message box


# Game mode 0 releases walkers later; a level whose usual solution does not
# win there has a second one under this section.
GENTLE_SECTION = "solution mode0"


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
        self.gentle = None      # a Solution for game mode 0, when it needs its own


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
            section = " ".join(stripped[1:-1].lower().split())
            if section not in ("floor", "upper", "objects", "entities", "solution", "legend", GENTLE_SECTION):
                raise LevelError(path, n, "unknown section [%s]; expected [floor], [upper], "
                                 "[objects], [legend], [entities], [solution] or [%s]" % (section, GENTLE_SECTION))
            if section == GENTLE_SECTION:
                if lv.gentle is not None:
                    raise LevelError(path, n, "a second [%s]" % GENTLE_SECTION)
                lv.gentle = Solution()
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
        elif section in ("solution", GENTLE_SECTION):
            target = lv if section == "solution" else lv.gentle
            words = stripped.split()
            if words[0] == "click":
                if len(words) != 2 or parse_time(words[1]) is None:
                    raise LevelError(path, n, "click line must read 'click TIME'")
                target.extra_clicks.append(parse_time(words[1]))
                continue
            if words[0] == "ok":
                if len(words) != 2 or parse_time(words[1]) is None:
                    raise LevelError(path, n, "ok line must read 'ok TIME'")
                target.ok_clicks.append(parse_time(words[1]))
                continue
            if len(words) not in (3, 4):
                raise LevelError(path, n, "solution line must read 'TIME COMMAND X,Y [timed]'")
            t = parse_time(words[0])
            if t is None:
                raise LevelError(path, n, "bad time '%s' (write 500ms, 1.5s or 30f)" % words[0])
            code = COMMANDS.get(words[1]) if not words[1].isdigit() else int(words[1])
            if code not in COMMANDS.values():
                raise LevelError(path, n, "unknown command '%s' (up, right, down, left, bridge)" % words[1])
            cell = parse_cell(path, n, words[2])
            timed = len(words) == 4
            if timed and words[3] != "timed":
                raise LevelError(path, n, "unknown solution flag '%s' (only 'timed')" % words[3])
            target.solution.append((t, code, cell[0], cell[1], timed, n))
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

