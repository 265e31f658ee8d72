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
                     STEP_MS, SWITCH_ICON_UNUSED, SWITCH_ICON_USED, TRAP)
from .rules import (ACCELERATED_SPEED_LIMIT, FPS_SETTING, GENTLE_EXTRA_WAIT_MS, REFILL_MS, TIMED_MS,
                    WALKER_MAX_SPEED, level_targets)

START_COMMANDS = [COMMAND_UP, COMMAND_RIGHT, COMMAND_DOWN, COMMAND_LEFT]
SIM_LIMIT_MS = 300000
SCREEN_COLS, SCREEN_ROWS = 10, 7
SPENT = 0                 # an action code once it has run for good
# Game modes: in the gentle one (0) every spawner waits this much longer than
# its interval, stops once its colour's goal is complete, and a walker lost
# after its goal is complete costs only that goal.
GAME_MODE_GENTLE = 0
GAME_MODE_NORMAL = 1
# The entity kind a switch action places (teleporters are kept apart).
PLACED_KINDS = {ACTION_PLACE_ACCELERATOR: KIND_ACCELERATOR,
                ACTION_PLACE_COLOUR_CHANGER: KIND_COLOUR_CHANGER,
                ACTION_PLACE_POINTER: KIND_CREATURE, ACTION_PLACE_TELEPORTER: KIND_TELEPORTER}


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
    return LevelRun(lv, verbose, mode).play()


