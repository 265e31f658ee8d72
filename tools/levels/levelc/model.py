"""The designer's safety net: structure checks and a grid model of the walker
rules that plays the solution frame by frame, refuses a level it does not
win, and estimates when it is won.  The real game plays the solution scripts;
this model only has to be close enough to catch a broken level early."""

import math
import sys

from .parsing import LevelError
from .tables import (ACTION_BRIDGE, ACTION_DARKNESS, ACTION_GLYPH_SEQUENCE, ACTION_HINT,
                     ACTION_LIGHTS_ON, ACTION_MOVE_BASE, ACTION_PAINT_OBJECTIVE,
                     ACTION_PLACE_ACCELERATOR, ACTION_PLACE_BONUS, ACTION_PLACE_COLOUR_CHANGER,
                     ACTION_PLACE_POINTER, ACTION_PLACE_SNAPPER, ACTION_PLACE_TELEPORTER,
                     ACTION_PLACE_TRAPDOOR, ACTION_REMOVE_FLOOR, BONUS_ADD_REVERSED, BONUS_BRIDGE,
                     BONUS_CLEAR_COMMANDS, BONUS_CLONE, BONUS_EASIER_GOALS, BONUS_HARDER_GOALS,
                     BONUS_NEW_QUEUE, BONUS_OPEN_BASES, BONUS_REVERSE_ALL, BONUS_SLOW_DOWN,
                     BONUS_SPEED_UP, BRIDGE, COLOUR_COUNT, COLOUR_WHITE, COMMAND_BRIDGE,
                     COMMAND_DOWN, COMMAND_LEFT, COMMAND_RIGHT, COMMAND_UP, CREATURE_HAZARD,
                     CREATURE_POINTER, CREATURE_SNAPPER, CREATURE_TRAPDOOR, CREATURE_WANDERER,
                     DIR_DX, DIR_DY, DIR_LEFT, DIR_NAMES, DIR_NONE, DIR_RANDOM, DIR_UP, HOLE,
                     KIND_ACCELERATOR, KIND_BASE, KIND_BONUS, KIND_COLOUR_CHANGER, KIND_CREATURE,
                     KIND_SPAWNER, KIND_SWITCH, KIND_TELEPORTER, STATUS_ACTIVE, STATUS_FINISHED,
                     STEP_MS, SWITCH_ICON_UNUSED, SWITCH_ICON_USED, TIMED_MS, TRAP)

FPS_SETTING = 30.0        # frameFactor divisor
REFILL_MS = 3000          # one random arrow is dealt this often
START_COMMANDS = [COMMAND_UP, COMMAND_RIGHT, COMMAND_DOWN, COMMAND_LEFT]
SIM_LIMIT_MS = 300000
SCREEN_COLS, SCREEN_ROWS = 10, 7
SPENT = 0                 # an action code once it has run for good
# Game modes: in the gentle one (0) every spawner waits this much longer than
# its interval, stops once its colour's goal is complete, and a walker lost
# after its goal is complete costs only that goal.
GAME_MODE_GENTLE = 0
GAME_MODE_NORMAL = 1
GENTLE_EXTRA_WAIT_MS = 1200
# The entity kind a switch action places (teleporters are kept apart).
PLACED_KINDS = {ACTION_PLACE_ACCELERATOR: KIND_ACCELERATOR,
                ACTION_PLACE_COLOUR_CHANGER: KIND_COLOUR_CHANGER,
                ACTION_PLACE_POINTER: KIND_CREATURE, ACTION_PLACE_TELEPORTER: KIND_TELEPORTER}


def level_targets(level):
    """The goal rules: the credit a goal must exceed, and its start."""
    m = 4 if level < 5 else (3 if level < 10 else 2)
    target = max(5, min(90, level * m - (level - 1)))
    return target, max(2, int(target * 0.25))


# Crowds: a walker is this wide on screen, and two of one stream may overlap
# by at most a third of it, or a queue of them cannot be counted.
WALKER_WIDTH_PX = 32
MAX_OVERLAP = 1.0 / 3


# Normal walking speed: 16/30 px a 16 ms frame.
WALK_PX_PER_MS = (STEP_MS / FPS_SETTING) / STEP_MS


def crowded(interval_ms):
    """Walkers released interval_ms apart overlap by more than MAX_OVERLAP."""
    return interval_ms * WALK_PX_PER_MS < WALKER_WIDTH_PX * (1 - MAX_OVERLAP)


