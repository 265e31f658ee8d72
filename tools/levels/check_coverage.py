"""Checks that the compiled maps of the whole game, all worlds together, use
every switch action, every bonus kind, every creature kind and both
objectives, and that the world file marks a profile finished right after
the last level.

    python3 check_coverage.py MAPS_DIR [MAP ...]

With only MAPS_DIR every N.map there counts (1, 2, ... without a gap);
naming maps checks just those (the negative test uses that)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelc.tables import (ACTION_GLYPH_SEQUENCE, ACTION_PAINT_OBJECTIVE, ACTION_PLACE_BONUS,  # noqa: E402
                           BONUS_KIND_COUNT, CREATURE_DRIFTER, CREATURE_GLYPH, CREATURE_HAZARD,
                           CREATURE_ORNAMENT, CREATURE_POINTER, CREATURE_SNAPPER, CREATURE_TRAPDOOR,
                           CREATURE_WANDERER, KIND_BONUS, KIND_CREATURE, KIND_SWITCH)

ACTION_COUNT = 16
ACTION_PARS = 5
CREATURES = {CREATURE_POINTER: "pointer", CREATURE_SNAPPER: "snapper", CREATURE_TRAPDOOR: "trapdoor",
             CREATURE_HAZARD: "hazard", CREATURE_WANDERER: "wanderer", CREATURE_GLYPH: "glyph",
             CREATURE_DRIFTER: "drifter", CREATURE_ORNAMENT: "ornament"}
OBJECTIVES = {ACTION_PAINT_OBJECTIVE: "paint", ACTION_GLYPH_SEQUENCE: "glyph sequence"}


def read_records(path):
    """The entity records of a level file: (tipo, par1, [(code, pars)])."""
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
        tipo, par1, action_count = field[4], field[9], field[15]
        actions = []
        for _ in range(action_count):
            code = int(words[pos])
            actions.append((code, [int(w) for w in words[pos + 3:pos + 3 + ACTION_PARS]]))
            pos += 3 + ACTION_PARS
        records.append((tipo, par1, actions))
    return records


def numbered_maps(folder):
    """maps 1..N without a gap, as the game reads them, and N."""
    paths = []
    n = 1
    while os.path.exists(os.path.join(folder, "%d.map" % n)):
        paths.append(os.path.join(folder, "%d.map" % n))
        n += 1
    return paths


def missing_elements(paths):
    actions, bonuses, creatures = set(), set(), set()
    for path in paths:
        for tipo, par1, acts in read_records(path):
            if tipo == KIND_CREATURE:
                creatures.add(par1)
            elif tipo == KIND_BONUS:
                bonuses.add(par1)
            elif tipo == KIND_SWITCH:
                for code, pars in acts:
                    actions.add(code)
                    if code == ACTION_PLACE_BONUS:
                        bonuses.add(pars[2])
    missing = ["switch action %d" % a for a in range(1, ACTION_COUNT + 1) if a not in actions]
    missing += ["bonus kind %d" % k for k in range(1, BONUS_KIND_COUNT + 1) if k not in bonuses]
    missing += ["creature %s" % name for kind, name in sorted(CREATURES.items()) if kind not in creatures]
    missing += ["objective %s" % name for code, name in sorted(OBJECTIVES.items()) if code not in actions]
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
    for p in problems:
        print(p)
    if problems:
        return 1
    print("%d maps use every switch action, bonus kind, creature and objective" % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
