"""Writes the level file (maps/N.map) and the solution script."""

import os

from .rules import TIMED_MS
from .tables import BRIDGE_CODE, STEP_MS

FIRST_DROP_LEVEL = 6      # bonus items drop at random from this level on
REPLACE_GAP = 30          # frames between re-placed arrows (a cell takes 120)
CLICK_GAP = 90            # frames between the clicks after the win
REPORT_OK = (320, 285)    # the OK button of the five-line level report
OBJECTIVE_OK = (320, 262)  # the OK button of the four-line objective box at y 120


def map_lines(lv):
    out = [lv.tileset, "0", str(len(lv.layers)), str(lv.width), str(lv.height)]
    for layer in lv.layers:
        for x in range(lv.width):
            for y in range(lv.height):
                out.append("0")
                out.append(str(layer[x][y]))
    out.append(str(len(lv.records)))
    for r in lv.records:
        out += [str(r["x"]), str(r["y"]), "0", "0", str(r["tipo"]), "0", "0", str(r["valore"]), "0",
                str(r["par1"]), str(r["par2"]), str(r["par3"]), "0", "0", "0", str(len(r["actions"]))]
        for code, par in r["actions"]:
            out += [str(code), "0", "0"] + [str(p) for p in par]
    return out


def write_crlf(path, lines):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write("".join(l + "\r\n" for l in lines).encode("latin-1"))
    os.replace(tmp, path)


def script_lines(lv, result):
    out = ["# Solution of level %d (%s), written by levelc from %s"
           % (lv.number, lv.title, os.path.basename(lv.path)),
           "# Run: zorvinks --level %d --step-ms 16 --script %d.script" % (lv.number, lv.number),
           "# Grid model: won after about %.1f s (frame %d)." % (result.won_ms / 1000.0, result.won_ms // STEP_MS),
           "1 mouse 320 200"]
    events = []
    if result.hint_shown:
        # The first walker stands on the hint switch at once: dismiss the scroll.
        events += [(10, "click left"), (25, "click left")]
    for t, code, x, y, timed, _ in lv.solution:
        ms = TIMED_MS if timed else -1
        events.append((max(2, t // STEP_MS), "place %d %d %d %d" % (x, y, code, ms)))
    won = result.won_ms // STEP_MS
    if lv.number >= FIRST_DROP_LEVEL:
        events += replaced_arrows(lv, won)
    for t in lv.extra_clicks:
        events.append((t // STEP_MS, "click left"))
    # The paint and glyph objectives announce themselves in a message box
    # that only its OK button closes; elsewhere in play a bare click is idle.
    for t in lv.ok_clicks:
        events.append((t // STEP_MS, "mouse %d %d" % OBJECTIVE_OK))
        events.append((t // STEP_MS, "click left"))
    # Result screen, then the level report: click them away.  The clicks go
    # on for a while, since a dropped item can make the game's win come
    # later than the model's; a click with nothing in hand does nothing.
    # The report's OK button wants the pointer on it, so each click goes there.
    clicks = 8 + (won * 2 // 5) // CLICK_GAP
    for k in range(clicks):
        events.append((won + 120 + CLICK_GAP * k, "mouse %d %d" % REPORT_OK))
        events.append((won + 120 + CLICK_GAP * k, "click left"))
    events.append((won + 120 + CLICK_GAP * clicks + 60, "quit"))
    events.sort(key=lambda ev: ev[0])
    out += ["%d %s" % ev for ev in events]
    return out


def replaced_arrows(lv, won):
    """From this level on, bonus items drop on random cells and wipe the
    arrows there.  A player puts them back; so does the script, every
    REPLACE_GAP frames, with the arrow that the solution has on each cell by
    then (timed arrows are left to run out)."""
    placed = sorted(((max(2, t // STEP_MS), (x, y), code, timed)
                     for t, code, x, y, timed, _ in lv.solution if code != BRIDGE_CODE),
                    key=lambda p: p[0])
    events = []
    for frame in range(REPLACE_GAP, won, REPLACE_GAP):
        latest = {}
        for at, cell, code, timed in placed:
            if at < frame:
                latest[cell] = (code, timed)
        for (x, y), (code, timed) in sorted(latest.items()):
            if not timed:
                events.append((frame, "place %d %d %d -1" % (x, y, code)))
    return events

