#!/usr/bin/env python3
"""Turns the UTF-8 text sources of one language into the game's text files.

    make_texts.py lang     SOURCE OUTPUT [--font FONT]   ->  <language>.lang
    make_texts.py help     SOURCE OUTPUT [--font FONT]   ->  <language>.help.txt
    make_texts.py tutorial SOURCE OUTPUT [--font FONT]   ->  tutorial.<language>.txt
    make_texts.py keyed    SOURCE OUTPUT [--font FONT]   ->  <language>.editor
    make_texts.py check    SOURCE_DIR LANGUAGE... [--font FONT] [--game-dir DIR]

The game reads one byte per character, so every output is Latin-1 with CR LF
line ends. A character outside Latin-1 (or a control character) stops the
build with the source file and line, and so does anything that would not fit
where the game shows it: with --font the tool measures each text with
FreeType at the sizes the game rasterises (18 and 24 pixels) and compares it
with the room the screen gives it. Without FreeType the widths go unchecked.

Source formats (lines starting with '#' are comments everywhere):

  lang      "<n> <text>": text number n (0..99). The text is everything after
            the first space; wrap it in double quotes to keep leading or
            trailing spaces visible. Numbers left out become empty lines.
  help      "<k> <text>": hint number k (1..100), written as help line k - 1.
            '|' starts a new line on the hint scroll.
  keyed     "<key> = <text>": texts the game reads by name (the editor's).
            Every language must give every key.
  tutorial  the game's own tutorial format: *START_PAGE, text lines,
            *IMAGE:n (small icons) or *SCENE:n (one large picture under
            the text), *END_PAGE, ..., *END_FILE. Blank lines between pages
            are dropped; blank lines inside a page stay as spacing.

Both numbered files are always written with all 100 lines, so switching
language replaces every text of the previous one.

"check" runs all three conversions of every language named (reporting every
file that fails, not only the first) and then compares the languages with
each other: the same language lines and hints must be given in every one,
and every tutorial must have the same pages with the same pictures. With
--game-dir it also reads the files the game will read and refuses any byte
that is not printable Latin-1, a line not ending in CR LF, or a file that
differs from what its source makes now.
"""

import argparse
import ctypes
import ctypes.util
import os
import sys

LINES = 100
SMALL, LARGE = 18, 24  # fontSmall and fontLarge


class TextError(Exception):
    pass


def fail(path, lineno, message):
    where = f"{path}:{lineno}" if lineno else path
    raise TextError(f"{where}: {message}")


# --- measuring -------------------------------------------------------------

class Ruler:
    """Text widths in pixels, summed glyph advances as the game's image font draws them."""

    def __init__(self, font_path):
        self.ft = None
        if not font_path:
            return
        name = ctypes.util.find_library("freetype")
        if not name or not os.path.exists(font_path):
            print(f"make_texts: no FreeType or no font '{font_path}', widths not checked", file=sys.stderr)
            return
        ft = ctypes.CDLL(name)
        lib, face = ctypes.c_void_p(), ctypes.c_void_p()
        if ft.FT_Init_FreeType(ctypes.byref(lib)) or ft.FT_New_Face(lib, font_path.encode(), 0, ctypes.byref(face)):
            print(f"make_texts: cannot open font '{font_path}', widths not checked", file=sys.stderr)
            return
        self.ft, self.face, self.cache = ft, face, {}

    def missing_glyphs(self, text):
        """Characters the font has no glyph for: the game would draw nothing there."""
        if self.ft is None:
            return []
        return sorted({ch for ch in text if ch != " " and
                       self.ft.FT_Get_Char_Index(self.face, ctypes.c_ulong(ord(ch))) == 0})

    def width(self, text, size):
        if self.ft is None:
            return 0
        total = 0
        for ch in text:
            key = (ch, size)
            if key not in self.cache:
                self.ft.FT_Set_Pixel_Sizes(self.face, 0, size)
                index = self.ft.FT_Get_Char_Index(self.face, ctypes.c_ulong(ord(ch)))
                advance = ctypes.c_long()
                self.ft.FT_Get_Advance(self.face, index, 0, ctypes.byref(advance))
                self.cache[key] = advance.value / 65536.0
            total += self.cache[key]
        return total


