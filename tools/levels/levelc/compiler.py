"""Compiles level sources and writes the world file: the command line."""

import argparse
import copy
import os
import sys

from .entities import build_entities
from .model import GAME_MODE_GENTLE, GAME_MODE_NORMAL, SIM_LIMIT_MS, check_layout, crowd_warnings, simulate
from .parsing import GENTLE_SECTION, LevelError, parse
from .tables import COMMAND_BRIDGE
from .tiles import build_tiles
from .writers import map_lines, script_lines, write_crlf


def won_in_mode(lv, mode, verbose, what):
    """The model's result for lv's solution in game `mode`; refuses a loss."""
    result = simulate(lv, verbose, mode)
    last_line = max(s[5] for s in lv.solution)
    if result.failed_ms is not None:
        raise LevelError(lv.path, last_line, "%s loses: a goal's credit fell below 0 after %.1f s "
                         "(credits %s)" % (what, result.failed_ms / 1000, result.goals))
    if result.won_ms is None:
        raise LevelError(lv.path, last_line, "%s does not win within %d s (credits %s, target %d)"
                         % (what, SIM_LIMIT_MS // 1000, result.goals, result.target))
    return result


def gentle_level(lv):
    """lv with the solution game mode 0 plays: its own, or the usual one."""
    if lv.gentle is None:
        return lv
    gentle = copy.copy(lv)
    gentle.solution, gentle.extra_clicks, gentle.ok_clicks = (
        lv.gentle.solution, lv.gentle.extra_clicks, lv.gentle.ok_clicks)
    if not gentle.solution:
        raise LevelError(lv.path, 1, "[%s] has no commands" % GENTLE_SECTION)
    check_layout(gentle)
    return gentle


def compile_level(path, maps_dir, solutions_dir, check_only=False, verbose=False):
    lv = parse(path)
    build_tiles(lv)
    build_entities(lv)
    check_layout(lv)
    result = won_in_mode(lv, GAME_MODE_NORMAL, verbose, "the solution")
    # Game mode 0 releases walkers later: the level must be won there too.
    gentle = gentle_level(lv)
    what = ("the [%s] solution" % GENTLE_SECTION if gentle is not lv else
            "in game mode 0 the solution (give it a [%s] of its own)" % GENTLE_SECTION)
    gentle_result = won_in_mode(gentle, GAME_MODE_GENTLE, verbose, what)
    # The player must act: with no command placed the level must not be won.
    solution, lv.solution = lv.solution, []
    idle = simulate(lv)
    lv.solution = solution
    if idle.won_ms is not None:
        raise LevelError(path, 1, "the level is won with no command placed (after %.1f s): "
                         "the player must have something to do" % (idle.won_ms / 1000))
    for line, text in crowd_warnings(lv):
        print("%s:%d: warning: %s" % (path, line, text), file=sys.stderr)
    for t, code, x, y, timed, line in lv.solution:
        if line not in result.first_use and code != COMMAND_BRIDGE:
            print("%s:%d: note: no walker ever stands on the arrow at %d,%d" % (path, line, x, y), file=sys.stderr)
    summary = ("level %d '%s': %dx%d cells (used %dx%d%s), %d commands, won at %.1f s "
               "(mode 0: %.1f s%s) (target %d, start %d)"
               % (lv.number, lv.title, lv.width, lv.height, lv.used[0], lv.used[1],
                  ", scrolls" if lv.scrolls else "", len(lv.solution), result.won_ms / 1000,
                  gentle_result.won_ms / 1000, ", own solution" if gentle is not lv else "",
                  result.target, result.start))
    if not check_only:
        write_crlf(os.path.join(maps_dir, "%d.map" % lv.number), map_lines(lv))
        if solutions_dir:
            write_crlf(os.path.join(solutions_dir, "%d.script" % lv.number), script_lines(lv, result))
            # Game mode 0 wins later (and may need other commands): its
            # script clicks through the result when that game is won.
            write_crlf(os.path.join(solutions_dir, "%d.mode0.script" % lv.number),
                       script_lines(gentle, gentle_result))
    return lv, result, summary


def main(argv):
    ap = argparse.ArgumentParser(description="Compile Zorvinks level sources into maps/N.map.")
    ap.add_argument("sources", nargs="*")
    ap.add_argument("--maps", default=".", help="folder for N.map")
    ap.add_argument("--solutions", help="folder for N.script")
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    ap.add_argument("--world", help="write world.wld into this folder")
    ap.add_argument("--levels", type=int, help="number of shipped levels, for --world")
    ap.add_argument("-v", "--verbose", action="store_true")
    args = ap.parse_args(argv)
    if args.world:
        if not args.levels:
            ap.error("--world needs --levels COUNT")
        # A profile that finished every level stands at level COUNT + 1: it
        # stays marked as finished there, and loses the mark once more levels
        # ship (the next world file moves the range past them).
        past = args.levels + 1
        write_crlf(os.path.join(args.world, "world.wld"), [str(past), str(past), "1"])
    status = 0
    for src in args.sources:
        try:
            lv, result, summary = compile_level(src, args.maps, args.solutions, args.check, args.verbose)
            print(summary)
            for note in result.unverified:
                print("%s: unverified: %s" % (src, note))
        except LevelError as err:
            print("error: %s" % err, file=sys.stderr)
            status = 1
        except OSError as err:
            print("error: %s: %s" % (src, err.strerror), file=sys.stderr)
            status = 1
    return status

