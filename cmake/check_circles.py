#!/usr/bin/env python3
"""Fails when units include each other in a circle.

A unit is foo.h with foo.cpp. Units in a circle (A includes B, B includes A,
perhaps through others) can only be read, tested and changed together: none
of them is below the others. The layer check keeps the layers apart; this
keeps the units within a layer in an order too. The build runs it before
compiling any layer.

A circle is refused unless all its units lie in one of KNOWN_CIRCLES below,
circles that are being taken apart; an entry no longer needed is reported so
that it can go.

usage: check_circles.py SRC_DIR
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = {".cpp", ".h"}

# Each a set of units, as the check names them (folder/name). Still allowed,
# only until they are taken apart; a circle reaching a unit outside its set
# is refused like any other.
KNOWN_CIRCLES = []


def include_graph(root):
    """unit -> {included unit: (file, line)}, for includes of our own files."""
    graph = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        unit = path.relative_to(root).with_suffix("").as_posix()
        edges = graph.setdefault(unit, {})
        text = path.read_text(errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or not (root / match.group(1)).is_file():
                continue
            target = pathlib.PurePosixPath(match.group(1)).with_suffix("").as_posix()
            if target != unit:
                edges.setdefault(target, (path.relative_to(root).as_posix(), number))
    return graph


def circles(graph):
    """The strongly connected sets of more than one unit (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, targets = work[-1]
            target = next(targets, None)
            if target is not None:
                if target not in index:
                    index[target] = low[target] = len(index)
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph.get(target, {})))))
                elif target in on_stack:
                    low[unit] = min(low[unit], index[target])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[unit])
            if low[unit] == index[unit]:
                members = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.add(member)
                    if member == unit:
                        break
                if len(members) > 1:
                    found.append(members)
    return found


def one_loop(graph, members):
    """The includes of one loop through the circle, from its first unit back to it."""
    first = min(members)
    came_from = {first: None}
    queue = [first]
    while queue:
        unit = queue.pop(0)
        for target in sorted(graph.get(unit, {})):
            if target not in members:
                continue
            if target == first:
                chain = [graph[unit][target]]
                while came_from[unit] is not None:
                    chain.append(graph[came_from[unit]][unit])
                    unit = came_from[unit]
                return list(reversed(chain))
            if target not in came_from:
                came_from[target] = unit
                queue.append(target)
    return []


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    graph = include_graph(root)
    refused = 0
    still_needed = set()
    for members in circles(graph):
        still_needed.update(i for i, k in enumerate(KNOWN_CIRCLES) if members & k)
        if any(members <= known for known in KNOWN_CIRCLES):
            continue
        refused += 1
        print("circle check: these units include each other in a circle: " +
              ", ".join(sorted(members)), file=sys.stderr)
        for where, number in one_loop(graph, members):
            line = (root / where).read_text(errors="replace").splitlines()[number - 1].strip()
            print(f"circle check:   {where}:{number}: {line}", file=sys.stderr)
    for i, known in enumerate(KNOWN_CIRCLES):
        if i not in still_needed:
            print("circle check: no longer a circle, take it off KNOWN_CIRCLES: " +
                  ", ".join(sorted(known)), file=sys.stderr)
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