def check_width(ruler, path, lineno, text, size, room, what):
    missing = ruler.missing_glyphs(text)
    if missing:
        fail(path, lineno, f"the game font has no glyph for {' '.join(missing)}")
    w = ruler.width(text, size)
    if w > room:
        fail(path, lineno, f"'{text}' is {w:.0f} px wide at {size} px, {what} leaves {room} px")


# --- characters --------------------------------------------------------------

def check_chars(path, lineno, text):
    for col, ch in enumerate(text, 1):
        code = ord(ch)
        if code > 255:
            fail(path, lineno, f"column {col}: '{ch}' (U+{code:04X}) is not a Latin-1 character")
        if code < 32 or 127 <= code < 160:
            fail(path, lineno, f"column {col}: control character U+{code:04X}")


def read_source(path):
    with open(path, encoding="utf-8-sig") as f:
        raw = f.read()
    return [line.rstrip("\r") for line in raw.split("\n")][: -1 if raw.endswith("\n") else None]


def write_latin1(path, lines):
    data = "".join(line + "\r\n" for line in lines).encode("latin-1")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# --- numbered files ------------------------------------------------------------

def read_numbered(path, first, last):
    """Maps number -> (text, source line) for the 'lang' and 'help' sources."""
    entries = {}
    for lineno, line in enumerate(read_source(path), 1):
        if not line.strip() or line.startswith("#"):
            continue
        number, _, text = line.partition(" ")
        if not number.isdigit():
            fail(path, lineno, f"expected '<number> <text>', found '{line}'")
        n = int(number)
        if not first <= n <= last:
            fail(path, lineno, f"number {n} outside {first}..{last}")
        if n in entries:
            fail(path, lineno, f"number {n} already given on line {entries[n][1]}")
        if len(text) >= 2 and text.startswith('"') and text.endswith('"'):
            text = text[1:-1]
        check_chars(path, lineno, text)
        entries[n] = (text, lineno)
    return entries