def crowd_warnings(lv):
    """Spawners that release walkers so closely that, walking at normal speed
    where they queue, two of them overlap by more than a third of their width."""
    px_per_ms = WALK_PX_PER_MS
    least_gap = WALKER_WIDTH_PX * (1 - MAX_OVERLAP)
    warnings = []
    for e in lv.entities.values():
        if e.kind != "spawner":
            continue
        for r in lv.records:
            if r["tipo"] == KIND_SPAWNER and (r["x"], r["y"]) in e.cells:
                gap = r["par3"] * px_per_ms
                if crowded(r["par3"]):
                    warnings.append((e.line, "walkers of spawner '%s' leave %d ms apart: %.0f px at normal "
                                     "speed, so two overlap by more than a third of their %d px (release "
                                     "them at least %d ms apart)" % (e.letter, r["par3"], gap, WALKER_WIDTH_PX,
                                                                      math.ceil(least_gap / px_per_ms))))
                break
    return warnings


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
        if code != COMMAND_BRIDGE and lv.layers[0][x][y] == HOLE and not any(
                s[1] == COMMAND_BRIDGE and (s[2], s[3]) == (x, y) and s[0] <= t for s in lv.solution) and not any(
                a[0] == ACTION_BRIDGE and (a[1][0], a[1][1]) == (x, y) for r in lv.records for a in r["actions"]):
            raise LevelError(lv.path, line, "arrow on %d,%d, a cell without floor: only a bridge goes on a hole"
                             % (x, y))
    if not lv.solution:
        raise LevelError(lv.path, 1, "no [solution]: every level ships with the commands that win it")



class Walker:
    def __init__(self, x, y, d, colour, serial):
        self.x, self.y, self.colour = x, y, colour
        self.d = d
        self.move = 0.0
        self.speed = 1
        self.alive = True
        self.serial = serial


class Result:
    won_ms = None
    failed_ms = None
    hint_shown = False


def simulate(lv, verbose=False, mode=GAME_MODE_NORMAL):
    """Plays the level with the solution's commands in a model of the walker
    rules, frame by frame at 16 ms, in game mode `mode`, and returns a
    Result.  Raises LevelError for a solution step the player could not do."""
    gentle = mode == GAME_MODE_GENTLE
    extra_wait = GENTLE_EXTRA_WAIT_MS if gentle else 0
    W, H = lv.width, lv.height
    floor = [col[:] for col in lv.layers[0]]
    target, start = level_targets(lv.number)
    goals = [None] * 5
    for r in lv.records:
        if r["tipo"] == KIND_BASE:
            goals[r["par1"]] = start
    completed = [False] * 5
    # The game's clock is far past 0 when a level starts, so a spawner's
    # timer of 0 lets the first walker out on the first frame.
    spawners = [dict(r, timer=-10 ** 9) for r in lv.records if r["tipo"] == KIND_SPAWNER]
    teleporters = [r for r in lv.records if r["tipo"] == KIND_TELEPORTER]
    switches = [dict(r, actions=[list(a) for a in r["actions"]], icona=SWITCH_ICON_UNUSED, status=STATUS_ACTIVE)
                for r in lv.records if r["tipo"] == KIND_SWITCH]
    items = [dict(r, status=STATUS_ACTIVE) for r in lv.records if r["tipo"] in (KIND_ACCELERATOR, KIND_COLOUR_CHANGER, KIND_CREATURE, KIND_BONUS)]
    bases = [dict(r) for r in lv.records if r["tipo"] == KIND_BASE]   # a switch may move one
    placed = []           # [x, y, code, expires]
    walkers = []
    pending = sorted(lv.solution, key=lambda s: s[0])
    bridges_got = 0
    used = 0
    used_codes = {c: 0 for c in range(COMMAND_UP, COMMAND_BRIDGE + 1)}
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
            if completed[c] and not gentle:
                for i in range(COLOUR_COUNT):
                    if goals[i] is not None:
                        goals[i] -= 1
        else:
            for i in range(COLOUR_COUNT):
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
        active = [i for i in range(COLOUR_COUNT) if goals[i] is not None]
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
            if code == COMMAND_BRIDGE:
                if used_codes[COMMAND_BRIDGE] > bridges_got:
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
            if gentle and goals[s["par2"]] is not None and completed[s["par2"]]:
                continue
            if now > s["timer"] + s["par3"] + extra_wait:
                d = s["par1"]
                if d in (DIR_NONE, DIR_RANDOM):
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
                        if tp["par3"] == DIR_RANDOM:
                            unverified.add("teleporter at %d,%d exits in a random direction" % cell)
                        elif DIR_UP <= tp["par3"] <= DIR_LEFT:
                            w.d = tp["par3"]
                        w.x, w.y = tp["par1"], tp["par2"]
                for p in placed:
                    if (p[0], p[1]) == (w.x, w.y):
                        w.d = p[2]
                        first_use.setdefault(p[4], now)
                for s in switches:
                    if (s["x"], s["y"]) == (w.x, w.y):
                        run_switch(lv, s, floor, items, placed, bases, unverified, teleporters)
                        if any(a[0] == ACTION_HINT for a in s["actions"]) or s.get("hinted"):
                            result.hint_shown = True
                for it in items:
                    if (it["x"], it["y"]) != (w.x, w.y) or it["status"] == -1:
                        continue
                    if it["tipo"] == KIND_ACCELERATOR:
                        w.speed = min(16, w.speed * 2)
                    elif it["tipo"] == KIND_COLOUR_CHANGER:
                        w.colour = it["par1"]
                    elif it["tipo"] == KIND_CREATURE:
                        kind = it["par1"]
                        if kind == CREATURE_POINTER:
                            if it["valore"] == 1:
                                unverified.add("pointer at %d,%d rotates at random" % cell)
                            w.d = it["par2"]
                        elif kind in (CREATURE_HAZARD, CREATURE_WANDERER):
                            lose(w)
                        elif kind in (CREATURE_SNAPPER, CREATURE_TRAPDOOR):
                            # Their bite depends on timing: a solution never
                            # counts on one being harmless.
                            lose(w)
                    elif it["tipo"] == KIND_BONUS:
                        it["status"] = STATUS_FINISHED
                        if it["par1"] == BONUS_BRIDGE:
                            bridges_got += 1
                        elif it["par1"] == BONUS_OPEN_BASES:
                            for b in bases:      # every base now takes every colour
                                b["par1"] = 0
                        elif it["par1"] in (BONUS_EASIER_GOALS, BONUS_HARDER_GOALS):
                            for i in range(COLOUR_COUNT):   # goals lose or gain a tenth
                                if goals[i] is not None:
                                    goals[i] = int(goals[i] * (0.9 if it["par1"] == BONUS_EASIER_GOALS else 1.1))
                        elif it["par1"] in (BONUS_SLOW_DOWN, BONUS_NEW_QUEUE, BONUS_CLEAR_COMMANDS,
                                             BONUS_REVERSE_ALL, BONUS_SPEED_UP, BONUS_CLONE, BONUS_ADD_REVERSED):
                            unverified.add("bonus kind %d at %d,%d (its effect is not modelled)"
                                           % (it["par1"], it["x"], it["y"]))
                if not w.alive:
                    continue
                for b in bases:
                    if (b["x"], b["y"]) == (w.x, w.y) and b["par1"] in (COLOUR_WHITE, w.colour):
                        w.alive = False
                        if b["par1"] == COLOUR_WHITE:
                            for i in range(COLOUR_COUNT):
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
        walkers = [w for w in walkers if w.alive]
        for i in range(COLOUR_COUNT):
            if goals[i] is not None and goals[i] > target and not completed[i]:
                completed[i] = True
        if any(goals[i] is not None and goals[i] < 0 for i in range(COLOUR_COUNT)):
            result.failed_ms = now
            break
    result.unverified = sorted(unverified)
    result.goals = goals
    result.first_use = first_use
    result.target, result.start = target, start
    return result


