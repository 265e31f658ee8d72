"""The designer's safety net: structure checks and a grid model of the walker
rules that plays the solution frame by frame, refuses a level it does not
win, and estimates when it is won.  The real game plays the solution scripts;
this model only has to be close enough to catch a broken level early."""

import sys

from .parsing import LevelError
from .tables import BRIDGE, DIR_DX, DIR_DY, DIR_NAMES, HOLE, STEP_MS, TIMED_MS, TRAP

FPS_SETTING = 30.0        # frameFactor divisor
REFILL_MS = 3000          # one random arrow is dealt this often
START_COMMANDS = [1, 2, 3, 4]
SIM_LIMIT_MS = 300000
SCREEN_COLS, SCREEN_ROWS = 10, 7


def level_targets(level):
    """The goal rules: the credit a goal must exceed, and its start."""
    m = 4 if level < 5 else (3 if level < 10 else 2)
    target = max(5, min(90, level * m - (level - 1)))
    return target, max(2, int(target * 0.25))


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
        if code != 5 and lv.layers[0][x][y] == HOLE and not any(
                s[1] == 5 and (s[2], s[3]) == (x, y) and s[0] <= t for s in lv.solution) and not any(
                a[0] == 1 and (a[1][0], a[1][1]) == (x, y) for r in lv.records for a in r["actions"]):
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
        self.path = [(x, y)]


class Result:
    won_ms = None
    failed_ms = None
    hint_shown = False


def simulate(lv, verbose=False):
    """Plays the level with the solution's commands in a model of the walker
    rules, frame by frame at 16 ms, and returns a Result.  Raises LevelError
    for a solution step the player could not do."""
    W, H = lv.width, lv.height
    floor = [col[:] for col in lv.layers[0]]
    target, start = level_targets(lv.number)
    goals = [None] * 5
    for r in lv.records:
        if r["tipo"] == 2:
            goals[r["par1"]] = start
    completed = [False] * 5
    # The game's clock is far past 0 when a level starts, so a spawner's
    # timer of 0 lets the first walker out on the first frame.
    spawners = [dict(r, timer=-10 ** 9) for r in lv.records if r["tipo"] == 1]
    teleporters = [r for r in lv.records if r["tipo"] == 3]
    switches = [dict(r, actions=[list(a) for a in r["actions"]], icona=7, status=1)
                for r in lv.records if r["tipo"] == 4]
    items = [dict(r, status=1) for r in lv.records if r["tipo"] in (5, 6, 7, 8)]
    bases = [dict(r) for r in lv.records if r["tipo"] == 2]   # a switch may move one
    placed = []           # [x, y, code, expires]
    walkers = []
    pending = sorted(lv.solution, key=lambda s: s[0])
    bridges_got = 0
    used = 0
    used_codes = {c: 0 for c in range(1, 6)}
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
            if completed[c]:
                for i in range(5):
                    if goals[i] is not None:
                        goals[i] -= 1
        else:
            for i in range(5):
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
        active = [i for i in range(5) if goals[i] is not None]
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
            if code == 5:
                if used_codes[5] > bridges_got:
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
            if now > s["timer"] + s["par3"]:
                d = s["par1"]
                if d in (0, 5):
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
                        if tp["par3"] == 5:
                            unverified.add("teleporter at %d,%d exits in a random direction" % cell)
                        elif 1 <= tp["par3"] <= 4:
                            w.d = tp["par3"]
                        w.x, w.y = tp["par1"], tp["par2"]
                        w.path.append((w.x, w.y))
                for p in placed:
                    if (p[0], p[1]) == (w.x, w.y):
                        w.d = p[2]
                        first_use.setdefault(p[4], now)
                for s in switches:
                    if (s["x"], s["y"]) == (w.x, w.y):
                        run_switch(lv, s, floor, items, placed, bases, unverified, teleporters)
                        if any(a[0] == 11 for a in s["actions"]) or s.get("hinted"):
                            result.hint_shown = True
                for it in items:
                    if (it["x"], it["y"]) != (w.x, w.y) or it["status"] == -1:
                        continue
                    if it["tipo"] == 5:
                        w.speed = min(16, w.speed * 2)
                    elif it["tipo"] == 6:
                        w.colour = it["par1"]
                    elif it["tipo"] == 7:
                        kind = it["par1"]
                        if kind == 0:
                            if it["valore"] == 1:
                                unverified.add("pointer at %d,%d rotates at random" % cell)
                            w.d = it["par2"]
                        elif kind in (3, 4):
                            lose(w)
                        elif kind in (1, 2):
                            # Their bite depends on timing: a solution never
                            # counts on one being harmless.
                            lose(w)
                    elif it["tipo"] == 8:
                        it["status"] = -1
                        if it["par1"] == 6:
                            bridges_got += 1
                        elif it["par1"] == 4:
                            for b in bases:      # every base now takes every colour
                                b["par1"] = 0
                        elif it["par1"] in (16, 17):
                            for i in range(5):   # goals lose or gain a tenth
                                if goals[i] is not None:
                                    goals[i] = int(goals[i] * (0.9 if it["par1"] == 16 else 1.1))
                        elif it["par1"] in (1, 3, 5, 7, 10, 14, 15):
                            unverified.add("bonus kind %d at %d,%d (its effect is not modelled)"
                                           % (it["par1"], it["x"], it["y"]))
                if not w.alive:
                    continue
                for b in bases:
                    if (b["x"], b["y"]) == (w.x, w.y) and b["par1"] in (0, w.colour):
                        w.alive = False
                        if b["par1"] == 0:
                            for i in range(5):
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
                    continue
                w.path.append((w.x, w.y))
        walkers = [w for w in walkers if w.alive]
        for i in range(5):
            if goals[i] is not None and goals[i] > target and not completed[i]:
                completed[i] = True
        if any(goals[i] is not None and goals[i] < 0 for i in range(5)):
            result.failed_ms = now
            break
    result.unverified = sorted(unverified)
    result.goals = goals
    result.first_use = first_use
    result.target, result.start = target, start
    result.commands_used = used
    return result