MENU = "a 128 px menu button"
# The parchment picture (400 px wide as drawn) has a roller at each end; the
# writing surface between them runs from x 31 to x 369 of the picture.
# A message box draws it at x 120 and centres its lines on the screen
# (x 320): 4 px clear of each roller leaves 330 px. The hint scroll draws it
# at x 10 and starts its lines at x 75: up to the right roller, 300 px.
BOX = "a message box (between the parchment's rollers)"
BOX_ROOM = 330
HINT = "the hint scroll (up to the parchment's right roller)"
HINT_ROWS, HINT_ROOM = 5, 300
# START, OPTIONS and LOAD have an icon on the left of their button (up to
# x 19); their centred labels keep 6 px clear of it: 2 * (64 - 25) = 78 px.
ICON_MENU, ICON_MENU_ROOM = "a 128 px menu button with an icon on its left", 78
# A volume row draws "<" 10 px inside its 128 px button and ">" 20 px inside
# the other end, both 10 px wide; the centred label keeps 2 px clear of both.
VOLUME, VOLUME_ROOM = "a volume button (between its < and > marks)", 84
# The display cycler widens its button on both sides to hold its widest
# label; kept within 180 px so the options column stays one column.
CYCLER, CYCLER_ROOM = "the display cycler (a button widened to its label)", 180
# The advanced menu is a column of its own, so its cyclers may grow wider
# than the options' to say in plain words what each setting does.
ADVANCED, ADVANCED_ROOM = "an advanced-options cycler (a button widened to its label)", 230
# A note centred under the options column, across the screen.
NOTE, NOTE_ROOM = "the note under the options", 620
# A confirmation's question, centred above its Yes and No buttons.
QUESTION, QUESTION_ROOM = "a question above Yes and No", 400
# The word under a result picture (128 px), centred on the screen.
RESULT_WORD, RESULT_WORD_ROOM = "the word under a result picture", 400
# Where each language line is shown: (pattern, font size, room in px, place).
# '{}' stands for the line itself, '{11}' and such for another line.
LANG_USES = {
    4: [("{}", SMALL, 620, "a floating message")],
    5: [("{}", SMALL, 620, "a floating message")],
    6: [("{}", SMALL, 620, "a floating message")],
    8: [("{}", SMALL, ICON_MENU_ROOM, ICON_MENU)],
    10: [("{}", SMALL, 620, "a floating message")],
    11: [("{}[ABCDEFGHIJKL]{12} [100]", SMALL, 620, "the title block")],
    12: [("{} 100", SMALL, 110, "the level text of the command bar"),
         ("{}", SMALL, 95, "the high-score level column"),
         ("{}    100", LARGE, BOX_ROOM, "the level report (a message box)")],
    13: [("{} 123456", SMALL, 135, "the score text of the command bar"),
         ("{}", SMALL, 180, "the high-score score column"),
         ("{}  12345", LARGE, BOX_ROOM, "the level report (a message box)")],
    14: [("{}", SMALL, 118, MENU)],
    16: [("{}", SMALL, 118, MENU)],
    17: [("{}", SMALL, 118, MENU)],
    18: [("{}", SMALL, 118, MENU)],
    19: [("{}", SMALL, 118, MENU)],
    21: [("{}", SMALL, ICON_MENU_ROOM, ICON_MENU)],
    22: [("{}", SMALL, 118, MENU)],
    23: [("{}", SMALL, ICON_MENU_ROOM, ICON_MENU)],
    24: [("{}", SMALL, 118, MENU)],
    25: [("{}", SMALL, VOLUME_ROOM, VOLUME)],
    26: [("{}", SMALL, VOLUME_ROOM, VOLUME)],
    27: [("{}", SMALL, 145, "the high-score name column")],
    28: [("{}", SMALL, 620, "a floating message")],
    29: [("{}", SMALL, 620, "the tutorial prompt")],
    30: [("{}", SMALL, 620, "the end of the tutorial")],
    31: [("{}", SMALL, 118, MENU)],
    32: [("{}", SMALL, 620, "the profile screen heading")],
    33: [("{}", SMALL, HINT_ROOM, HINT),
         ("{}", SMALL, 620, "a floating message")],
    34: [("{}      3", LARGE, BOX_ROOM, "the level report (a message box)")],
    35: [("{}     25", LARGE, BOX_ROOM, "the level report (a message box)")],
    36: [("{}     25", LARGE, BOX_ROOM, "the level report (a message box)")],
    37: [("{}", LARGE, BOX_ROOM, BOX)],
    38: [("{}", LARGE, BOX_ROOM, BOX)],
    39: [("{}", LARGE, BOX_ROOM, BOX)],
    40: [("{} 99 {41}", LARGE, BOX_ROOM, "the catch game result (a message box)")],
    42: [("{} 100 %", LARGE, BOX_ROOM, "a bonus game result (a message box)")],
    43: [("{}", SMALL, 190, "the catch game caption (the symbol follows at x 220)")],
    44: [("{}", LARGE, BOX_ROOM, BOX)],
    45: [("{}", LARGE, BOX_ROOM, BOX)],
    46: [("{}", LARGE, BOX_ROOM, BOX)],
    47: [("{}", SMALL, 118, MENU),
         ("{}", SMALL, 118, "the Show me button of the failed-level report")],
    48: [("{}", SMALL, 620, "the demonstration caption")],
    49: [("{}", SMALL, 620, "the demonstration caption")],
    50: [("{}", SMALL, 118, MENU)],
    51: [("{}", SMALL, 118, MENU)],
    52: [("{}", SMALL, 118, MENU)],
    53: [("{}", LARGE, BOX_ROOM, BOX)],
    54: [("{}", LARGE, BOX_ROOM, BOX)],
    55: [("{}", LARGE, BOX_ROOM, BOX)],
    56: [("{}", LARGE, BOX_ROOM, BOX)],
    57: [("{}", LARGE, BOX_ROOM, BOX)],
    58: [("{}", LARGE, BOX_ROOM, BOX)],
    66: [("{}", SMALL, 300, "the game-complete title (drawn twice as wide)")],
    67: [("{}", SMALL, 620, "the game-complete prompt")],
    70: [("{}", SMALL, CYCLER_ROOM, CYCLER)],
    71: [("{}", SMALL, CYCLER_ROOM, CYCLER)],
    72: [("{} ABCDEFGHIJKL", SMALL, 620, "the title greeting")],
    73: [("{}", SMALL, 118, MENU)],
    74: [("{}", SMALL, 118, MENU)],
    75: [("{}", LARGE, BOX_ROOM, BOX)],
    76: [("{}", LARGE, BOX_ROOM, BOX)],
    77: [("{}", LARGE, BOX_ROOM, BOX)],
    78: [("{}", LARGE, BOX_ROOM, BOX)],
    79: [("{}", LARGE, BOX_ROOM, BOX)],
    80: [("{}", LARGE, BOX_ROOM, BOX)],
    81: [("{}", LARGE, BOX_ROOM, BOX)],
    82: [("{}", SMALL, 620, "the window of a second copy of the game")],
    # The language's own name: its row on the language screen.
    0: [("{}", SMALL, 118, MENU)],
    # The title's rows for the editor and the player's own levels.
    1: [("{}", SMALL, 118, MENU)],
    2: [("{}", SMALL, 118, MENU)],
    # A row that shows a value carries its name: "<name>: <value>".
    59: [("{}: {50}", SMALL, CYCLER_ROOM, CYCLER), ("{}: {51}", SMALL, CYCLER_ROOM, CYCLER),
         ("{}: {52}", SMALL, CYCLER_ROOM, CYCLER)],
    60: [("{}: {70}", SMALL, CYCLER_ROOM, CYCLER), ("{}: {71}", SMALL, CYCLER_ROOM, CYCLER)],
    7: [("{}", SMALL, NOTE_ROOM, NOTE)],
    # Advanced options: the walking speed, how often the picture is shown,
    # how a big window shows the game.
    61: [("{}: {62}", SMALL, ADVANCED_ROOM, ADVANCED), ("{}: {9}", SMALL, ADVANCED_ROOM, ADVANCED),
         ("{}: {15}", SMALL, ADVANCED_ROOM, ADVANCED)],
    62: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    9: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    15: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    63: [("{}: {64}", SMALL, ADVANCED_ROOM, ADVANCED), ("{}: {65}", SMALL, ADVANCED_ROOM, ADVANCED),
         ("{}: {83}", SMALL, ADVANCED_ROOM, ADVANCED)],
    64: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    65: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    83: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    84: [("{}: {85}", SMALL, ADVANCED_ROOM, ADVANCED), ("{}: {86}", SMALL, ADVANCED_ROOM, ADVANCED)],
    85: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    86: [("{}", SMALL, ADVANCED_ROOM, ADVANCED)],
    87: [("{}", SMALL, QUESTION_ROOM, QUESTION)],
    88: [("{}", SMALL, QUESTION_ROOM, QUESTION)],
    89: [("{}", SMALL, 620, "the label above the name being typed")],
    68: [("{}", LARGE, RESULT_WORD_ROOM, RESULT_WORD)],
    69: [("{}", LARGE, RESULT_WORD_ROOM, RESULT_WORD)],
    90: [("{}", LARGE, RESULT_WORD_ROOM, RESULT_WORD)],
    91: [("{}    +450", LARGE, BOX_ROOM, "the level report (a message box)")],
    92: [("{}   +1500", LARGE, BOX_ROOM, "the level report (a message box)")],
    93: [("{}   +1950", LARGE, BOX_ROOM, "the level report (a message box)")],
    94: [("{}", SMALL, 620, "the memory game's rule under its cards")],
    95: [("{} 32", LARGE, BOX_ROOM, "the memory game result (a message box)")],
    96: [("{} 1000", LARGE, BOX_ROOM, "the memory game result (a message box)")],
    97: [("{} 99", LARGE, BOX_ROOM, "the memory game result (a message box)")],
}
MENU_LINES = {0, 1, 2, 8, 14, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 31, 47, 50, 51, 52, 70, 71, 73, 74}