class LevelRun:
    """One run of the grid model: the level's state and one method per rule."""

    def __init__(self, lv, verbose, mode):
        self.lv, self.verbose = lv, verbose
        self.gentle = mode == GAME_MODE_GENTLE
        self.extra_wait = GENTLE_EXTRA_WAIT_MS if self.gentle else 0
        self.floor = [col[:] for col in lv.layers[0]]
        self.target, self.start = level_targets(lv.number)
        self.goals = [None] * 5
        for r in lv.records:
            if r["tipo"] == KIND_BASE:
                self.goals[r["par1"]] = self.start
        self.completed = [False] * 5
        # The game's clock is far past 0 when a level starts, so a spawner's
        # timer of 0 lets the first walker out on the first frame.
        self.spawners = [dict(r, timer=-10 ** 9) for r in lv.records if r["tipo"] == KIND_SPAWNER]
        self.teleporters = [r for r in lv.records if r["tipo"] == KIND_TELEPORTER]
        self.switches = [dict(r, actions=[list(a) for a in r["actions"]], icona=SWITCH_ICON_UNUSED,
                              status=STATUS_ACTIVE)
                         for r in lv.records if r["tipo"] == KIND_SWITCH]
        self.items = [dict(r, status=STATUS_ACTIVE) for r in lv.records
                      if r["tipo"] in (KIND_ACCELERATOR, KIND_COLOUR_CHANGER, KIND_CREATURE, KIND_BONUS)]
        self.bases = [dict(r) for r in lv.records if r["tipo"] == KIND_BASE]   # a switch may move one
        self.placed = []           # [x, y, code, expires, line]
        self.walkers = []
        self.pending = sorted(lv.solution, key=lambda s: s[0])
        self.bridges_got = 0
        self.used = 0
        self.used_codes = {c: 0 for c in range(COMMAND_UP, COMMAND_BRIDGE + 1)}
        self.result = Result()
        self.unverified = set()
        self.first_use = {}
        self.ff = STEP_MS / FPS_SETTING
        self.serial = 0
        self.now = 0

    def play(self):
        """Frame after frame until the level is won, failed or out of time."""
        frame = 0
        while True:
            frame += 1
            self.now = frame * STEP_MS
            if self.now > SIM_LIMIT_MS:
                break
            active = [i for i in range(COLOUR_COUNT) if self.goals[i] is not None]
            if active and all(self.completed[i] for i in active):
                self.result.won_ms = self.now
                break
            self.place_due_commands()
            self.release_walkers()
            for w in self.walkers:
                if w.alive:
                    self.step_walker(w)
            self.walkers = [w for w in self.walkers if w.alive]
            self.complete_goals()
            if any(g is not None and g < 0 for g in self.goals):
                self.result.failed_ms = self.now
                break
        result = self.result
        result.unverified = sorted(self.unverified)
        result.goals = self.goals
        result.first_use = self.first_use
        result.target, result.start = self.target, self.start
        return result

    # --- the player's commands -----------------------------------------

    def place_due_commands(self):
        """The solution's commands whose time has come, checked as the game would refuse them."""
        while self.pending and self.pending[0][0] <= self.now:
            t, code, x, y, timed, line = self.pending.pop(0)
            self.check_dealt(t, code, x, y, line)
            if code == COMMAND_BRIDGE:
                self.lay_bridge(t, x, y, line)
                continue
            self.check_arrow_cell(t, code, x, y, line)
            self.placed.append([x, y, code, self.now + TIMED_MS if timed else None, line])
        self.placed = [p for p in self.placed
                       if (p[3] is None or self.now <= p[3]) and self.floor[p[0]][p[1]] not in (HOLE, TRAP)]

    def check_dealt(self, t, code, x, y, line):
        lv = self.lv
        if not (0 <= x < lv.width and 0 <= y < lv.height):
            raise LevelError(lv.path, line, "solution cell %d,%d is outside the %d x %d grid"
                             % (x, y, lv.width, lv.height))
        self.used += 1
        self.used_codes[code] += 1
        dealt = len(START_COMMANDS) + t // REFILL_MS + self.bridges_got
        if self.used > dealt:
            raise LevelError(lv.path, line, "command %d of the solution at %.1f s: the bar can have dealt "
                             "only %d commands by then (4 at the start + one every %d ms%s)"
                             % (self.used, t / 1000, dealt, REFILL_MS,
                                " + %d bridge bonus" % self.bridges_got if self.bridges_got else ""))

    def lay_bridge(self, t, x, y, line):
        if self.used_codes[COMMAND_BRIDGE] > self.bridges_got:
            raise LevelError(self.lv.path, line, "bridge at %.1f s: the bar deals no bridges; a walker must "
                             "first take a bridge bonus (bonus kind=6), and none has by then" % (t / 1000))
        if self.floor[x][y] != HOLE:
            raise LevelError(self.lv.path, line, "bridge on %d,%d: that cell has floor at %.1f s; "
                             "a bridge goes on a hole" % (x, y, t / 1000))
        self.floor[x][y] = BRIDGE

    def check_arrow_cell(self, t, code, x, y, line):
        path = self.lv.path
        if self.floor[x][y] == HOLE:
            raise LevelError(path, line, "arrow on %d,%d: that cell has no floor at %.1f s; "
                             "only a bridge goes on a hole" % (x, y, t / 1000))
        if self.floor[x][y] == TRAP:
            raise LevelError(path, line, "arrow on %d,%d: trap floor, the arrow would vanish" % (x, y))
        if self.blocked(x, y):
            raise LevelError(path, line, "arrow on %d,%d: an object stands there, the game refuses it"
                             % (x, y))
        if self.used_codes[code] > 1 and t < 30000:
            print("%s:%d: note: a second '%s' arrow at %.1f s relies on a random refill"
                  % (path, line, DIR_NAMES[code], t / 1000), file=sys.stderr)

    def blocked(self, x, y):
        for r in self.spawners + self.bases + self.teleporters:
            if (r["x"], r["y"]) == (x, y):
                return True
        for s in self.switches:
            if (s["x"], s["y"]) == (x, y) and s["status"] > 0:
                return True
        for it in self.items:
            if (it["x"], it["y"]) == (x, y) and it["status"] > 0:
                return True
        return False

    # --- spawners ------------------------------------------------------

    def release_walkers(self):
        for s in self.spawners:
            if self.gentle and self.goals[s["par2"]] is not None and self.completed[s["par2"]]:
                continue
            if self.now > s["timer"] + s["par3"] + self.extra_wait:
                d = s["par1"]
                if d in (DIR_NONE, DIR_RANDOM):
                    self.unverified.add("spawner at %d,%d releases in random directions" % (s["x"], s["y"]))
                    d = 2
                self.serial += 1
                self.walkers.append(Walker(s["x"], s["y"], d, s["par2"], self.serial))
                s["timer"] = self.now

    # --- walkers -------------------------------------------------------

    def step_walker(self, w):
        """One frame of one walker: a cell's effects when it stands on one, then its move."""
        if self.floor[w.x][w.y] == HOLE:
            self.lose(w)
            return
        if w.move == 0:
            self.meet_cell(w)
            if not w.alive:
                return
        self.move(w)

    def meet_cell(self, w):
        """What the cell the walker stands on does to it, in the game's order."""
        self.teleport(w)
        for p in self.placed:
            if (p[0], p[1]) == (w.x, w.y):
                w.d = p[2]
                self.first_use.setdefault(p[4], self.now)
        for s in self.switches:
            if (s["x"], s["y"]) == (w.x, w.y):
                run_switch(self.lv, s, self.floor, self.items, self.placed, self.bases, self.unverified,
                           self.teleporters)
                if any(a[0] == ACTION_HINT for a in s["actions"]) or s.get("hinted"):
                    self.result.hint_shown = True
        for it in self.items:
            if (it["x"], it["y"]) != (w.x, w.y) or it["status"] == -1:
                continue
            self.touch_item(w, it)
        if w.alive:
            self.reach_base(w)

    def teleport(self, w):
        cell = (w.x, w.y)
        for tp in self.teleporters:
            if (tp["x"], tp["y"]) == cell:
                if tp["par3"] == DIR_RANDOM:
                    self.unverified.add("teleporter at %d,%d exits in a random direction" % cell)
                elif DIR_UP <= tp["par3"] <= DIR_LEFT:
                    w.d = tp["par3"]
                w.x, w.y = tp["par1"], tp["par2"]

    def touch_item(self, w, it):
        if it["tipo"] == KIND_ACCELERATOR:
            w.speed = min(ACCELERATED_SPEED_LIMIT, w.speed * 2)
        elif it["tipo"] == KIND_COLOUR_CHANGER:
            w.colour = it["par1"]
        elif it["tipo"] == KIND_CREATURE:
            self.meet_creature(w, it)
        elif it["tipo"] == KIND_BONUS:
            self.take_bonus(it)

    def meet_creature(self, w, it):
        kind = it["par1"]
        if kind == CREATURE_POINTER:
            if it["valore"] == 1:
                self.unverified.add("pointer at %d,%d rotates at random" % (it["x"], it["y"]))
            w.d = it["par2"]
        elif kind in (CREATURE_HAZARD, CREATURE_WANDERER):
            self.lose(w)
        elif kind in (CREATURE_SNAPPER, CREATURE_TRAPDOOR):
            # Their bite depends on timing: a solution never counts on one
            # being harmless.
            self.lose(w)

    def take_bonus(self, it):
        it["status"] = STATUS_FINISHED
        kind = it["par1"]
        if kind == BONUS_BRIDGE:
            self.bridges_got += 1
        elif kind == BONUS_OPEN_BASES:
            for b in self.bases:      # every base now takes every colour
                b["par1"] = 0
        elif kind in (BONUS_EASIER_GOALS, BONUS_HARDER_GOALS):
            for i in range(COLOUR_COUNT):   # goals lose or gain a tenth
                if self.goals[i] is not None:
                    self.goals[i] = int(self.goals[i] * (0.9 if kind == BONUS_EASIER_GOALS else 1.1))
        elif kind in (BONUS_SLOW_DOWN, BONUS_NEW_QUEUE, BONUS_CLEAR_COMMANDS,
                      BONUS_REVERSE_ALL, BONUS_SPEED_UP, BONUS_CLONE, BONUS_ADD_REVERSED):
            self.unverified.add("bonus kind %d at %d,%d (its effect is not modelled)"
                                % (kind, it["x"], it["y"]))

    def reach_base(self, w):
        for b in self.bases:
            if (b["x"], b["y"]) == (w.x, w.y) and b["par1"] in (COLOUR_WHITE, w.colour):
                w.alive = False
                if b["par1"] == COLOUR_WHITE:
                    for i in range(COLOUR_COUNT):
                        if self.goals[i] is not None:
                            self.goals[i] += 1
                else:
                    self.goals[b["par1"]] += 1
                break

    def move(self, w):
        w.move += min(w.speed, WALKER_MAX_SPEED) * self.ff
        if w.move >= 64:
            w.move = 0
            w.x += DIR_DX[w.d]
            w.y += DIR_DY[w.d]
            if not (0 <= w.x < self.lv.width and 0 <= w.y < self.lv.height):
                self.lose(w)

    # --- goals ---------------------------------------------------------

    def lose(self, w):
        """A lost walker costs its goal; one of a met goal (outside the gentle
        mode) or without a goal costs every goal."""
        w.alive = False
        c = w.colour
        if self.goals[c] is not None:
            self.goals[c] -= 1
            if self.completed[c] and not self.gentle:
                self.charge_every_goal()
        else:
            self.charge_every_goal()
        if self.verbose:
            print("  %6.2fs walker %d (colour %d) lost at %d,%d" % (self.now / 1000, w.serial, c, w.x, w.y))

    def charge_every_goal(self):
        for i in range(COLOUR_COUNT):
            if self.goals[i] is not None:
                self.goals[i] -= 1

    def complete_goals(self):
        for i in range(COLOUR_COUNT):
            if self.goals[i] is not None and self.goals[i] > self.target and not self.completed[i]:
                self.completed[i] = True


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
