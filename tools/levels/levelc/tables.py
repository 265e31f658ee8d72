"""The game's code tables as the compiler uses them, and the words of the
level source language that stand for them.

The UPPER_SNAKE constants carry the names of src/level/level_codes.h
(kindSpawner -> KIND_SPAWNER); test_level_codes.py parses that header and
fails when a value here no longer matches it."""

# Entity kinds (a record's tipo).
KIND_SPAWNER = 1
KIND_BASE = 2
KIND_TELEPORTER = 3
KIND_SWITCH = 4
KIND_ACCELERATOR = 5
KIND_COLOUR_CHANGER = 6
KIND_CREATURE = 7
KIND_BONUS = 8

# Creature kinds (par1 of a creature).
CREATURE_POINTER = 0
CREATURE_SNAPPER = 1
CREATURE_TRAPDOOR = 2
CREATURE_HAZARD = 3
CREATURE_WANDERER = 4
CREATURE_GLYPH = 10
CREATURE_DRIFTER = 50
CREATURE_ORNAMENT = 99

# A hazard shows enemy frame look + 31.  Frames 32-36 are the five glyph runes
# (the last also the ornament's eye), so only the three hazard pictures,
# frames 37-39, may stand for something deadly.
HAZARD_FRAME_BASE = 31
HAZARD_LOOKS = {"spikes": 6, "fire": 7, "acid": 8}
# Glyph place N shows frame N + 31; places 1-4 carry their number, the fifth
# frame is the ornament's eye and shows none.
GLYPH_PLACES = 4

# Switch action codes.  Code 8 does nothing; the game keeps it, so do we.
ACTION_BRIDGE = 1
ACTION_REMOVE_FLOOR = 2
ACTION_PLACE_ACCELERATOR = 3
ACTION_PLACE_COLOUR_CHANGER = 4
ACTION_PLACE_SNAPPER = 5
ACTION_PLACE_POINTER = 6
ACTION_PLACE_TRAPDOOR = 7
ACTION_LIGHTS_ON = 9
ACTION_DARKNESS = 10
ACTION_HINT = 11
ACTION_PAINT_OBJECTIVE = 12
ACTION_GLYPH_SEQUENCE = 13
ACTION_PLACE_TELEPORTER = 14
ACTION_PLACE_BONUS = 15
ACTION_MOVE_BASE = 16

# Bonus kinds (par1 and valore of a bonus).
BONUS_SLOW_DOWN = 1
BONUS_EXTRA_ARROW = 2
BONUS_NEW_QUEUE = 3
BONUS_OPEN_BASES = 4
BONUS_CLEAR_COMMANDS = 5
BONUS_BRIDGE = 6
BONUS_REVERSE_ALL = 7
BONUS_STARS = 8
BONUS_EXTRA_LIFE = 9
BONUS_SPEED_UP = 10
BONUS_NOTHING = 11
BONUS_BLANK_FIRST = 12
BONUS_BLANK_LAST = 13
BONUS_CLONE = 14
BONUS_ADD_REVERSED = 15
BONUS_EASIER_GOALS = 16
BONUS_HARDER_GOALS = 17
BONUS_KIND_COUNT = 17

# Directions, also the arrow commands.
DIR_NONE = 0
DIR_UP = 1
DIR_RIGHT = 2
DIR_DOWN = 3
DIR_LEFT = 4
DIR_RANDOM = 5

COMMAND_UP = 1
COMMAND_RIGHT = 2
COMMAND_DOWN = 3
COMMAND_LEFT = 4
COMMAND_BRIDGE = 5

# Colours; also the index into the goals.  A white base takes every colour.
COLOUR_WHITE = 0
COLOUR_BLUE = 1
COLOUR_RED = 2
COLOUR_GREEN = 3
COLOUR_YELLOW = 4
COLOUR_COUNT = 5

# Floor frames the rules look at.
TILE_NO_FLOOR = 0
TILE_TRAP = 6
TILE_BRIDGE = 9
TILE_PAINT_MARK = 56
TILE_FRAME_COUNT = 64