def build_lang(path, ruler):
    entries = read_numbered(path, 0, LINES - 1)
    texts = {n: t for n, (t, _) in entries.items()}
    for n in sorted(LANG_USES):
        if n not in entries:
            fail(path, 0, f"text {n} is missing; the game shows it")
        if not entries[n][0].strip():
            fail(path, entries[n][1], f"text {n} is empty; the game shows it")
    for n, uses in LANG_USES.items():
        text, lineno = entries[n]
        if n in MENU_LINES and len(text) >= 2 and text.startswith("'") and text.endswith("'"):
            fail(path, lineno, "a menu label wrapped in single quotes loses them on screen")
        for pattern, size, room, what in uses:
            shown = pattern.replace("{}", text)
            for other, value in texts.items():
                shown = shown.replace("{%d}" % other, value)
            check_width(ruler, path, lineno, shown, size, room, what)
    return [texts.get(n, "") for n in range(LINES)]


def build_help(path, ruler):
    entries = read_numbered(path, 1, LINES)
    for k, (text, lineno) in entries.items():
        rows = text.split("|")
        if len(rows) > HINT_ROWS:
            fail(path, lineno, f"hint {k} has {len(rows)} lines, the hint scroll shows {HINT_ROWS}")
        for row in rows:
            check_width(ruler, path, lineno, row, SMALL, HINT_ROOM, HINT)
    return [entries[k][0] if k in entries else "" for k in range(1, LINES + 1)]


