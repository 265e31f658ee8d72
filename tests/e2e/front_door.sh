# The way in, as a new player meets it: a first start without a game.cfg
# shows the language screen, then the profile screen; a name typed and
# chosen writes its profile and game.cfg and leads to the title, where START
# plays level 1. A second start from the same folder arrives at the title
# with that player, keeps a volume changed in the options, and START resumes
# the level and score the profile holds.
. "$(dirname "$0")/common.inc" "$@"
. "$TESTS/e2e/menu_rows.inc"
copy_run_folder
rm -rf "$WORK/run/user"
mkdir -p "$WORK/run/user"
cd "$WORK"

run_game() {
    "$GAME" --headless --no-draw --step-ms 16 --seed 1 --data run --script "$1" > "$1.log" 2>&1 \
        || fail "$1: exit status $?: $(tail -3 "$1.log")"
}

# Every menu row is clicked where the game shows it: the language "english"
# (the second of five, key 1), then the profile screen's "New" and the name
# typed, then START on the title.
echo "5 state first-language.json" > first.script
click_row run first.script 6 1 1
echo "12 state first-profile.json" >> first.script
click_row run first.script 14 CREATE 1
printf '18 type ann\n20 key enter\n24 state first-typed.json\n' >> first.script
click_row run first.script 26 PLAY_ANN 1
echo "34 state first-title.json" >> first.script
click_row run first.script 36 START 1
printf '50 state first-play.json\n52 quit\n' >> first.script
run_game first.script

python3 - <<'PY' || fail "first start"
import json
def state(name):
    return json.load(open(name))
s = state("first-language.json")
assert s["screen"] == "language", s["screen"]
assert [row["label"] for row in s["menu"]] == ["Deutsch", "English", "Español", "Français", "Italiano"], s["menu"]
s = state("first-profile.json")
assert s["screen"] == "profile", s["screen"]
assert [row["key"] for row in s["menu"]] == ["CREATE", "BACK"], s["menu"]
assert s["langName"] == "english", s["langName"]
s = state("first-typed.json")
assert [row["key"] for row in s["menu"]] == ["PLAY_ANN", "CREATE", "BACK"], s["menu"]
s = state("first-title.json")
assert s["screen"] == "title" and s["userName"] == "ANN", (s["screen"], s["userName"])
assert [row["key"] for row in s["menu"]] == ["START", "OPTIONS", "LOAD", "TUTOR", "CUSTOM", "EDITOR", "QUIT"], s["menu"]
s = state("first-play.json")
assert s["screen"] == "play" and s["gameState"] == 1, (s["screen"], s["gameState"])
assert s["currentLevel"] == 1 and s["userName"] == "ANN", s
profile = open("run/user/ANN.user", "rb").read()
assert len(profile) == 54, len(profile)
assert profile.startswith(b"ANN\r\n") and b"english\r\n" in profile, profile
assert open("run/user/game.cfg", "rb").read() == b"ANN\r\nenglish\r\n"
PY

# The player got on to level 2 with 500 points in an earlier game.
python3 - <<'PY' || fail "editing the profile"
import struct
data = bytearray(open("run/user/ANN.user", "rb").read())
struct.pack_into("<ii", data, 5, 500, 2)
open("run/user/ANN.user", "wb").write(data)
PY

# OPTIONS, the music volume lowered twice (the left half of its row), BACK,
# then START.
echo "5 state second-title.json" > second.script
click_row run second.script 6 OPTIONS 1
click_row run second.script 10 MUSIC 1 left
echo "14 click left" >> second.script
echo "18 state second-options.json" >> second.script
click_row run second.script 20 BACK 1
click_row run second.script 24 START 1
printf '40 state second-play.json\n42 quit\n' >> second.script
run_game second.script
python3 - <<'PY' || fail "second start"
import json, struct
def state(name):
    return json.load(open(name))
s = state("second-title.json")
assert s["screen"] == "title" and s["userName"] == "ANN", (s["screen"], s["userName"])
s = state("second-options.json")
assert s["menu"][0]["key"] == "GAMEMODE", s["menu"]
assert abs(s["musicVolume"] - 0.3) < 1e-6, s["musicVolume"]
s = state("second-play.json")
assert s["screen"] == "play" and s["currentLevel"] == 2 and s["score"] == 500, s
assert abs(s["musicVolume"] - 0.3) < 1e-6, s["musicVolume"]
data = open("run/user/ANN.user", "rb").read()
music, = struct.unpack_from("<f", data, 25)
assert abs(music - 0.3) < 1e-6, music
PY
echo "ok"
