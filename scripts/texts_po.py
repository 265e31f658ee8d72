#!/usr/bin/env python3
"""The game's texts as gettext PO files, for translators, and back.

    texts_po.py po    TEXTS_DIR PO_DIR   sources -> PO_DIR/zorvinks.pot and PO_DIR/<language>.po
    texts_po.py texts TEXTS_DIR PO_DIR   PO_DIR/<language>.po -> the language's sources

The sources in TEXTS_DIR stay the master copy: <language>.lang.src,
<language>.help.src, tutorial.<language>.src and <language>.editor.src
(formats in make_texts.py).
Every language found there gets a PO file; English gives the msgids. Each
text is one entry, told apart by its context: "text N" for language line N,
"hint K" for hint K, "tutorial page P" (", part M" when the page's text is
split by pictures or comments) for a tutorial page, "editor KEY" for the
editor's text KEY. A hint's '|' line breaks
become newlines in the PO file.

Going back, each language's own sources are the frame the translations are
put into: comments, blank lines, quoting and the tutorial's pictures stay as
they are and only the texts change, so the sources and the PO files turn into
each other byte for byte. A language without sources yet (a new one) starts
from the English frame. An empty (untranslated) msgstr takes the English
text, as gettext shows the msgid; fuzzy entries are taken as they are.
The PO header of an existing PO file is kept when the file is written again.
"""

import os
import re
import sys

KINDS = (  # kind, source name pattern
    ("lang", "{}.lang.src"),
    ("help", "{}.help.src"),
    ("tutorial", "tutorial.{}.src"),
    ("editor", "{}.editor.src"),
)
MASTER = "english"
TEMPLATE = "zorvinks.pot"
# The PO header's Language for the languages the game has; a new language's
# translator sets it in the header, which is kept from then on.
LANGUAGE_CODES = {"english": "en", "italiano": "it", "deutsch": "de", "francais": "fr", "espanol": "es"}


class PoError(Exception):
    pass


# --- the sources as frames with slots -------------------------------------------

class Slot:
    """One translatable text of a source file and the lines it came from."""

    def __init__(self, key, text, number="", quoted=False):
        self.key = key          # the PO context
        self.text = text        # the text as the PO file shows it
        self.number = number    # "12" in "12 Score" (numbered files)
        self.quoted = quoted    # written in double quotes in the source
        self.comments = []      # the comment block just above, for translators
        self.line = 0           # first source line, for the PO reference


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    lines = raw.split("\n")
    if raw.endswith("\n"):
        lines.pop()
    return lines, raw.endswith("\n")


def comment_text(line):
    return line[1:].strip()


def parse_numbered(kind, lines):
    """A frame of numbered lines: fixed lines are strings, texts are Slots."""
    # The comment block above a group of texts explains each of them.
    frame, comments, after_text = [], [], False
    for lineno, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            frame.append(line)
            if not line.strip():
                comments = []
            elif after_text:
                comments = [comment_text(line)]
            else:
                comments.append(comment_text(line))
            after_text = False
            continue
        after_text = True
        if kind == "editor":
            number, _, text = line.partition(" = ")
        else:
            number, _, text = line.partition(" ")
        quoted = len(text) >= 2 and text.startswith('"') and text.endswith('"')
        if quoted:
            text = text[1:-1]
        well_formed = number.isidentifier() if kind == "editor" else number.isdigit()
        if not well_formed or not text:
            frame.append(line)  # left to the game's text check to report
            continue
        if kind == "editor":
            key = f"editor {number}"
        else:
            key = f"{'text' if kind == 'lang' else 'hint'} {int(number)}"
        slot = Slot(key, text.replace("|", "\n") if kind == "help" else text, number, quoted)
        slot.comments, slot.line = list(comments), lineno
        frame.append(slot)
    return frame


def parse_tutorial(lines):
    """Pages of text runs: the lines between *START_PAGE, *IMAGE, *END_PAGE
    and comment lines are one text each; the rest of the file is fixed."""
    frame, run, page, part, inside = [], [], 0, 0, False

    def close_run():
        nonlocal run, part
        if any(text.strip() for text, _ in run):
            part += 1
            key = f"tutorial page {page}" + (f", part {part}" if part > 1 else "")
            slot = Slot(key, "\n".join(text for text, _ in run))
            slot.line = run[0][1]
            frame.append(slot)
        else:
            frame.extend(text for text, _ in run)
        run = []

    for lineno, line in enumerate(lines, 1):
        if inside and not line.startswith("*") and not line.startswith("#"):
            run.append((line, lineno))
            continue
        if inside:
            close_run()
        if line == "*START_PAGE":
            inside, page, part = True, page + 1, 0
        elif line.startswith("*END_PAGE"):
            inside = False
        frame.append(line)
    if inside:
        close_run()
    # Page parts share the page's number; only a split page says "part 1".
    keys = [item.key for item in frame if isinstance(item, Slot)]
    for item in frame:
        if isinstance(item, Slot) and f"{item.key}, part 2" in keys:
            item.key += ", part 1"
    return frame


