"""The rule numbers the compiler's grid model shares with the game, read from
the game's own table, src/shell/rule_table.h: one source for both, so a
number changed there moves the game and the model together."""

import os
import re

RULE_TABLE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "..", "..", "..", "src", "shell", "rule_table.h"))
_ENTRY = re.compile(r"^\s*constexpr\s+(int|float)\s+(\w+)\s*=\s*(-?[0-9.]+)f?\s*;", re.M)


def read_rule_table(path=RULE_TABLE):
    """Every entry of the table, by its name in the game: ints and floats."""
    with open(path, encoding="utf-8") as fh:
        text = fh.read()
    rules = {name: (int(value) if kind == "int" else float(value))
             for kind, name, value in _ENTRY.findall(text)}
    if not rules:
        raise RuntimeError("%s: no rule entries found" % path)
    return rules


_RULES = read_rule_table()

FPS_SETTING = _RULES["fpsSettingAtStart"]          # frameFactor divisor
REFILL_MS = _RULES["refillIntervalAtStart"]        # one random arrow is dealt this often
TIMED_MS = _RULES["timedCommandMs"]                # a timed arrow's life
GENTLE_EXTRA_WAIT_MS = _RULES["gentleExtraWaitMs"]
WALKER_MAX_SPEED = _RULES["walkerMaxSpeed"]            # steps a frame, at most
ACCELERATED_SPEED_LIMIT = _RULES["acceleratedSpeedLimit"]  # an accelerator doubles up to this


def level_targets(level):
    """The goal rules: the credit a goal must exceed, and its start."""
    if level < _RULES["targetMiddleFrom"]:
        m = _RULES["targetMultiplierEarly"]
    elif level < _RULES["targetLateFrom"]:
        m = _RULES["targetMultiplierMiddle"]
    else:
        m = _RULES["targetMultiplierLate"]
    target = max(_RULES["targetLeast"], min(_RULES["targetMost"], level * m - (level - 1)))
    return target, max(_RULES["startCreditLeast"], int(target * _RULES["startCreditShare"]))