# --- tutorial --------------------------------------------------------------------

TUTORIAL_LIMIT = 199       # the page loop stops when the line index reaches 199
PICTURES_PER_PAGE = 7      # 80 px apart, centred: seven fit in 640 px
FRAMES = 19                # tutorial.png frames 1..19 (0 leaves a gap)
SCENES = 9                 # tutorial_scenes.png frames 1..9
TEXT_TOP, TEXT_PITCH = 50, 20
PICTURE_TOP, PROMPT_TOP = 240, 410
SCENE_TOP = 180 - 12       # the scene, less the margin of the text's panel


def build_tutorial(path, ruler):
    out = []      # (text, source line)
    page = None   # lines of the open page
    ended = False
    for lineno, line in enumerate(read_source(path), 1):
        if line.startswith("#"):
            continue
        check_chars(path, lineno, line)
        if ended:
            if line.strip():
                fail(path, lineno, "text after *END_FILE")
            continue
        if page is None:
            if not line.strip():
                continue
            if line == "*START_PAGE":
                page = [(line, lineno)]
            elif line == "*END_FILE":
                out.append((line, lineno))
                ended = True
            else:
                fail(path, lineno, "between pages only *START_PAGE or *END_FILE may follow")
            continue
        if line.startswith("*END_PAGE"):
            page.append((line, lineno))
            check_page(path, page, ruler)
            out.extend(page)
            page = None
        elif line.startswith("*") and not line.startswith(("*IMAGE:", "*SCENE:")):
            fail(path, lineno, f"'{line}' inside a page; expected *IMAGE:<n>, *SCENE:<n> or *END_PAGE")
        else:
            page.append((line, lineno))
    if page is not None:
        fail(path, page[0][1], "page without *END_PAGE")
    if not ended:
        fail(path, 0, "no *END_FILE line")
    if len(out) > TUTORIAL_LIMIT:
        fail(path, out[-1][1], f"{len(out)} lines; the game reads only {TUTORIAL_LIMIT} lines of a tutorial")
    return [text for text, _ in out]


def check_page(path, page, ruler):
    body = page[1:-1]
    pictures = [(t, n) for t, n in body if t.startswith("*IMAGE:")]
    scenes = [(t, n) for t, n in body if t.startswith("*SCENE:")]
    if len(pictures) > PICTURES_PER_PAGE:
        fail(path, pictures[-1][1], f"{len(pictures)} pictures on one page, at most {PICTURES_PER_PAGE} fit")
    if len(scenes) > 1:
        fail(path, scenes[-1][1], "a page shows one scene")
    if pictures and scenes:
        fail(path, scenes[0][1], "the scene would cover the pictures: a page has icons or a scene")
    for text, lineno in pictures + scenes:
        number, most = text.partition(":")[2], FRAMES if text.startswith("*IMAGE:") else SCENES
        if not number.isdigit() or int(number) > most:
            fail(path, lineno, f"picture number must be 0..{most}")
    bottom = SCENE_TOP if scenes else PICTURE_TOP if pictures else PROMPT_TOP
    for index, (text, lineno) in enumerate(body):
        if text.startswith("*"):
            continue
        y = TEXT_TOP + TEXT_PITCH * index
        if y + SMALL > bottom:
            fail(path, lineno, f"text at y {y} runs into the {'pictures' if pictures or scenes else 'prompt'} at y {bottom}")
        check_width(ruler, path, lineno, text, SMALL, 580, "a tutorial page (with a margin)")


# --- keyed files ----------------------------------------------------------------