STATUS_FINISHED = -1
STATUS_ACTIVE = 1
SWITCH_ICON_UNUSED = 7
SWITCH_ICON_USED = 8

# Short names the compiler's code reads better with.
HOLE, TRAP, BRIDGE, PAINT = TILE_NO_FLOOR, TILE_TRAP, TILE_BRIDGE, TILE_PAINT_MARK
BRIDGE_CODE = COMMAND_BRIDGE

# ---------------------------------------------------------------- source words

DIRECTIONS = {"up": DIR_UP, "right": DIR_RIGHT, "down": DIR_DOWN, "left": DIR_LEFT,
              "random": DIR_RANDOM}
DIR_NAMES = {v: k for k, v in DIRECTIONS.items()}
DIR_DX = [0, 0, 1, 0, -1]
DIR_DY = [0, -1, 0, 1, 0]
COLOURS = {"white": COLOUR_WHITE, "any": COLOUR_WHITE, "blue": COLOUR_BLUE, "red": COLOUR_RED,
           "green": COLOUR_GREEN, "yellow": COLOUR_YELLOW}
COMMANDS = {"up": COMMAND_UP, "right": COMMAND_RIGHT, "down": COMMAND_DOWN, "left": COMMAND_LEFT,
            "bridge": COMMAND_BRIDGE}

# Switch actions: name -> (code, parameter names in the order they fill
# par[0..4]).  "at" fills par[0], par[1] with a cell.
ACTIONS = {
    "bridge": (ACTION_BRIDGE, ["at"]),
    "unfloor": (ACTION_REMOVE_FLOOR, ["at"]),
    "accelerator": (ACTION_PLACE_ACCELERATOR, ["at"]),
    "changer": (ACTION_PLACE_COLOUR_CHANGER, ["at", "colour"]),
    "snapper": (ACTION_PLACE_SNAPPER, ["at", "speed", "p3"]),
    "pointer": (ACTION_PLACE_POINTER, ["at", "p2", "every"]),
    "trapdoor": (ACTION_PLACE_TRAPDOOR, ["at", "open", "closed"]),
    "nothing": (8, []),
    "light": (ACTION_LIGHTS_ON, ["keep"]),
    "dark": (ACTION_DARKNESS, ["keep"]),
    "hint": (ACTION_HINT, ["at", "text"]),
    "paint": (ACTION_PAINT_OBJECTIVE, []),
    "glyphs": (ACTION_GLYPH_SEQUENCE, ["count"]),
    "teleporter": (ACTION_PLACE_TELEPORTER, ["at", "to", "exit"]),
    "bonus": (ACTION_PLACE_BONUS, ["at", "kind"]),
    "movebase": (ACTION_MOVE_BASE, ["at", "base"]),
}

ENTITY_KINDS = ["spawner", "base", "teleporter", "switch", "accelerator", "changer",
                "pointer", "snapper", "trapdoor", "hazard", "wanderer", "glyph",
                "ornament", "drifter", "bonus", "mark"]

# The source's creature words and the creature kind each one writes.
CREATURES = {"pointer": CREATURE_POINTER, "snapper": CREATURE_SNAPPER,
             "trapdoor": CREATURE_TRAPDOOR, "hazard": CREATURE_HAZARD,
             "wanderer": CREATURE_WANDERER, "glyph": CREATURE_GLYPH,
             "drifter": CREATURE_DRIFTER, "ornament": CREATURE_ORNAMENT}

# Options each entity kind accepts; values are checked in build_entities.
KIND_OPTS = {
    "spawner": {"dir", "colour", "every", "hint", "hintcell"},
    "base": {"colour"},
    "teleporter": {"to", "exit"},
    "switch": set(),
    "accelerator": set(),
    "changer": {"colour"},
    "pointer": {"face", "rotate"},
    "snapper": {"speed"},
    "trapdoor": {"open", "closed"},
    "hazard": {"look"},
    "wanderer": set(),
    "glyph": {"place"},
    "ornament": set(),
    "drifter": set(),
    "bonus": {"kind"},
    "mark": set(),
}

# Time in the solution scripts: they assume --step-ms 16.
STEP_MS = 16
