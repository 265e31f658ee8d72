#!/usr/bin/env python3
"""Pinned states: what a scripted run ends in, kept to what the rules decide.

usage:
  pinned_state.py level EXPECTED ACTUAL
      the whole state after a level, less what is only drawn or laid out
  pinned_state.py world FIXTURE_DIR SEED LEVEL ACTUAL
      a few numbers per level, kept with the other levels of its world in
      FIXTURE_DIR/worldW_seedS.json

Compares ACTUAL with what is pinned and names each difference; with
PINNED_UPDATE=1 in the environment it writes ACTUAL's numbers in instead.
"""
import json
import os
import pathlib
import sys

LEVELS_PER_WORLD = 10
# Decided by the rules alone: the particle count follows the effects' own
# random stream and the menu's places follow its layout.
NOT_RULES = {"particles"}
MENU_LAYOUT = {"x", "x2", "y", "h"}
# What a world's pin keeps of the state at the end of each level's run.
WORLD_FIELDS = ("currentLevel", "lives", "score", "walkersArrived", "walkersLost",
                "lastLevelTime", "gameCompleted", "clock")


def rules_of(state):
    kept = {key: value for key, value in state.items() if key not in NOT_RULES}
    if isinstance(kept.get("menu"), list):
        kept["menu"] = [{key: value for key, value in row.items() if key not in MENU_LAYOUT}
                        for row in kept["menu"]]
    return kept


def differences(path, want, got):
    if isinstance(want, dict) and isinstance(got, dict):
        for key in sorted(set(want) | set(got)):
            if key not in got:
                yield f"{path}{key}: missing"
            elif key not in want:
                yield f"{path}{key}: new field, {got[key]!r}"
            else:
                yield from differences(f"{path}{key}.", want[key], got[key])
    elif isinstance(want, list) and isinstance(got, list) and len(want) == len(got):
        for i, (w, g) in enumerate(zip(want, got)):
            yield from differences(f"{path}{i}.", w, g)
    elif want != got:
        yield f"{path.rstrip('.')}: expected {want!r}, got {got!r}"


def write_json(path, value):
    path.write_text(json.dumps(value, indent=1) + "\n")


def updating():
    return os.environ.get("PINNED_UPDATE", "0") == "1"


def check(pinned, actual, what):
    found = list(differences("", pinned, actual))
    for line in found:
        print(f"{what}: {line}")
    return 1 if found else 0


def pin_level(expected_path, actual_path):
    expected_path = pathlib.Path(expected_path)
    actual = rules_of(json.load(open(actual_path)))
    if updating():
        write_json(expected_path, actual)
        print(f"updated {expected_path}")
        return 0
    return check(json.load(open(expected_path)), actual, expected_path.name)


def pin_world(fixture_dir, seed, level, actual_path):
    world = (int(level) - 1) // LEVELS_PER_WORLD
    fixture = pathlib.Path(fixture_dir) / f"world{world}_seed{seed}.json"
    state = json.load(open(actual_path))
    actual = {field: state.get(field) for field in WORLD_FIELDS}
    pinned = json.load(open(fixture)) if fixture.exists() else {}
    if updating():
        pinned[str(level)] = actual
        write_json(fixture, dict(sorted(pinned.items(), key=lambda item: int(item[0]))))
        print(f"updated level {level} in {fixture}")
        return 0
    if str(level) not in pinned:
        print(f"{fixture.name}: nothing pinned for level {level}")
        return 1
    return check(pinned[str(level)], actual, f"{fixture.name} level {level}")


def main(argv):
    if len(argv) == 4 and argv[1] == "level":
        return pin_level(argv[2], argv[3])
    if len(argv) == 6 and argv[1] == "world":
        return pin_world(*argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