# The editor's texts are read by name. A key starting "btn_" labels one of its
# 88 px buttons (3 px clear each side; "Save as" has a 150 px one), "row_" a
# 128 px menu row (the chosen level's row with its number after it), "box_" a
# line of a message box; any other is a line across the screen. "{name}"
# stands for a level's name, measured at its longest in the widest letter;
# "{n}" for a shipped level's number, "{x}" and "{y}" for a cell's.
KEYED_BUTTON, KEYED_BUTTON_ROOM = "an editor button", 82
KEYED_WIDE_BUTTONS = {"btn_save_as": 144}
KEYED_LINE, KEYED_LINE_ROOM = "an editor line", 620
KEYED_NAME, KEYED_LONGEST_NAME = "{name}", "W" * 24
KEYED_NUMBERS = {"{n}": "90", "{x}": "99", "{y}": "99"}
# The row that opens a copy widens its button to its label, as the rows of
# the player's own levels do; kept within this so the list stays a column.
KEYED_OPEN_ROW, KEYED_OPEN_ROW_ROOM = "the row that opens a copy (widened to its label)", 300
# The help line: "tool_" and "pick_" texts show while the pointer is on the
# field, with the cell under it at the line's right end (x 632, drawn 12 px
# clear of the help; the line starts at x 8).
KEYED_HELP, KEYED_HELP_RIGHT, KEYED_HELP_LEFT, KEYED_HELP_GAP = \
    "the help line beside the hovered cell", 632, 8, 12
# The tiles chip ("floor_" texts) on the level's first page: after the width
# and height chips in their 124 px slots (from x 6), with "More >" after it
# and the row's end 4 px clear.
TILES_CHIP = "the tiles chip between the size chips and \"More >\""
TILES_CHIP_LEFT, LEVEL_SLOT = 6 + 2 * 124, 124


def filled(text):
    for mark, value in KEYED_NUMBERS.items():
        text = text.replace(mark, value)
    return text.replace(KEYED_NAME, KEYED_LONGEST_NAME)