def parse_source(kind, path):
    lines, final_newline = read_lines(path)
    frame = parse_tutorial(lines) if kind == "tutorial" else parse_numbered(kind, lines)
    return frame, final_newline


def slots(frame):
    return [item for item in frame if isinstance(item, Slot)]


def languages_in(texts_dir):
    names = sorted(name[: -len(".lang.src")] for name in os.listdir(texts_dir) if name.endswith(".lang.src"))
    if MASTER not in names:
        raise PoError(f"{texts_dir}: no {MASTER}.lang.src to take the msgids from")
    return [MASTER] + [name for name in names if name != MASTER]


# --- writing PO files --------------------------------------------------------------

def quote(text):
    """A PO string: one quoted line per text line, as msgcat --no-wrap writes it."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    parts = escaped.split("\n")
    pieces = [part + "\\n" for part in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    if len(pieces) == 1:
        return f'"{pieces[0]}"'
    return '""\n' + "\n".join(f'"{piece}"' for piece in pieces)


def default_header(language):
    fields = [
        "Project-Id-Version: zorvinks",
        "Report-Msgid-Bugs-To: developers@zorvinks.invalid",
        "PO-Revision-Date: 2026-12-16 12:00+0000",
        "Last-Translator: The Zorvinks developers <developers@zorvinks.invalid>",
        "Language-Team: " + (language or "none"),
        "Language: " + (LANGUAGE_CODES.get(language, language) if language else ""),
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=UTF-8",
        "Content-Transfer-Encoding: 8bit",
    ]
    return "".join(field + "\n" for field in fields)


def write_po(path, header, entries):
    """entries: (slot of the master, reference, translation or "")."""
    out = ["# Zorvinks texts. Made by `make po` from content/texts; `make texts` takes",
           "# the translations back into content/texts.",
           'msgid ""', "msgstr " + quote(header), ""]
    for slot, reference, translation in entries:
        out += [f"#. {line}" if line else "#." for line in slot.comments]
        out.append(f"#: {reference}")
        out.append(f'msgctxt "{slot.key}"')
        out.append("msgid " + quote(slot.text))
        out.append("msgstr " + quote(translation))
        out.append("")
    data = "\n".join(out[:-1]) + "\n"
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(data)
    os.replace(tmp, path)


def make_po(texts_dir, po_dir):
    languages = languages_in(texts_dir)
    os.makedirs(po_dir, exist_ok=True)
    master = {}
    for kind, pattern in KINDS:
        name = pattern.format(MASTER)
        frame, _ = parse_source(kind, os.path.join(texts_dir, name))
        master[kind] = [(slot, f"{name}:{slot.line}") for slot in slots(frame)]
    all_master = [entry for kind, _ in KINDS for entry in master[kind]]
    keys = [slot.key for slot, _ in all_master]
    duplicate = next((key for key in keys if keys.count(key) > 1), None)
    if duplicate:
        raise PoError(f"{texts_dir}: '{duplicate}' is given twice in the {MASTER} sources")

    write_po(os.path.join(po_dir, TEMPLATE), default_header(""),
             [(slot, reference, "") for slot, reference in all_master])
    for language in languages:
        translations = {}
        for kind, pattern in KINDS:
            path = os.path.join(texts_dir, pattern.format(language))
            if os.path.exists(path):
                frame, _ = parse_source(kind, path)
                translations.update((slot.key, slot.text) for slot in slots(frame))
        path = os.path.join(po_dir, language + ".po")
        header = read_po(path)[0] if os.path.exists(path) else None
        write_po(path, header if header is not None else default_header(language),
                 [(slot, reference, translations.get(slot.key, "")) for slot, reference in all_master])
    return languages


# --- reading PO files ------------------------------------------------------------------

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}


def unquote(literal, path, lineno):
    if not (len(literal) >= 2 and literal.startswith('"') and literal.endswith('"')):
        raise PoError(f"{path}:{lineno}: expected a quoted string, found {literal}")
    body, out, i = literal[1:-1], [], 0
    while i < len(body):
        ch = body[i]
        if ch == "\\":
            if i + 1 >= len(body) or body[i + 1] not in ESCAPES:
                raise PoError(f"{path}:{lineno}: unknown escape in {literal}")
            out.append(ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def read_po(path):
    """(header, {context: (msgid, msgstr)}) of a PO file; obsolete entries are skipped."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    entries, header = {}, None
    current, field = {}, None

    def finish():
        nonlocal current, header
        if "msgid" in current:
            if current["msgid"] == "" and "msgctxt" not in current:
                header = current.get("msgstr", "")
            elif "msgctxt" in current:
                entries[current["msgctxt"]] = (current["msgid"], current.get("msgstr", ""))
        current = {}

    for lineno, line in enumerate(lines, 1):
        line = line.strip()
        if not line or line.startswith("#"):
            if not line:
                finish()
                field = None
            continue
        match = re.match(r"^(msgctxt|msgid|msgstr|msgid_plural|msgstr\[\d+\])\s+(.*)$", line)
        if match:
            field = match.group(1)
            if field in current or (field == "msgctxt" and "msgid" in current):
                finish()
            current[field] = unquote(match.group(2), path, lineno)
        elif line.startswith('"') and field:
            current[field] += unquote(line, path, lineno)
        else:
            raise PoError(f"{path}:{lineno}: cannot read '{line}'")
    finish()
    return header, entries


