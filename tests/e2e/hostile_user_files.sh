# The player's files and the game's texts are outside input too. With each
# set of hostile files in its run folder the game starts, shows its screens,
# plays (or, when the profile's level has no map, ends the game) and quits
# with status 0; with a hostile tutorial, the tutorial is paged through
# first; the temporary files of a save that was cut off are gone
# after the start, and a profile name from game.cfg never leads outside user/.
. "$(dirname "$0")/common.inc" "$@"
cd "$WORK"
python3 - <<'PY'
import os, random, struct

random.seed(18)
def line(s): return s + b"\r\n"
def i32(v): return struct.pack("<i", v)
def f32(v): return struct.pack("<f", v)
def profile(score=500, level=2, completed=0, music=0.5, sfx=0.5, lang=b"english", mode=0, bonuses=3,
            marker=1, name=b"ANN"):
    return (line(name) + i32(score) + i32(level) + i32(completed) + i32(0) + i32(0) + f32(music) +
            f32(sfx) + line(lang) + i32(mode) + i32(bonuses) + i32(marker))
def noise(n): return bytes(random.randrange(256) for _ in range(n))
good_cfg = b"ANN\r\nenglish\r\n"
nan = float("nan")

# name -> {relative path: bytes}; a None value makes a sparse 100 MB file.
sets = {
    "profile_absurd": {"user/ANN.user": profile(0x7fffffff, 5, 7, nan, float("inf"), b"../../etc/passwd",
                                                9, 0x7fffffff, name=b"../../x")},
    "profile_negative": {"user/ANN.user": profile(-5, -0x80000000, -1, -1.0, nan, b"", -3, -9)},
    "profile_cut_short": {"user/ANN.user": profile()[:21]},
    "profile_noise": {"user/ANN.user": noise(300)},
    "profile_huge": {"user/ANN.user": None},
    "hiscore_noise": {"user/hiscore.dat": noise(5000)},
    "hiscore_huge": {"user/hiscore.dat": None},
    "hiscore_long_names": {"user/hiscore.dat": b"".join(i32(9000 - i) + i32(-i) + b"\x00\x1b/../" * 20000 +
                                                        b"\r\n" + i32(0) + i32(0) for i in range(10))},
    "cfg_escape": {"user/game.cfg": b"../../../tmp/zorvinks-escape\r\n../../etc/passwd\r\n"},
    "cfg_control_bytes": {"user/game.cfg": b"A\x00N\x1bN\r\neng\x7flish\r\n" + b"x" * 70000},
    "cfg_huge": {"user/game.cfg": None},
    "texts_noise": {"game/english.lang": noise(20000), "game/english.help.txt": noise(20000)},
    "texts_long_lines": {"game/english.lang": b"T" * 70000 + b"\n", "game/english.help.txt": b"|" * 70000},
    "texts_huge": {"game/english.lang": None, "game/english.help.txt": None},
    "tutorial_noise": {"game/tutorial.english.txt": noise(20000)},
    "tutorial_empty": {"game/tutorial.english.txt": b""},
    "tutorial_huge": {"game/tutorial.english.txt": None},
    "tutorial_long_lines": {"game/tutorial.english.txt":
        b"*START_PAGE\n" + b"W" * 70000 + b"\n\x00\x1b[2J\x7f\xff\xfe\r\n*IMAGE:99999999999\n"
        b"*IMAGE:-2147483648\n" + b"*IMAGE:5\n" * 40 + b"*END_PAGE\n*START_PAGE\n" +
        bytes(range(1, 256)) + b"\n*END_PAGE\n*END_FILE\n"},
    "tutorial_unclosed": {"game/tutorial.english.txt": b"*START_PAGE\nno end\n" * 5000},
    "save_leftovers": {"user/ANN.user.tmp999999999.0": b"half a sav",
                       "user/hiscore.dat.tmp999999999.3": b"",
                       "user/game.cfg.tmp999999999.1": b"ANN\r\n"},
}
for name, files in sets.items():
    folder = os.path.join("sets", name)
    os.makedirs(os.path.join(folder, "user"), exist_ok=True)
    os.makedirs(os.path.join(folder, "game"), exist_ok=True)
    files.setdefault("user/game.cfg", good_cfg)
    if "user/ANN.user" not in files and not name.startswith("cfg_"):
        files["user/ANN.user"] = profile()
    for relative, data in files.items():
        path = os.path.join(folder, relative)
        with open(path, "wb") as out:
            if data is None:
                out.write(b"ANN\r\n")
                out.truncate(100 << 20)
            else:
                out.write(data)
PY

# The title shows first when game.cfg names a profile; otherwise the
# language and profile screens do, and the clicks below pick english and
# then the first profile row. Either way START is clicked and play runs.
cat > play.script <<'SCRIPT'
5 state start.json
6 mouse 320 208
6 click left
14 mouse 300 146
14 click left
24 state second.json
26 mouse 320 176
26 click left
80 state play.json
84 quit
SCRIPT
# With a good profile the title shows first: TUTOR, clicks through the
# pages, Escape, then START.
cat > tutor.script <<'SCRIPT'
5 state start.json
6 mouse 320 272
6 click left 5
20 state tutorial.json
20 shot tutorial.png
30 click left 5
40 click left 5
50 click left 5
60 hold escape
64 release escape
70 state second.json
76 mouse 320 176
76 click left 5
130 state play.json
134 quit
SCRIPT
for set in sets/*; do
    name=$(basename "$set")
    rm -rf run
    copy_run_folder
    rm -rf run/user
    cp -R "$set"/. run/
    script=play.script
    case "$name" in tutorial_*) script=tutor.script ;; esac
    rm -f tutorial.json
    "$GAME" --headless --step-ms 16 --seed 1 --data run --script "$script" \
        > "$name.log" 2>&1 || fail "$name: exit status $?: $(tail -3 "$name.log")"
    # A tutorial over the size limit is refused whole: the row shows nothing.
    if [ "$script" = tutor.script ] && [ "$name" != tutorial_huge ]; then
        python3 -c 'import json,sys; s=json.load(open("tutorial.json"))["screen"]; sys.exit(s != "tutorial")' \
            || fail "$name: the tutorial did not show"
    fi
    [ -s play.json ] || fail "$name: the run ended before its last frame"
    python3 - "$name" <<'PY' || fail "$name: $(tail -3 "$name.log")"
import json, os, sys
name = sys.argv[1]
start = json.load(open("start.json"))
play = json.load(open("play.json"))
# A player's file that cannot be read (one far too large) is named in a box first.
assert start["screen"] in ("title", "language", "profile", "message"), start["screen"]
# A finished profile gets the "already completed" message instead of play.
assert play["screen"] in ("play", "title", "complete", "message"), play["screen"]
leftovers = [f for f in os.listdir("run/user") if ".tmp" in f]
assert not leftovers, leftovers
assert not os.path.exists("/tmp/zorvinks-escape.user"), "a profile was written outside user/"
for f in os.listdir("run/user"):
    assert "/" not in f and ".." not in f, f
PY
    rm -f start.json second.json play.json
done
echo "ok"
