# Every language, as a new player meets it: the language screen lists all
# five, and picking one shows the profile screen, the title, the options,
# the player screen again, level 1 with its first hint, and the pause menu,
# each menu with the rows of that language's game/<language>.lang.
#
# For a look by eye, LANGUAGE_SHOTS=1 runs the same walk in a real window
# under Xvfb and keeps a picture of every screen in <work>/<language>/.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/menu_rows.inc"
copy_run_folder
cd "$WORK"

# The walk, each row clicked where the game shows it: the language (its key
# is its place in the list of five), "New" and the name, the player, the
# options and back, the player screen and back, then START and level 1's
# first hint, and the pause.
walk_script() {  # LANGUAGE KEY SCRIPT
    echo "5 state $1/language.json" > "$3"
    click_row run "$3" 6 "$2"
    echo "14 state $1/profile-new.json" >> "$3"
    click_row run "$3" 16 CREATE
    printf '22 type ann\n24 key enter\n' >> "$3"
    click_row run "$3" 28 PLAY_ANN
    echo "40 state $1/title.json" >> "$3"
    click_row run "$3" 42 OPTIONS
    echo "52 state $1/options.json" >> "$3"
    click_row run "$3" 54 BACK
    click_row run "$3" 62 LOAD
    echo "72 state $1/profile.json" >> "$3"
    click_row run "$3" 74 BACK
    click_row run "$3" 84 START
    cat >> "$3" <<SCRIPT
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
    walk_script "$language" "$index" "$language/walk.script"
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
