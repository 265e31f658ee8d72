"""The entity records: the [objects] grid placed, each entity's options
checked and turned into the integer fields of the level file."""

import re

from .parsing import LevelError, parse_cell, parse_time
from .tables import (ACTIONS, ACTION_HINT, ACTION_PLACE_COLOUR_CHANGER, BONUS_KIND_COUNT, COLOURS, CREATURE_DRIFTER,
                     CREATURE_GLYPH, CREATURE_HAZARD, CREATURE_ORNAMENT, CREATURE_POINTER,
                     CREATURE_SNAPPER, CREATURE_TRAPDOOR, CREATURE_WANDERER, DIRECTIONS, HAZARD_FRAME_BASE,
                     GLYPH_PLACES, HAZARD_LOOKS, HOLE,
                     KIND_ACCELERATOR, KIND_BASE, KIND_BONUS, KIND_COLOUR_CHANGER, KIND_CREATURE,
                     KIND_OPTS, KIND_SPAWNER, KIND_SWITCH, KIND_TELEPORTER)
from .tiles import grid_rows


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


def hazard_look(lv, e):
    """A hazard's look: spikes, fire or acid (or their numbers 6-8).  Any other
    number would draw a glyph rune, the ornament or another creature's frame,
    and a deadly cell must never look like one the player is asked to cross."""
    look = opt_choice(lv, e, "look", HAZARD_LOOKS, default=HAZARD_LOOKS["spikes"])
    if look not in HAZARD_LOOKS.values():
        raise LevelError(lv.path, e.line, "hazard look=%d would show frame %d, which is not a hazard picture: "
                         "use look=spikes, fire or acid (6-8, frames 37-39)" % (look, look + HAZARD_FRAME_BASE))
    return look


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
                    records.append(record(x, y, KIND_SWITCH, actions=[(ACTION_HINT, [hx, hy, hint, 0, 0])]))
                records.append(record(x, y, KIND_SPAWNER, d, c, every))
            elif e.kind == "base":
                records.append(record(x, y, KIND_BASE, opt_choice(lv, e, "colour", COLOURS)))
            elif e.kind == "teleporter":
                if "to" not in e.opts:
                    raise LevelError(lv.path, e.line, "teleporter '%s' needs to=X,Y or to=LETTER" % e.letter)
                tx, ty = resolve_cell(lv, e.opts["to"], e.line)
                ex = opt_choice(lv, e, "exit", dict(DIRECTIONS, keep=0), default=0)
                records.append(record(x, y, KIND_TELEPORTER, tx, ty, ex))
            elif e.kind == "switch":
                actions = []
                for name, opts, line in e.actions:
                    actions.append(build_action(lv, e, name, opts, line))
                if not actions:
                    raise LevelError(lv.path, e.line, "switch '%s' has no actions" % e.letter)
                records.append(record(x, y, KIND_SWITCH, actions=actions))
            elif e.kind == "accelerator":
                records.append(record(x, y, KIND_ACCELERATOR))
            elif e.kind == "changer":
                records.append(record(x, y, KIND_COLOUR_CHANGER, opt_choice(lv, e, "colour", COLOURS)))
            elif e.kind == "pointer":
                face = opt_choice(lv, e, "face", DIRECTIONS)
                rot = opt_int(lv, e, "rotate", default=0)
                records.append(record(x, y, KIND_CREATURE, CREATURE_POINTER, face, rot, valore=1 if rot else 0))
            elif e.kind == "snapper":
                records.append(record(x, y, KIND_CREATURE, CREATURE_SNAPPER, 0, opt_int(lv, e, "speed", default=125)))
            elif e.kind == "trapdoor":
                records.append(record(x, y, KIND_CREATURE, CREATURE_TRAPDOOR, opt_int(lv, e, "open", default=1000),
                                      opt_int(lv, e, "closed", default=1000)))
            elif e.kind == "hazard":
                records.append(record(x, y, KIND_CREATURE, CREATURE_HAZARD, hazard_look(lv, e)))
            elif e.kind == "wanderer":
                records.append(record(x, y, KIND_CREATURE, CREATURE_WANDERER))
            elif e.kind == "glyph":
                place = opt_int(lv, e, "place")
                if not 1 <= place <= GLYPH_PLACES:
                    # The objective asks for the numbered order: a glyph must show its number.
                    raise LevelError(lv.path, e.line, "glyph place=%d: only places 1-%d show their number"
                                     % (place, GLYPH_PLACES))
                records.append(record(x, y, KIND_CREATURE, CREATURE_GLYPH, place))
            elif e.kind == "ornament":
                records.append(record(x, y, KIND_CREATURE, CREATURE_ORNAMENT))
            elif e.kind == "drifter":
                # The game puts it above the top row at a random column.
                records.append(record(x, y, KIND_CREATURE, CREATURE_DRIFTER))
            elif e.kind == "bonus":
                k = opt_int(lv, e, "kind")
                if not 1 <= k <= BONUS_KIND_COUNT:
                    raise LevelError(lv.path, e.line, "bonus kind %d is outside 1..%d" % (k, BONUS_KIND_COUNT))
                records.append(record(x, y, KIND_BONUS, k, valore=k))
    lv.records = records
    # Every spawner's colour needs a base that takes it.
    base_colours = {r["par1"] for r in records if r["tipo"] == KIND_BASE}
    # A changer counts whether the level starts with it or a switch puts it down.
    changers = {r["par1"] for r in records if r["tipo"] == KIND_COLOUR_CHANGER}
    changers |= {par[2] for r in records for code, par in r["actions"] if code == ACTION_PLACE_COLOUR_CHANGER}
    for e in lv.entities.values():
        if e.kind == "spawner":
            c = opt_choice(lv, e, "colour", COLOURS)
            if c not in base_colours and 0 not in base_colours and not (changers & base_colours):
                raise LevelError(lv.path, e.line, "spawner '%s' releases %s walkers but no base takes them"
                                 % (e.letter, [k for k, v in COLOURS.items() if v == c][0]))
    if not any(r["tipo"] == KIND_SPAWNER for r in records):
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
    if code == ACTION_HINT and not 1 <= par[2] <= 100:
        raise LevelError(lv.path, line, "hint action needs text=N with N in 1..100")
    return code, par

