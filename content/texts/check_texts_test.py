#!/usr/bin/env python3
"""The text check must refuse real faults: each case copies the shipped
sources of every language, spoils one thing and expects the check to fail
naming it; the unspoiled copy must pass, so a check that fails on anything
shows up here too.

    check_texts_test.py SOURCE_DIR FONT LANGUAGE...
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_texts  # noqa: E402


def replace_line(path, start, new):
    """Replaces the first source line that starts with `start` (None: drops it)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        if line.startswith(start):
            if new is None:
                del lines[i]
            else:
                lines[i] = new
            break
    else:
        raise AssertionError(f"{path}: no line starts with {start!r}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def append(path, text):
    with open(path, "a", encoding="utf-8") as f:
        f.write(text)


def spoil_game_file(game_dir, name, data):
    with open(os.path.join(game_dir, name), "wb") as f:
        f.write(data)


# (what is spoiled, how, words the error must contain)
CASES = [
    ("menu label too wide", lambda d, g: replace_line(f"{d}/deutsch.lang.src", "8 ", "8 Das Spiel jetzt starten"),
     ["deutsch.lang.src", "menu button"]),
    ("volume label too wide", lambda d, g: replace_line(f"{d}/francais.lang.src", "25 ", "25 Musique de fond"),
     ["francais.lang.src", "volume button"]),
    ("message-box line too wide", lambda d, g: replace_line(f"{d}/espanol.lang.src", "53 ", "53 ¡Tienes una misión nueva y muy importante!"),
     ["espanol.lang.src", "message box"]),
    ("title block too wide", lambda d, g: replace_line(f"{d}/english.lang.src", "11 ", '11 "The player who is playing right now is called "'),
     ["english.lang.src", "title block"]),
    ("hint line too wide", lambda d, g: replace_line(f"{d}/italiano.help.src", "11 ", "11 Non c'è la freccia che ti serve adesso?|Aspetta."),
     ["italiano.help.src", "hint scroll"]),
    ("hint with six lines", lambda d, g: replace_line(f"{d}/deutsch.help.src", "16 ", "16 a|b|c|d|e|f"),
     ["deutsch.help.src", "6 lines"]),
    ("editor chip too wide", lambda d, g: replace_line(f"{d}/deutsch.editor.src", "action_16 ", "action_16 = die Basis an ein ganz anderes Feld versetzen"),
     ["deutsch.editor.src", "settings row"]),
    ("editor question too wide with the longest name", lambda d, g: replace_line(f"{d}/francais.editor.src", "replace_question ", "replace_question = Veux-tu vraiment remplacer le niveau {name} ?"),
     ["francais.editor.src", "an editor line"]),
    ("editor message-box line too wide", lambda d, g: replace_line(f"{d}/italiano.editor.src", "box_name_unusable ", "box_name_unusable = Questo nome non va bene per un livello"),
     ["italiano.editor.src", "message box"]),
    ("tutorial line too wide", lambda d, g: replace_line(f"{d}/tutorial.francais.src", "Bienvenue", "Bienvenue dans Zorvinks, le jeu où de petits marcheurs rentrent chez eux !"),
     ["tutorial.francais.src", "tutorial page"]),
    ("tutorial text into the pictures", lambda d, g: replace_line(f"{d}/tutorial.espanol.src", "Su casa es", "1\n2\n3\n4\n5\n6\n7\n8\n9"),
     ["tutorial.espanol.src", "runs into the pictures"]),
    ("used language line missing", lambda d, g: replace_line(f"{d}/francais.lang.src", "44 ", None),
     ["francais.lang.src", "text 44 is missing"]),
    ("used language line empty", lambda d, g: replace_line(f"{d}/espanol.lang.src", "29 ", '29 ""'),
     ["espanol.lang.src", "text 29 is empty"]),
    ("extra line in one language", lambda d, g: append(f"{d}/italiano.lang.src", "\n98 Solo in italiano\n"),
     ["english.lang.src", "text 98 missing", "italiano"]),
    ("hint missing in one language", lambda d, g: replace_line(f"{d}/espanol.help.src", "33 ", None),
     ["espanol.help.src", "hint 33 missing"]),
    ("tutorial page missing in one language", lambda d, g: replace_line(f"{d}/tutorial.deutsch.src", "*END_FILE", "*START_PAGE\nNoch eine Seite.\n*END_PAGE\n*END_FILE"),
     ["pages, the"]),
    ("tutorial picture differs", lambda d, g: replace_line(f"{d}/tutorial.espanol.src", "*SCENE:8", "*SCENE:9"),
     ["tutorial.espanol.src", "pictures ['SCENE:9']"]),
    ("oe ligature", lambda d, g: replace_line(f"{d}/francais.help.src", "16 ", "16 Trop rapide ? Reprends ton sœur."),
     ["francais.help.src", "not a Latin-1 character"]),
    ("German low quotes", lambda d, g: replace_line(f"{d}/deutsch.lang.src", "22 ", "22 „Hilfe“"),
     ["deutsch.lang.src", "not a Latin-1 character"]),
    ("curly apostrophe", lambda d, g: replace_line(f"{d}/tutorial.francais.src", "Bienvenue", "C’est parti !"),
     ["tutorial.francais.src", "not a Latin-1 character"]),
    ("control character", lambda d, g: replace_line(f"{d}/english.help.src", "16 ", "16 Too quick?\tPress Esc."),
     ["english.help.src", "control character"]),
    ("C1 byte in a game file", lambda d, g: spoil_game_file(g, "deutsch.lang", b"Spielen\x85\r\n"),
     ["deutsch.lang", "not printable Latin-1"]),
    ("game file without CR", lambda d, g: spoil_game_file(g, "espanol.help.txt", b"Hola\n"),
     ["espanol.help.txt", "CR LF"]),
    ("stale game file", lambda d, g: spoil_game_file(g, "tutorial.italiano.txt", b"*END_FILE\r\n"),
     ["tutorial.italiano.txt", "differs"]),
]


def run_check(source_dir, game_dir, ruler, languages):
    """The problems the check reports, as one text."""
    return "\n".join(make_texts.check_all(source_dir, languages, ruler, game_dir))


def build_game_files(sources, game, languages, ruler):
    os.makedirs(game)
    for language in languages:
        for kind, (source, output) in make_texts.SOURCES.items():
            lines = make_texts.BUILDERS[kind](os.path.join(sources, source.format(language)), ruler)
            make_texts.write_latin1(os.path.join(game, output.format(language)), lines)


def fresh_copy(root, clean, name):
    """A copy of the clean sources and game files to spoil."""
    copy = os.path.join(root, name)
    shutil.copytree(clean, copy)
    return os.path.join(copy, "src"), os.path.join(copy, "game")


def main(argv):
    source_dir, font, languages = argv[0], argv[1], argv[2:]
    if not os.path.exists(font):
        print(f"FAIL: the game font {font} is not installed (scripts/install-deps.sh installs it)")
        return 1
    ruler = make_texts.Ruler(font)  # one ruler: its glyph widths are measured once
    if ruler.ft is None:
        print("FAIL: cannot measure with the game font")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as root:
        clean = os.path.join(root, "clean")
        sources, game = os.path.join(clean, "src"), os.path.join(clean, "game")
        shutil.copytree(source_dir, sources, ignore=lambda folder, names: [
            n for n in names if not n.endswith(".src")])
        build_game_files(sources, game, languages, ruler)
        problems = run_check(sources, game, ruler, languages)
        if problems:
            failures.append(f"the shipped texts fail the check:\n{problems}")
        for index, (what, spoil, words) in enumerate(CASES):
            sources, game = fresh_copy(root, clean, f"case{index}")
            spoil(sources, game)
            problems = run_check(sources, game, ruler, languages)
            if not problems:
                failures.append(f"{what}: the check passed")
            elif not all(word in problems for word in words):
                failures.append(f"{what}: expected {words} in:\n{problems}")
        # The command the tests run fails too, not only the function.
        tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_texts.py")
        sources, game = fresh_copy(root, clean, "command")
        CASES[0][1](sources, game)
        result = subprocess.run([sys.executable, tool, "check", sources, *languages, "--font", font,
                                 "--game-dir", game], capture_output=True, text=True)
        if result.returncode == 0 or "menu button" not in result.stderr:
            failures.append(f"make_texts.py check on a spoiled copy: status {result.returncode}, "
                            f"{result.stderr}")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print(f"ok: {len(CASES)} spoiled copies refused, the shipped texts pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