def run_switch(lv, s, floor, items, placed, bases, unverified, teleporters=None):
    if s["icona"] == SWITCH_ICON_UNUSED:
        s["icona"] = SWITCH_ICON_USED
    for a in s["actions"]:
        code, p = a[0], a[1]
        if code == SPENT:
            continue
        if code == ACTION_BRIDGE:
            if floor[p[0]][p[1]] != BRIDGE:
                floor[p[0]][p[1]] = BRIDGE
        elif code == ACTION_REMOVE_FLOOR:
            floor[p[0]][p[1]] = HOLE
        elif code in PLACED_KINDS:
            if code == ACTION_PLACE_TELEPORTER:
                if teleporters is not None:
                    teleporters.append({"x": p[0], "y": p[1], "tipo": KIND_TELEPORTER, "par1": p[2],
                                        "par2": p[3], "par3": p[4]})
            else:
                items.append({"x": p[0], "y": p[1], "tipo": PLACED_KINDS[code],
                              "par1": p[2] if code == ACTION_PLACE_COLOUR_CHANGER else 0,
                              "par2": 0, "par3": 0, "valore": 1 if code == ACTION_PLACE_POINTER else 0,
                              "status": STATUS_ACTIVE})
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = SPENT
        elif code == ACTION_HINT:
            a[0] = SPENT
            s["status"] = STATUS_FINISHED
            s["hinted"] = True
        elif code == ACTION_MOVE_BASE:
            # Bases are numbered from 1 in level order; the one named moves.
            if 1 <= p[2] <= len(bases):
                bases[p[2] - 1]["x"], bases[p[2] - 1]["y"] = p[0], p[1]
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = SPENT
            s["status"] = STATUS_FINISHED
        elif code in (ACTION_PAINT_OBJECTIVE, ACTION_GLYPH_SEQUENCE, ACTION_PLACE_BONUS):
            unverified.add("switch action %d at %d,%d is not modelled" % (code, s["x"], s["y"]))
            a[0] = SPENT
            s["status"] = STATUS_FINISHED
        elif code in (ACTION_PLACE_SNAPPER, ACTION_PLACE_TRAPDOOR):
            # A snapper or trapdoor made by the switch; the trapdoor's cell
            # becomes trap floor, and arrows there are gone.
            snapper = code == ACTION_PLACE_SNAPPER
            items.append({"x": p[0], "y": p[1], "tipo": KIND_CREATURE,
                          "par1": CREATURE_SNAPPER if snapper else CREATURE_TRAPDOOR,
                          "par2": 0, "par3": 0, "valore": 0, "status": STATUS_ACTIVE})
            if not snapper:
                floor[p[0]][p[1]] = TRAP
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = SPENT
        elif code in (ACTION_LIGHTS_ON, ACTION_DARKNESS):
            # Light or dark (drawn only); without keep= the switch is spent.
            if p[0] == 0:
                a[0] = SPENT
                s["status"] = STATUS_FINISHED