def read_keyed(path):
    """Maps key -> (text, source line) for a 'key = text' source."""
    entries = {}
    for lineno, line in enumerate(read_source(path), 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, text = line.partition(" = ")
        key = key.strip()
        if not sep or not key or not all(c.isalnum() or c == "_" for c in key):
            fail(path, lineno, f"expected 'key = text', found '{line}'")
        if key in entries:
            fail(path, lineno, f"key {key} already given on line {entries[key][1]}")
        if not text.strip():
            fail(path, lineno, f"key {key} has no text")
        check_chars(path, lineno, text)
        entries[key] = (text, lineno)
    return entries


# The settings row: each chip is "label: value" in a box 16 px wider than its
# text. A row too long for the screen is cut into pages, so each chip alone
# must fit between a switch's "Action 2/3" (kept on every page) and the page
# chip and "Keep this solution" (at the row's right end after a won test
# run). The values each label shows beside it: a key ending in "_" stands for
# every key so named with a number after it, a key for its text, anything
# else for itself (the widest number).
CHIP_ROW, CHIP_PAD, CHIP_GAP = 640, 16, 4
CHIP = "a chip of the editor's settings row"
CHIP_VALUES = {
    "set_direction": ["dir_"], "set_colour": ["colour_"], "set_kind": ["creature_", "17"],
    "set_effect": ["action_"], "set_look": ["look_"], "set_turn": ["still", "9.5 s"],
    "set_count": ["no_limit", "99"], "set_once": ["yes", "no"], "set_interval": ["19.75 s"],
    "set_trap_time": ["19.75 s"], "set_trap_more": ["19.75 s"], "set_snap": ["0.975 s"],
    "set_exit": ["cell_name"], "set_cell": ["cell_name"], "set_hand": ["cell_name"],
    "set_to": ["cell_name"],
    "set_place": ["5"], "set_hint": ["100"], "set_glyphs": ["5"], "set_bonus": ["17"],
    "set_base": ["20"],
}


def chip_texts(entries):
    """Every (text, source line) the settings row may show as one chip."""
    for label, values in CHIP_VALUES.items():
        if label not in entries:
            continue
        text, lineno = entries[label]
        for value in values:
            if value.endswith("_"):
                shown = [t for k, (t, _) in entries.items()
                         if k.startswith(value) and k[len(value):].isdigit()]
            else:
                shown = [filled(entries[value][0]) if value in entries else value]
            for each in shown:
                yield f"{text}: {each}", lineno
    for key, suffix in (("set_action", " 99/99"), ("action_new", ""), ("remove_action", "")):
        if key in entries:
            yield entries[key][0] + suffix, entries[key][1]


def check_chips(ruler, path, entries):
    if ruler.ft is None or any(key not in entries for key in ("keep_solution", "more", "set_action")):
        return
    beside = sum(ruler.width(text, SMALL) + CHIP_PAD + CHIP_GAP
                 for text in (entries["keep_solution"][0], entries["more"][0],
                              entries["set_action"][0] + " 99/99"))
    room = int(CHIP_ROW - 2 * CHIP_GAP - beside - CHIP_PAD)
    for text, lineno in chip_texts(entries):
        check_width(ruler, path, lineno, text, SMALL, room, CHIP)


def help_room(ruler, entries):
    cell = filled(entries["cell_name"][0]) if "cell_name" in entries else ""
    right = KEYED_HELP_RIGHT - ruler.width(cell, SMALL)
    return int(right - KEYED_HELP_GAP - KEYED_HELP_LEFT)


def tiles_room(ruler, entries):
    more = ruler.width(entries["more"][0], SMALL) if "more" in entries else 0
    # The chip may push "More >" past its slot, but not the row past its end.
    return int(CHIP_ROW - CHIP_GAP - more - CHIP_PAD - CHIP_GAP - CHIP_PAD - TILES_CHIP_LEFT)


def build_keyed(path, ruler):
    entries = read_keyed(path)
    check_chips(ruler, path, entries)
    for key, (text, lineno) in entries.items():
        shown = filled(text)
        if key.startswith("btn_"):
            room = KEYED_WIDE_BUTTONS.get(key, KEYED_BUTTON_ROOM)
            check_width(ruler, path, lineno, text, SMALL, room, KEYED_BUTTON)
        elif key == "row_open":
            check_width(ruler, path, lineno, shown, SMALL, KEYED_OPEN_ROW_ROOM, KEYED_OPEN_ROW)
        elif key.startswith("row_"):
            shown = text + " 90" if key == "row_level" else text
            check_width(ruler, path, lineno, shown, SMALL, 118, MENU)
        elif key.startswith("box_"):
            check_width(ruler, path, lineno, text, LARGE, BOX_ROOM, BOX)
        elif key.startswith(("tool_", "pick_")):
            check_width(ruler, path, lineno, shown, SMALL, help_room(ruler, entries), KEYED_HELP)
        elif key.startswith("floor_"):
            check_width(ruler, path, lineno, shown, SMALL, tiles_room(ruler, entries), TILES_CHIP)
        else:
            check_width(ruler, path, lineno, shown, SMALL, KEYED_LINE_ROOM, KEYED_LINE)
    return [f"{key} = {text}" for key, (text, _) in entries.items()]


BUILDERS = {"lang": build_lang, "help": build_help, "tutorial": build_tutorial,
            "keyed": build_keyed}


# --- all languages together ----------------------------------------------------

SOURCES = {  # kind -> (source name, game file name) for a language
    "lang": ("{}.lang.src", "{}.lang"),
    "help": ("{}.help.src", "{}.help.txt"),
    "tutorial": ("tutorial.{}.src", "tutorial.{}.txt"),
    "keyed": ("{}.editor.src", "{}.editor"),
}


def given_numbers(path, first, last):
    return {n for n, (text, _) in read_numbered(path, first, last).items() if text.strip()}


def tutorial_pages(lines):
    """The pictures of each page, in order: what must match from language to language."""
    pages, page = [], None
    for line in lines:
        if line == "*START_PAGE":
            page = []
        elif line.startswith("*END_PAGE"):
            pages.append(tuple(page))
            page = None
        elif page is not None and line.startswith("*"):
            page.append(line[1:])
    return pages


def compare_languages(source_dir, languages, built):
    """Every language must give what any other gives; returns the differences."""
    problems = []

    def differ(kind, label, sets):
        union = set().union(*sets.values())
        for language, have in sets.items():
            lacking = sorted(union - have)
            if lacking:
                others = [other for other, theirs in sets.items() if theirs & set(lacking)]
                path = os.path.join(source_dir, SOURCES[kind][0].format(language))
                shown = ", ".join(str(n) for n in lacking)
                problems.append(f"{path}: {label} {shown} missing (given by {', '.join(others)})")

    for kind, first, last, label in (("lang", 0, LINES - 1, "text"), ("help", 1, LINES, "hint")):
        sets = {}
        for language in languages:
            path = os.path.join(source_dir, SOURCES[kind][0].format(language))
            try:
                sets[language] = given_numbers(path, first, last)
            except (TextError, OSError, UnicodeDecodeError):
                pass  # already reported by the conversion
        if sets:
            differ(kind, label, sets)

    keys = {}
    for language in languages:
        path = os.path.join(source_dir, SOURCES["keyed"][0].format(language))
        try:
            keys[language] = set(read_keyed(path))
        except (TextError, OSError, UnicodeDecodeError):
            pass  # already reported by the conversion
    if keys:
        differ("keyed", "key", keys)

    pages = {language: tutorial_pages(built[language]["tutorial"])
             for language in languages if built[language].get("tutorial") is not None}
    if pages:
        reference = next(iter(pages))
        for language, mine in pages.items():
            path = os.path.join(source_dir, SOURCES["tutorial"][0].format(language))
            theirs = pages[reference]
            if len(mine) != len(theirs):
                problems.append(f"{path}: {len(mine)} pages, the {reference} tutorial has {len(theirs)}")
                continue
            for index, (a, b) in enumerate(zip(mine, theirs), 1):
                if a != b:
                    problems.append(f"{path}: page {index} shows pictures {list(a)}, "
                                    f"the {reference} tutorial {list(b)}")
    return problems


def check_game_file(path, expected):
    """The file the game reads: printable Latin-1 bytes, CR LF lines, and what the source makes."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as error:
        return [f"{path}: {error.strerror}"]
    problems = []
    for lineno, line in enumerate(data.split(b"\n")[:-1] if data.endswith(b"\n") else data.split(b"\n"), 1):
        if not line.endswith(b"\r"):
            problems.append(f"{path}:{lineno}: line does not end in CR LF")
            continue
        for col, byte in enumerate(line[:-1], 1):
            if byte < 32 or 127 <= byte < 160:
                problems.append(f"{path}:{lineno}: column {col}: byte {byte:#04x} is not printable Latin-1")
                break
    if not problems and data != "".join(line + "\r\n" for line in expected).encode("latin-1"):
        problems.append(f"{path}: differs from what its source makes now (stale build?)")
    return problems


def check_all(source_dir, languages, ruler, game_dir=None):
    problems = []
    built = {}
    for language in languages:
        built[language] = {}
        for kind, (source, output) in SOURCES.items():
            path = os.path.join(source_dir, source.format(language))
            try:
                lines = BUILDERS[kind](path, ruler)
            except TextError as error:
                problems.append(str(error))
                lines = None
            except (OSError, UnicodeDecodeError) as error:
                problems.append(f"{path}: {error}")
                lines = None
            built[language][kind] = lines
            if game_dir and lines is not None:
                problems += check_game_file(os.path.join(game_dir, output.format(language)), lines)
    return problems + compare_languages(source_dir, languages, built)


def check_main(argv):
    parser = argparse.ArgumentParser(prog="make_texts.py check")
    parser.add_argument("source_dir")
    parser.add_argument("languages", nargs="+")
    parser.add_argument("--font", help="TrueType file to measure widths with")
    parser.add_argument("--game-dir", help="folder of the converted files to check as well")
    args = parser.parse_args(argv)
    ruler = Ruler(args.font)
    if args.font and ruler.ft is None:
        print("make_texts: error: cannot measure with the font given", file=sys.stderr)
        return 1
    problems = check_all(args.source_dir, args.languages, ruler, args.game_dir)
    for problem in problems:
        print(f"make_texts: error: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"make_texts: {len(args.languages)} languages checked")
    return 0


def main(argv):
    if argv[:1] == ["check"]:
        return check_main(argv[1:])
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("kind", choices=sorted(BUILDERS))
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--font", help="TrueType file to measure widths with")
    args = parser.parse_args(argv)
    try:
        lines = BUILDERS[args.kind](args.source, Ruler(args.font))
    except TextError as error:
        print(f"make_texts: error: {error}", file=sys.stderr)
        return 1
    except (OSError, UnicodeDecodeError) as error:
        print(f"make_texts: error: {args.source}: {error}", file=sys.stderr)
        return 1
    write_latin1(args.output, lines)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