# --- putting translations back -------------------------------------------------------------

def numbered_line(slot, kind):
    text = slot.text.replace("\n", "|") if kind == "help" else slot.text
    needs_quotes = text != text.strip() or (len(text) >= 2 and text.startswith('"') and text.endswith('"'))
    separator = " = " if kind == "editor" else " "
    return f"{slot.number}{separator}" + (f'"{text}"' if slot.quoted or needs_quotes else text)


def check_translation(kind, key, text, path):
    if kind in ("lang", "editor") and "\n" in text:
        raise PoError(f"{path}: {key}: a language line cannot hold a line break")
    if kind == "tutorial":
        for line in text.split("\n"):
            if line.startswith("*") or line.startswith("#"):
                raise PoError(f"{path}: {key}: a tutorial line cannot start with '{line[0]}'")


def fill_frame(kind, frame, master_frame, translations, po_path):
    """The language's frame with every text replaced by its translation;
    texts the frame lacks are added after the master's text before them."""
    have = {slot.key for slot in slots(frame)}
    master_slots = slots(master_frame)
    if kind == "tutorial" and have != {slot.key for slot in master_slots}:
        # The pages differ from the master's: take the master's pages.
        frame = [item if not isinstance(item, Slot) else Slot(item.key, item.text) for item in master_frame]
        have = {slot.key for slot in master_slots}
    for index, slot in enumerate(master_slots):
        if slot.key in have:
            continue
        new = Slot(slot.key, slot.text, slot.number, slot.quoted)
        before = [s.key for s in master_slots[:index] if s.key in have]
        at = len(frame)
        if before:
            at = next(i for i, item in enumerate(frame) if isinstance(item, Slot) and item.key == before[-1]) + 1
        frame.insert(at, new)
        have.add(slot.key)
    master_text = {slot.key: slot.text for slot in master_slots}
    for slot in slots(frame):
        text = translations.get(slot.key)
        if text is None:
            continue  # not in the PO file: the source keeps its own
        if text == "":
            text = master_text.get(slot.key, slot.text)
        check_translation(kind, slot.key, text, po_path)
        slot.text = text
    return frame


def write_source(path, kind, frame, final_newline):
    lines = []
    for item in frame:
        if not isinstance(item, Slot):
            lines.append(item)
        elif kind == "tutorial":
            lines.extend(item.text.split("\n"))
        else:
            lines.append(numbered_line(item, kind))
    data = "\n".join(lines) + ("\n" if final_newline else "")
    with open(path, encoding="utf-8") as f:
        if f.read() == data:
            return False
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def take_texts(texts_dir, po_dir):
    """Every PO file of po_dir back into its language's sources; returns what changed."""
    changed = []
    names = sorted(name for name in os.listdir(po_dir) if name.endswith(".po"))
    for name in names:
        language = name[:-3]
        po_path = os.path.join(po_dir, name)
        _, entries = read_po(po_path)
        translations = {key: msgstr for key, (_, msgstr) in entries.items()}
        for kind, pattern in KINDS:
            master_frame, master_newline = parse_source(kind, os.path.join(texts_dir, pattern.format(MASTER)))
            path = os.path.join(texts_dir, pattern.format(language))
            if os.path.exists(path):
                frame, final_newline = parse_source(kind, path)
            else:
                frame, final_newline = parse_source(kind, os.path.join(texts_dir, pattern.format(MASTER)))
                with open(path, "w", encoding="utf-8"):
                    pass
            frame = fill_frame(kind, frame, master_frame, translations, po_path)
            if write_source(path, kind, frame, final_newline):
                changed.append(path)
    return changed


def main(argv):
    if len(argv) != 3 or argv[0] not in ("po", "texts"):
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    action, texts_dir, po_dir = argv
    try:
        if action == "po":
            languages = make_po(texts_dir, po_dir)
            print(f"texts_po: {TEMPLATE} and {len(languages)} PO files in {po_dir}")
        else:
            changed = take_texts(texts_dir, po_dir)
            for path in changed:
                print(f"texts_po: updated {path}")
            if not changed:
                print("texts_po: the sources already hold every translation")
    except (PoError, OSError, UnicodeDecodeError) as error:
        print(f"texts_po: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