def run_switch(lv, s, floor, items, placed, bases, unverified, teleporters=None):
    if s["icona"] == 7:
        s["icona"] = 8
    for a in s["actions"]:
        code, p = a[0], a[1]
        if code == 0:
            continue
        if code == 1:
            if floor[p[0]][p[1]] != BRIDGE:
                floor[p[0]][p[1]] = BRIDGE
        elif code == 2:
            floor[p[0]][p[1]] = HOLE
        elif code in (3, 4, 6, 14):
            kind = {3: 5, 4: 6, 6: 7, 14: 3}[code]
            if code == 14:
                if teleporters is not None:
                    teleporters.append({"x": p[0], "y": p[1], "tipo": 3, "par1": p[2], "par2": p[3],
                                        "par3": p[4]})
            else:
                items.append({"x": p[0], "y": p[1], "tipo": kind, "par1": p[2] if code == 4 else 0,
                              "par2": 0, "par3": 0, "valore": 1 if code == 6 else 0, "status": 1})
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
        elif code == 11:
            a[0] = 0
            s["status"] = -1
            s["hinted"] = True
        elif code == 16:
            # Bases are numbered from 1 in level order; the one named moves.
            if 1 <= p[2] <= len(bases):
                bases[p[2] - 1]["x"], bases[p[2] - 1]["y"] = p[0], p[1]
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
            s["status"] = -1
        elif code in (12, 13, 15):
            unverified.add("switch action %d at %d,%d is not modelled" % (code, s["x"], s["y"]))
            a[0] = 0
            s["status"] = -1
        elif code in (5, 7):
            # A snapper or trapdoor made by the switch; the trapdoor's cell
            # becomes trap floor, and arrows there are gone.
            items.append({"x": p[0], "y": p[1], "tipo": 7, "par1": 1 if code == 5 else 2,
                          "par2": 0, "par3": 0, "valore": 0, "status": 1})
            if code == 7:
                floor[p[0]][p[1]] = TRAP
            placed[:] = [c for c in placed if (c[0], c[1]) != (p[0], p[1])]
            a[0] = 0
        elif code in (9, 10):
            # Light or dark (drawn only); without keep= the switch is spent.
            if p[0] == 0:
                a[0] = 0
                s["status"] = -1

