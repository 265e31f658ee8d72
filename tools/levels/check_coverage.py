"""Checks that the compiled maps of the whole game, all worlds together, use
every switch action, every bonus kind, every creature kind, both
objectives, the three hazard pictures and the rules that need a level of
their own (a spawner releasing in random directions, a teleporter with a
random exit, a chain of teleporters, a light switch that works again), that
no hazard shows a picture that is not a hazard, that no spawner releases
walkers so closely that a crowd of them cannot be counted, and that the world file
marks a profile finished right after the last level.

    python3 check_coverage.py MAPS_DIR [MAP ...]

With only MAPS_DIR every N.map there counts (1, 2, ... without a gap);
naming maps checks just those (the negative test uses that)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelc.tables import (ACTION_DARKNESS, ACTION_GLYPH_SEQUENCE, ACTION_LIGHTS_ON,  # noqa: E402
                           ACTION_PAINT_OBJECTIVE, ACTION_PLACE_BONUS, ACTION_PLACE_TELEPORTER,
                           BONUS_KIND_COUNT, CREATURE_DRIFTER, CREATURE_GLYPH, CREATURE_HAZARD,
                           CREATURE_ORNAMENT, CREATURE_POINTER, CREATURE_SNAPPER, CREATURE_TRAPDOOR,
                           CREATURE_WANDERER, DIR_DX, DIR_DY, DIR_RANDOM, DIR_UP, DIR_LEFT,
                           HAZARD_FRAME_BASE, HAZARD_LOOKS, KIND_BONUS, KIND_CREATURE,
                           KIND_SPAWNER, KIND_SWITCH, KIND_TELEPORTER)
from levelc.model import crowded  # noqa: E402

ACTION_COUNT = 16
ACTION_PARS = 5
CREATURES = {CREATURE_POINTER: "pointer", CREATURE_SNAPPER: "snapper", CREATURE_TRAPDOOR: "trapdoor",
             CREATURE_HAZARD: "hazard", CREATURE_WANDERER: "wanderer", CREATURE_GLYPH: "glyph",
             CREATURE_DRIFTER: "drifter", CREATURE_ORNAMENT: "ornament"}
OBJECTIVES = {ACTION_PAINT_OBJECTIVE: "paint", ACTION_GLYPH_SEQUENCE: "glyph sequence"}
# Teleporters passed one after the other with no turn between them.
CHAIN_LENGTH = 3
# How far a walker leaving a teleporter may walk on to the next one.
CHAIN_REACH = 3


class Record:
    """The fields of a level record the checks read."""

    def __init__(self, field, actions):
        self.x, self.y, self.tipo = field[0], field[1], field[4]
        self.par1, self.par2, self.par3 = field[9], field[10], field[11]
        self.actions = actions


def read_records(path):
    """The entity records of a level file (Record, actions as [(code, pars)])."""
    with open(path, "rb") as fh:
        words = fh.read().decode("latin-1").split()
    pos = 1
    layers, width, height = int(words[pos + 1]), int(words[pos + 2]), int(words[pos + 3])
    pos += 4 + layers * width * height * 2
    count = int(words[pos])
    pos += 1
    records = []
    for _ in range(count):
        field = [int(w) for w in words[pos:pos + 16]]
        pos += 16
        action_count = field[15]
        actions = []
        for _ in range(action_count):
            code = int(words[pos])
            actions.append((code, [int(w) for w in words[pos + 3:pos + 3 + ACTION_PARS]]))
            pos += 3 + ACTION_PARS
        records.append(Record(field, actions))
    return records


def numbered_maps(folder):
    """maps 1..N without a gap, as the game reads them, and N."""
    paths = []
    n = 1
    while os.path.exists(os.path.join(folder, "%d.map" % n)):
        paths.append(os.path.join(folder, "%d.map" % n))
        n += 1
    return paths


def teleporter_chain(records):
    """The longest run of teleporters a walker passes without a turn: each
    one's exit leads straight on (within CHAIN_REACH cells) onto the next."""
    doors = {}
    for r in records:
        if r.tipo == KIND_TELEPORTER:
            doors[(r.x, r.y)] = (r.par1, r.par2, r.par3)
        for code, pars in r.actions:
            if code == ACTION_PLACE_TELEPORTER:
                doors[(pars[0], pars[1])] = (pars[2], pars[3], pars[4])

    def next_door(cell):
        x, y, exit_dir = doors[cell]
        if not DIR_UP <= exit_dir <= DIR_LEFT:
            return None
        for step in range(1, CHAIN_REACH + 1):
            ahead = (x + DIR_DX[exit_dir] * step, y + DIR_DY[exit_dir] * step)
            if ahead in doors:
                return ahead
        return None

    longest = 0
    for start in doors:
        seen, cell = [start], next_door(start)
        while cell is not None and cell not in seen:
            seen.append(cell)
            cell = next_door(cell)
        longest = max(longest, len(seen))
    return longest


