#!/usr/bin/env python3
"""Test of levelc: every tests/broken_*.level is rejected with its file and
line in the message, and a good level compiles into a level file that reads
back with the line count the format gives.

    test_levelc.py LEVELC TESTS_DIR GOOD_LEVEL WORK_DIR

A broken file's first line says what is expected:
    # expect: LINE TEXT
"""

import glob
import os
import subprocess
import sys


def run(levelc, *args):
    return subprocess.run([sys.executable, levelc] + list(args), capture_output=True, text=True)


def check_broken(levelc, path):
    with open(path, encoding="utf-8") as fh:
        first = fh.readline().strip()
    if not first.startswith("# expect:"):
        return "%s: first line must read '# expect: LINE TEXT'" % path
    line, _, text = first[len("# expect:"):].strip().partition(" ")
    proc = run(levelc, "--check", path)
    if proc.returncode == 0:
        return "%s: accepted, expected a rejection" % path
    where = "%s:%s:" % (path, line)
    if where not in proc.stderr or text not in proc.stderr:
        return "%s: expected '%s ... %s' in the message, got: %s" % (path, where, text, proc.stderr.strip())
    print("ok  %s -> %s" % (os.path.basename(path), proc.stderr.strip()))
    return None


# A hazard beside the road, in every look a source may give: only the three
# hazard pictures (frames 37-39) may stand for something deadly; looks 1-5
# would show a glyph rune or the ornament.
HAZARD_LEVEL = """level 1
[floor]
~~~~~~~
~,,,,,~
~,,,,,~
~~~~~~~

[objects]
.......
.A...X.
...a...
.......

[entities]
A spawner dir=right colour=blue every=3000
a base colour=blue
X hazard look=%s

[solution]
1s down 3,1
"""
HAZARD_LOOKS = [("1", False), ("3", False), ("5", False), ("9", False), ("0", False),
                ("6", True), ("spikes", True), ("fire", True), ("acid", True), ("8", True)]


def check_hazard_looks(levelc, work):
    failures = []
    os.makedirs(work, exist_ok=True)
    for look, accepted in HAZARD_LOOKS:
        path = os.path.join(work, "hazard_%s.level" % look)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(HAZARD_LEVEL % look)
        proc = run(levelc, "--check", path)
        refused_for_look = proc.returncode != 0 and "not a hazard picture" in proc.stderr
        if accepted and proc.returncode != 0:
            failures.append("hazard look=%s refused: %s" % (look, proc.stderr.strip()))
        elif not accepted and not refused_for_look:
            failures.append("hazard look=%s accepted or refused for another reason: %s"
                            % (look, proc.stderr.strip() or "accepted"))
        else:
            print("ok  hazard look=%s %s" % (look, "accepted" if accepted else "refused"))
    return failures


def read_map(path):
    """Reads a level file back the way the game does and returns its counts."""
    with open(path, "rb") as fh:
        data = fh.read()
    if b"\r\n" not in data or data.replace(b"\r\n", b"").count(b"\n"):
        raise ValueError("lines must end with CR LF")
    lines = data.decode("latin-1").split("\r\n")[:-1]
    L, W, H = int(lines[2]), int(lines[3]), int(lines[4])
    pos = 5 + 2 * L * W * H
    n = int(lines[pos])
    pos += 1
    for _ in range(n):
        k = int(lines[pos + 15])
        pos += 16 + 8 * k
    if pos != len(lines):
        raise ValueError("%d lines, the records account for %d" % (len(lines), pos))
    return L, W, H, n


def main():
    levelc, tests_dir, good, work = sys.argv[1:5]
    failures = []
    broken = sorted(glob.glob(os.path.join(tests_dir, "broken_*.level")))
    if not broken:
        failures.append("no broken_*.level files in %s" % tests_dir)
    for path in broken:
        msg = check_broken(levelc, path)
        if msg:
            failures.append(msg)
    failures += check_hazard_looks(levelc, os.path.join(work, "hazards"))
    maps, sols = os.path.join(work, "maps"), os.path.join(work, "solutions")
    proc = run(levelc, "--maps", maps, "--solutions", sols, good)
    if proc.returncode != 0:
        failures.append("good level %s rejected: %s" % (good, proc.stderr.strip()))
    else:
        number = int(os.path.basename(good).split(".")[0])
        try:
            L, W, H, n = read_map(os.path.join(maps, "%d.map" % number))
            print("ok  %s -> %d.map: %d layers, %d x %d, %d records" % (good, number, L, W, H, n))
            if not os.path.exists(os.path.join(sols, "%d.script" % number)):
                failures.append("no %d.script written" % number)
        except (OSError, ValueError) as err:
            failures.append("%d.map does not read back: %s" % (number, err))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
