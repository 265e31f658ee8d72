# Every language, as a new player meets it: the language screen lists all
# five, and picking one shows the profile screen, the title, the options,
# the player screen again, level 1 with its first hint, and the pause menu,
# each menu with the rows of that language's game/<language>.lang.
#
# For a look by eye, LANGUAGE_SHOTS=1 runs the same walk in a real window
# under Xvfb and keeps a picture of every screen in <work>/<language>/.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"

# Rows are 32 high: language rows from y 160 (five files, in name order),
# profile rows from y 130, title and options rows from y 160.
row() { echo $(($1 + 32 * $2 + 16)); }

walk_script() {  # LANGUAGE ROW
    cat <<SCRIPT
5 state $1/language.json
6 mouse 320 $(row 160 "$2")
6 click left 5
14 state $1/profile-new.json
16 mouse 300 $(row 130 0)
16 click left 5
22 type ann
24 key enter
28 mouse 300 $(row 130 0)
28 click left 5
40 state $1/title.json
42 mouse 320 $(row 160 1)
42 click left 5
52 state $1/options.json
54 mouse 320 $(row 160 6)
54 click left 5
62 mouse 320 $(row 160 2)
62 click left 5
72 state $1/profile.json
74 mouse 300 $(row 130 2)
74 click left 5
84 mouse 320 $(row 160 0)
84 click left 5
90 mouse 320 60
100 state $1/hint.json
104 click left 5
115 key escape
125 state $1/pause.json
130 quit
SCRIPT
}

index=0
for language in deutsch english espanol francais italiano; do
    rm -rf run/user
    mkdir -p run/user "$language"
    walk_script "$language" "$index" > "$language/walk.script"
    if [ "${LANGUAGE_SHOTS:-0}" = 1 ]; then
        for screen in language profile-new title options profile hint pause; do
            frame=$(grep " state $language/$screen.json" "$language/walk.script" | cut -d' ' -f1)
            echo "$frame shot $language/$screen.png"
        done | cat - "$language/walk.script" | sort -s -n -k1,1 > "$language/shots.script"
        SDL_AUDIODRIVER=dummy in_xvfb "$GAME" --step-ms 16 --seed 1 --data run \
            --script "$language/shots.script" > "$language/walk.log" 2>&1 \
            || fail "$language: exit status $?: $(tail -3 "$language/walk.log")"
    else
        "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run \
            --script "$language/walk.script" > "$language/walk.log" 2>&1 \
            || fail "$language: exit status $?: $(tail -3 "$language/walk.log")"
    fi
    index=$((index + 1))
done

python3 - <<'PY' || fail "language screens"
import json

LANGUAGES = ["deutsch", "english", "espanol", "francais", "italiano"]

def lines(language):
    with open(f"run/game/{language}.lang", "rb") as f:
        return f.read().decode("latin-1").split("\r\n")

def shown(language, screen):
    s = json.load(open(f"{language}/{screen}.json"))
    return s, [row["label"] for row in s["menu"]]

# Each language names itself, in the first line of its own file.
OWN_NAMES = ["Deutsch", "English", "Español", "Français", "Italiano"]
assert [lines(language)[0] for language in LANGUAGES] == OWN_NAMES
for language in LANGUAGES:
    L = lines(language)
    s, rows = shown(language, "language")
    assert s["screen"] == "language" and rows == OWN_NAMES, (language, s["screen"], rows)
    expected = {
        "profile-new": ("profile", [L[31], L[19]]),
        "title": ("title", [L[8], L[21], L[23], L[22], L[2], L[1], L[24]]),
        # Game mode 1 (Normal) and a window, as a new player starts.
        "options": ("title", [L[59] + ": " + L[51], L[60] + ": " + L[71], L[73], L[25], L[26],
                              L[74], L[19]]),
        # Each player with their own level ("ANN, Level 1"); Back as everywhere.
        "profile": ("profile", ["ANN," + L[12] + " 1", L[31], L[19]]),
        "hint": ("play", []),
        "pause": ("pause", [L[14], L[25], L[26], L[16]]),
    }
    for screen, (name, labels) in expected.items():
        s, rows = shown(language, screen)
        assert s["langName"] == language, (language, screen, s["langName"])
        assert s["screen"] == name, (language, screen, s["screen"])
        assert rows == labels, (language, screen, rows, labels)
    assert all(L[n] for n in (1, 2, 8, 14, 16, 19, 21, 22, 23, 24, 25, 26, 31)), (language, "empty row label")
# The player made in the last language keeps it.
assert b"italiano\r\n" in open("run/user/ANN.user", "rb").read()
PY
echo "ok"
