#!/usr/bin/env python3
"""Test that levelc's code tables agree with the game's: every code the
compiler names (levelc/tables.py, KIND_SPAWNER for kindSpawner) must have the
header's value, every code of the groups a level file carries must be known
to the compiler, and the source words must map onto those codes only.

    test_level_codes.py LEVELC_PACKAGE_PARENT LEVEL_CODES_H
"""

import os
import re
import sys

# Header prefixes of the groups the compiler mirrors.  For the ones marked
# complete, every header constant must be in the compiler's tables too.
GROUPS = {"kind": True, "creature": True, "action": True, "bonus": True, "dir": True,
          "command": True, "colour": True, "tile": False, "status": False, "switchIcon": False}
# Codes that exist only while the game runs, never in a level file.
RUNTIME_ONLY = {"kindWalker", "kindPlacedCommand", "commandPermanent", "commandTimed"}


def snake(name):
    return re.sub(r"(?<=[a-z0-9])([A-Z])", r"_\1", name).upper()


def read_header(path):
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    found = dict((m.group(1), int(m.group(2)))
                 for m in re.finditer(r"constexpr\s+int\s+(\w+)\s*=\s*(-?\d+)\s*;", text))
    return {name: value for name, value in found.items()
            if any(re.match(prefix + r"[A-Z]", name) for prefix in GROUPS)}


def compiler_codes(tables):
    prefixes = tuple(snake(p) + "_" for p in GROUPS)
    return {name: value for name, value in vars(tables).items()
            if name.startswith(prefixes) and re.fullmatch(r"[A-Z0-9_]+", name) and isinstance(value, int)}


def group_values(codes, prefix):
    return {v for k, v in codes.items() if k.startswith(snake(prefix) + "_")
            and not k.endswith("_COUNT")}


def check(header, tables):
    failures = []
    codes = compiler_codes(tables)
    by_snake = {snake(name): (name, value) for name, value in header.items()}
    if not header or not codes:
        return ["nothing to compare: %d header codes, %d compiler codes" % (len(header), len(codes))]
    for name, value in sorted(codes.items()):
        if name not in by_snake:
            failures.append("tables.%s has no counterpart in the header" % name)
        elif by_snake[name][1] != value:
            failures.append("tables.%s = %d, the header's %s = %d"
                            % (name, value, by_snake[name][0], by_snake[name][1]))
    for name, value in sorted(header.items()):
        group = re.match(r"[a-z]+(?:Icon)?", name).group(0)
        if GROUPS.get(group) and name not in RUNTIME_ONLY and snake(name) not in codes:
            failures.append("the header's %s = %d is missing from the compiler's tables" % (name, value))
    # The source language's words may only produce codes the game knows.
    words = [("DIRECTIONS", tables.DIRECTIONS.values(), "dir"),
             ("COLOURS", tables.COLOURS.values(), "colour"),
             ("COMMANDS", tables.COMMANDS.values(), "command"),
             ("CREATURES", tables.CREATURES.values(), "creature"),
             # Code 8 does nothing; the game keeps it without a name.
             ("ACTIONS", [c for c, _ in tables.ACTIONS.values() if c != 8], "action")]
    for table, values, prefix in words:
        known = group_values(codes, prefix)
        for v in sorted(set(values) - known):
            failures.append("%s writes code %d, which the header has no name for" % (table, v))
    # Every game code of these groups has a word a level source can use.
    for table, values, prefix in words[1:]:
        for v in sorted(group_values(codes, prefix) - set(values)):
            failures.append("%s has no word for code %d" % (table, v))
    return failures


def main():
    package_parent, header_path = sys.argv[1:3]
    sys.path.insert(0, os.path.abspath(package_parent))
    from levelc import tables
    header = read_header(header_path)
    failures = check(header, tables)
    for f in failures:
        print("FAIL %s" % f)
    if not failures:
        print("ok  %d codes of %s agree with levelc/tables.py" % (len(compiler_codes(tables)), header_path))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
