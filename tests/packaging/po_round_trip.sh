# The translators' round trip on a copy of the game's text sources: make po
# writes PO files that gettext's own tools accept and would write the same
# way; make texts takes them back without changing a byte; a translator's
# edit (in a PO file an editor has rewrapped) lands in the right source line
# and in the game's file, and the next make po gives the edited PO file
# back byte for byte; a new language starts from the template.
# Usage: po_round_trip.sh SOURCE_DIR WORK_DIR
set -eu
SOURCE="$1"
WORK="$2"
. "$(dirname "$0")/common.inc"
enter_fresh_folder "$WORK"
cp -R "$SOURCE/content/texts" texts
po() { python3 "$SOURCE/scripts/texts_po.py" po texts "$1" > /dev/null || fail "make po into $1"; }
texts() { python3 "$SOURCE/scripts/texts_po.py" texts texts "$1" > /dev/null || fail "make texts from $1"; }

po first
[ -s first/zorvinks.pot ] || fail "no template"
languages=$(ls texts/*.lang.src | sed 's|.*/||; s|\.lang\.src$||')
for language in $languages; do
    file="first/$language.po"
    msgfmt --check -o /dev/null "$file" || fail "msgfmt --check $file"
    msgcat --no-wrap "$file" | cmp -s - "$file" || fail "$file is not as gettext writes it"
done
# Every text of every kind is in the template, under its own context.
for context in "text 8" "hint 1" "tutorial page 1"; do
    grep -qx "msgctxt \"$context\"" first/zorvinks.pot || fail "template lacks '$context'"
done

# Sources -> PO -> sources, unchanged.
texts first
diff -r "$SOURCE/content/texts" texts > diff.txt || fail "sources changed: $(head -5 diff.txt)"

# A translator edits German in an editor that wraps long lines: a menu label,
# a hint over two lines and the first line of the first tutorial page.
python3 - first/deutsch.po edited.po <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
def set_msgstr(context, value):
    global text
    pattern = r'(msgctxt "%s"\nmsgid (?:"[^\n]*"\n)+)msgstr (?:"[^\n]*"\n)+' % re.escape(context)
    lines = [line for line in value.replace("\n", "\\n\n").split("\n") if line]
    quoted = "".join('"%s"\n' % line for line in lines)
    if len(lines) > 1:
        quoted = '""\n' + quoted
    text, count = re.subn(pattern, lambda m: m.group(1) + "msgstr " + quoted, text)
    assert count == 1, context
set_msgstr("text 8", "Los geht's")
set_msgstr("hint 1", "Zorvinks laufen geradeaus.\nNimm den Pfeil nach unten.")
page = re.search(r'msgctxt "tutorial page 1"\nmsgid (?:"[^\n]*"\n)+msgstr ((?:"[^\n]*"\n)+)', text).group(1)
first_line = re.search(r'"([^"\\]+)\\n"', page).group(1)
text = text.replace('msgstr ""\n"%s\\n"' % first_line, 'msgstr ""\n"Hallo Zorvinks-Fan!\\n"', 1)
open(sys.argv[2], "w", encoding="utf-8").write(text)
EOF
mkdir translated
msgcat -w 40 edited.po > translated/deutsch.po || fail "msgcat"
msgfmt --check -o /dev/null translated/deutsch.po || fail "the edited file"
texts translated
changed=$(diff "$SOURCE/content/texts/deutsch.lang.src" texts/deutsch.lang.src | grep -c '^>' || true)
[ "$changed" = 1 ] || fail "the label edit changed $changed lines of deutsch.lang.src"
grep -qx "8 Los geht's" texts/deutsch.lang.src || fail "label not in the source"
grep -qx "1 Zorvinks laufen geradeaus.|Nimm den Pfeil nach unten." texts/deutsch.help.src ||
    fail "hint not in the source"
grep -qx "Hallo Zorvinks-Fan!" texts/tutorial.deutsch.src || fail "tutorial line not in the source"
for language in $languages; do
    [ "$language" = deutsch ] && continue
    for file in "$language.lang.src" "$language.help.src" "tutorial.$language.src"; do
        cmp -s "$SOURCE/content/texts/$file" "texts/$file" || fail "$file changed"
    done
done
python3 texts/make_texts.py lang texts/deutsch.lang.src deutsch.lang || fail "building the game file"
sed -n 9p deutsch.lang | grep -q "^Los geht's" || fail "the game's file lacks the label"

# PO -> sources -> PO, unchanged.
po second
cmp -s edited.po second/deutsch.po || fail "the edited PO file came back changed: $(diff edited.po second/deutsch.po | head -5)"

# A new language from the template: untranslated texts are the English ones,
# the translator's header stays.
sed 's/^"Language: \\n"$/"Language: pt\\n"/' second/zorvinks.pot > new.po
grep -q '"Language: pt' new.po || fail "no header to set"
mkdir newlanguage
mv new.po newlanguage/portugues.po
texts newlanguage
for file in portugues.lang.src portugues.help.src tutorial.portugues.src; do
    [ -s "texts/$file" ] || fail "no $file for the new language"
done
python3 texts/make_texts.py check texts english portugues > check.log 2>&1 || fail "new language: $(cat check.log)"
po newlanguage
grep -q '"Language: pt' newlanguage/portugues.po || fail "the new language's header was lost"
echo "ok"
