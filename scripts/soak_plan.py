#!/usr/bin/env python3
"""Writes the script of a soak run: lap after lap through the levels by their
solutions, each lap under a new profile, with a pause in every level and the
bonus games where they fall.

A script runs by frame number, but where a level starts in a chained game
depends on everything before it (results, reports, bonus games). Headless
with a fixed frame step and seed the game is deterministic, so the planner
finds out by playing: it replays the lap so far, samples the state every
frame after a level's win, and takes the first frame of the next level as
that level's start. Laps after the second repeat the second one.

  soak_plan.py GAME RUN_FOLDER SOLUTIONS WORK LAPS_SECONDS OUT_SCRIPT OUT_PLAN
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import time

GAME, RUN, SOLUTIONS, WORK, SECONDS, OUT_SCRIPT, OUT_PLAN = sys.argv[1:8]
LEVELS = [int(x) for x in os.environ.get("SOAK_LEVELS", "1 2 3 4 5 6 7 8 9 10").split()]
SEED = "1"
LANGUAGE = "english"
GAME_ARGS = ["--headless", "--step-ms", "16", "--seed", SEED]

PAUSE_AT = 40       # frames after a level's start: Escape pauses it
PAUSE_SHIFT = 30    # the solution's later lines come this much later
TRAIN_EVERY = 20    # after the win: a click every so many frames
TRAIN_ROWS = (236, 285, 311)  # the OK buttons of results, reports and bonus boxes
TRAIN_LENGTH = 6000
TARGET_FPS = 1000


def solution(level):
    """The solution's lines before its clicks through the result, and the
    frame those clicks start at."""
    lines = []
    for raw in open(os.path.join(SOLUTIONS, "%d.script" % level)):
        raw = raw.strip()
        if not raw or raw.startswith("#"):
            continue
        frame, text = raw.split(" ", 1)
        lines.append((int(frame), text))
    last_place = max(f for f, t in lines if t.startswith("place"))
    play = [(f, t) for f, t in lines if f <= last_place or not t.startswith(("mouse", "click"))]
    play = [(f, t) for f, t in play if t != "quit"]
    after = min([f for f, t in lines if f > last_place and t.startswith(("mouse", "click"))] or
                [last_place + 120])
    return play, after


def level_block(level):
    """A level's lines relative to its start: the solution with a pause and
    continue early on, then clicks through whatever follows the win."""
    play, after = solution(level)
    block = [(f if f < PAUSE_AT else f + PAUSE_SHIFT, t) for f, t in play]
    block += [(PAUSE_AT, "hold escape"), (PAUSE_AT + 4, "release escape"),
              (PAUSE_AT + 12, "mouse 320 266"), (PAUSE_AT + 13, "click left 6")]
    start = after + PAUSE_SHIFT
    train = []
    for i, f in enumerate(range(start, start + TRAIN_LENGTH, TRAIN_EVERY)):
        y = TRAIN_ROWS[i % len(TRAIN_ROWS)]
        train += [(f, "mouse 320 %d" % y), (f, "click left 5")]
    return block, train, start


def menu_key(key):
    return lambda row: row["key"].upper() == key.upper()


def new_profile_steps(name, first):
    """From the language screen (first start) or the title (LOAD): a new
    profile, then START. Each step: the frame (from the lap's start) and
    either the menu row clicked then or the script line played then."""
    # The language screen's rows are named by their language.
    language = lambda row: row["label"] == LANGUAGE
    steps = [(6, language if first else menu_key("LOAD")),
             (14, menu_key("CREATE")), (22, "type " + name), (24, "key enter"),
             (28, menu_key("PLAY_" + name)), (38, menu_key("START"))]
    return steps


def new_profile_block(lines, lap_start, name, first, tag):
    """The lines of new_profile_steps from lap_start. A row is clicked where
    the menu showing at its frame has it, as the state tells: the number of
    languages and of profiles moves the rows."""
    block = []
    for frame, step in new_profile_steps(name, first):
        if isinstance(step, str):
            block.append((frame, step))
            continue
        at = lap_start + frame
        states, _ = run(lines + shifted(block, lap_start), at + 1, at, at + 1,
                        "%s-menu-%d" % (tag, frame), 1)
        menu = states[-1][1].get("menu", []) if states else []
        rows = [row for row in menu if step(row)]
        if not rows:
            sys.exit("soak plan: no such row at frame %d (%s); the menu: %s" %
                     (at, tag, [row["key"] for row in menu]))
        row = rows[0]
        x = (row["x"] + row["x2"]) // 2
        y = row["y"] + row["h"] // 2
        block += [(frame, "mouse %d %d" % (x, y)), (frame, "click left 5")]
    return block


def lap_end_block():
    """Escape, EXIT, YES: back to the title in the middle of a level. The
    clicks first are the ones every solution starts with: without a click
    in the level first, the Escape goes unheard."""
    return [(1, "mouse 320 200"), (10, "click left"), (25, "click left"),
            (PAUSE_AT, "hold escape"), (PAUSE_AT + 4, "release escape"),
            (PAUSE_AT + 12, "mouse 320 362"), (PAUSE_AT + 13, "click left 6"),
            (PAUSE_AT + 24, "mouse 320 266"), (PAUSE_AT + 25, "click left 6")]


LAP_END_LENGTH = PAUSE_AT + 80


def shifted(lines, by):
    return [(f + by, t) for f, t in lines]


COARSE = 25


def run(lines, quit_at, dense_from, dense_to, tag, every):
    """Plays the lines on a fresh copy of the run folder; the states of
    every `every`th frame of dense_from..dense_to, oldest first, and the
    frames played per second."""
    folder = os.path.join(WORK, "plan-" + tag)
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(RUN, os.path.join(folder, "run"))
    shutil.rmtree(os.path.join(folder, "run", "user"), ignore_errors=True)
    os.makedirs(os.path.join(folder, "run", "user"))
    os.makedirs(os.path.join(folder, "states"))
    script = [(f, t) for f, t in lines if f < quit_at]
    script += [(f, "state states/%d.json" % f)
               for f in range(dense_from, min(dense_to, quit_at), every)]
    script.append((quit_at, "quit"))
    write_script(os.path.join(folder, "plan.script"), script)
    started = time.time()
    result = subprocess.run([GAME] + GAME_ARGS + ["--no-draw", "--data", "run", "--script",
                                                  "plan.script"],
                            cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode != 0:
        sys.exit("soak plan: the game failed (%s): %s" % (tag, result.stdout[-500:]))
    states = []
    for path in glob.glob(os.path.join(folder, "states", "*.json")):
        states.append((int(os.path.basename(path)[:-5]), json.load(open(path))))
    if not os.environ.get("SOAK_KEEP"):
        shutil.rmtree(folder)
    return sorted(states), quit_at / max(time.time() - started, 0.001)


def write_script(path, lines):
    with open(path, "w") as out:
        for f, t in sorted(lines, key=lambda l: l[0]):
            out.write("%d %s\n" % (f, t))


def playing(state, level):
    return (state["currentLevel"] == level and state["levelComplete"] == 0 and
            state["screen"] == "play")


def find_start(lines, level, search_from, search_length, tag):
    """Where `level` starts, after search_from: its solution's frame 0. Started
    with --level, a level is loaded after the first flip and plays from the
    second; chained, it is loaded right before its first play frame too."""
    # Every 25th frame first, then every frame before the first hit.
    states, speed = run(lines, search_from + search_length, search_from,
                        search_from + search_length, tag, COARSE)
    hits = [frame for frame, state in states if playing(state, level)]
    if hits:
        states, _ = run(lines, hits[0] + 1, max(search_from, hits[0] - COARSE), hits[0] + 1,
                        tag, 1)
    for frame, state in states:
        if playing(state, level):
            return frame - 2, speed
    last = states[-1][1] if states else {}
    sys.exit("soak plan: level %d never started (%s); last state: screen %s level %s lives %s" %
             (level, tag, last.get("screen"), last.get("currentLevel"), last.get("lives")))


def plan_lap(lines, lap_start, first, name, tag):
    """Adds one lap to lines from lap_start; returns the lines, the level
    starts (absolute) and the lap's end."""
    lines = lines + shifted(new_profile_block(lines, lap_start, name, first, tag), lap_start)
    start, speed = find_start(lines, LEVELS[0], lap_start + 30, 400, tag + "-start")
    starts = {}
    for i, level in enumerate(LEVELS):
        starts[level] = start
        block, train, train_start = level_block(level)
        lines = lines + shifted(block, start)
        if i + 1 < len(LEVELS):
            after = lines + shifted(train, start)
            nxt, speed = find_start(after, LEVELS[i + 1], start + train_start,
                                    TRAIN_LENGTH, "%s-%d" % (tag, level))
            lines = lines + [(f, t) for f, t in shifted(train, start) if f <= nxt]
            start = nxt
    # The level after the last one: started, paused and left for the title.
    after = lines + shifted(train, start)
    end_level = LEVELS[-1] + 1
    nxt, speed = find_start(after, end_level, start + train_start, TRAIN_LENGTH, tag + "-end")
    lines = lines + [(f, t) for f, t in shifted(train, start) if f <= nxt]
    starts[end_level] = nxt
    lines = lines + shifted(lap_end_block(), nxt)
    return lines, starts, nxt + LAP_END_LENGTH, speed


def main():
    os.makedirs(WORK, exist_ok=True)
    first, starts1, end1, speed = plan_lap([], 0, True, "soak1", "lap1")
    # The second lap differs from the first only in how it begins (from the
    # title, with a profile listed); once its first level starts it plays as
    # the first did. The soak checks every lap's levels as they come.
    begin = shifted(new_profile_block(first, end1, "soak2", False, "lap2"), end1)
    start2, _ = find_start(first + begin, LEVELS[0], end1 + 30, 400, "lap2-start")
    body = [(f - starts1[LEVELS[0]], t) for f, t in first if f >= starts1[LEVELS[0]]]
    lap_lines = shifted(begin, -end1) + shifted(body, start2 - end1)
    lap_length = start2 - starts1[LEVELS[0]]
    relative = {level: s - starts1[LEVELS[0]] + start2 - end1 for level, s in starts1.items()}
    # The soak holds the game to about TARGET_FPS (it stops and continues
    # the process), so the script stays a few hundred thousand lines: enough
    # laps for twice the time asked at that pace.
    laps = max(3, int(float(SECONDS) * TARGET_FPS * 2 / lap_length) + 2)
    script = [(f, t) for f, t in first if f < end1]
    checks = []
    for lap in range(1, laps + 1):
        base = 0 if lap == 1 else end1 + (lap - 2) * lap_length
        marks = starts1 if lap == 1 else {l: base + s for l, s in relative.items()}
        if lap > 1:
            for f, t in lap_lines:
                if t.startswith("type "):
                    t = "type soak%d" % lap
                script.append((base + f, t))
        script.append((marks[LEVELS[0]] + 1, "state lap-%d.json" % lap))
        # Halfway through each level: the level planned, every life kept.
        for level in LEVELS:
            frame = marks[level] + PAUSE_AT + PAUSE_SHIFT + 60
            script.append((frame, "state check-%d-%d.json" % (lap, level)))
            checks.append({"file": "check-%d-%d.json" % (lap, level), "level": level})
    total = end1 + (laps - 1) * lap_length
    script.append((total, "quit"))
    write_script(OUT_SCRIPT, script)
    with open(OUT_PLAN, "w") as out:
        json.dump({"laps": laps, "lapFrames": lap_length, "framesPerSecond": speed,
                   "checks": checks}, out)
    print("soak plan: %d laps of %d frames, levels %s, about %.0f frames/s" %
          (laps, lap_length, " ".join(map(str, LEVELS)), speed))


main()