def rules_used(records):
    """The rules of one map that only some levels use."""
    used = set()
    for r in records:
        if r.tipo == KIND_SPAWNER and r.par1 == DIR_RANDOM:
            used.add("a spawner releasing in random directions")
        if r.tipo == KIND_TELEPORTER and r.par3 == DIR_RANDOM:
            used.add("a teleporter with a random exit")
        if r.tipo == KIND_CREATURE and r.par1 == CREATURE_HAZARD:
            used.add("hazard look %d" % r.par2)
        for code, pars in r.actions:
            if code == ACTION_PLACE_TELEPORTER and pars[4] == DIR_RANDOM:
                used.add("a teleporter with a random exit")
            if code in (ACTION_LIGHTS_ON, ACTION_DARKNESS) and pars[0] != 0:
                used.add("a light switch that works again")
    if teleporter_chain(records) >= CHAIN_LENGTH:
        used.add("a chain of %d teleporters" % CHAIN_LENGTH)
    return used


RULES = (["a spawner releasing in random directions", "a teleporter with a random exit",
          "a chain of %d teleporters" % CHAIN_LENGTH, "a light switch that works again"]
         + ["hazard look %d" % look for look in sorted(HAZARD_LOOKS.values())])


def wrong_hazards(path, records):
    """Hazards that would show a glyph rune, the ornament or another picture."""
    return ["%s: the hazard at %d,%d shows frame %d, not a hazard picture"
            % (os.path.basename(path), r.x, r.y, r.par2 + HAZARD_FRAME_BASE)
            for r in records if r.tipo == KIND_CREATURE and r.par1 == CREATURE_HAZARD
            and r.par2 not in HAZARD_LOOKS.values()]


def crowded_spawners(path, records):
    """Spawners whose walkers overlap too much to be counted where they queue."""
    return ["%s: the spawner at %d,%d releases walkers %d ms apart, too close to count them"
            % (os.path.basename(path), r.x, r.y, r.par3)
            for r in records if r.tipo == KIND_SPAWNER and crowded(r.par3)]


def missing_elements(paths):
    actions, bonuses, creatures, rules = set(), set(), set(), set()
    for path in paths:
        records = read_records(path)
        rules |= rules_used(records)
        for r in records:
            if r.tipo == KIND_CREATURE:
                creatures.add(r.par1)
            elif r.tipo == KIND_BONUS:
                bonuses.add(r.par1)
            elif r.tipo == KIND_SWITCH:
                for code, pars in r.actions:
                    actions.add(code)
                    if code == ACTION_PLACE_BONUS:
                        bonuses.add(pars[2])
    missing = ["switch action %d" % a for a in range(1, ACTION_COUNT + 1) if a not in actions]
    missing += ["bonus kind %d" % k for k in range(1, BONUS_KIND_COUNT + 1) if k not in bonuses]
    missing += ["creature %s" % name for kind, name in sorted(CREATURES.items()) if kind not in creatures]
    missing += ["objective %s" % name for code, name in sorted(OBJECTIVES.items()) if code not in actions]
    missing += [rule for rule in RULES if rule not in rules]
    return missing


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    folder = argv[1]
    problems = []
    if len(argv) > 2:
        paths = argv[2:]
    else:
        paths = numbered_maps(folder)
        if not paths:
            print("no maps in %s" % folder)
            return 1
        # The world file's range: a profile past the last level is finished.
        with open(os.path.join(folder, "world.wld"), "rb") as fh:
            first = fh.read().decode("latin-1").split()[0]
        if int(first) != len(paths) + 1:
            problems.append("world.wld marks level %s finished, but the game ends after level %d"
                            % (first, len(paths)))
    problems += ["no map uses %s" % m for m in missing_elements(paths)]
    for path in paths:
        records = read_records(path)
        problems += wrong_hazards(path, records) + crowded_spawners(path, records)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("%d maps use every switch action, bonus kind, creature, objective, hazard picture and rule"
          % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
