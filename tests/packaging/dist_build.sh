# The source release builds on its own: make dist's tarball, unpacked in an
# empty folder without network access to anything but the installed
# packages, configures, builds the program and the game's texts, passes the
# text check and starts headless to the language screen with every language
# it was built with. The rest of the content (pictures, sounds, levels, a
# long build) and the unit tests are left out to keep the test short; with
# ccache installed the compiler's results are shared with other builds of
# the same sources.
# Usage: dist_build.sh SOURCE_DIR WORK_DIR
set -eu
SOURCE="$1"
WORK="$2"
. "$(dirname "$0")/common.inc"
enter_fresh_folder "$WORK"
mkdir unpacked
tarball=$(sh "$SOURCE/scripts/make-dist.sh" "$WORK") || fail "make dist"
version=$(sed -n 's/^project(zorvinks VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ "$(basename "$tarball")" = "zorvinks-$version.tar.gz" ] || fail "tarball named $tarball"
sh "$SOURCE/scripts/make-dist.sh" "$WORK/again" > /dev/null || fail "second make dist"
cmp -s "$tarball" "$WORK/again/$(basename "$tarball")" || fail "the same sources gave another tarball"

tar -xzf "$tarball" -C unpacked
tree="$WORK/unpacked/zorvinks-$version"
for file in CMakeLists.txt Makefile LICENSE COPYING content/LICENSE scripts/install-deps.sh \
    packaging/copyright packaging/changelog.Debian content/texts/english.lang.src; do
    [ -f "$tree/$file" ] || fail "the tarball lacks $file"
done
[ -z "$(ls -d "$tree"/build* 2>/dev/null)" ] || fail "the tarball holds a build folder"

launcher=""
if command -v ccache > /dev/null; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=true
fi
cd "$tree"
# The program, from every C++ source of the release.
# shellcheck disable=SC2086
cmake -S . -B build -DZORVINKS_CONTENT=OFF -DZORVINKS_BENCHMARKS=OFF -DBUILD_TESTING=OFF \
    $launcher > configure.log 2>&1 || fail "configure: $(tail -5 configure.log)"
cmake --build build -j "$(nproc)" --target zorvinks > build.log 2>&1 ||
    fail "build: $(tail -20 build.log)"
# The texts, made and checked by their own part of the build.
run="$tree/run"
mkdir -p "$run/maps"
cmake -S content/texts -B build-texts -DZORVINKS_RUN_DIR="$run" > texts-configure.log 2>&1 ||
    fail "configure the texts: $(tail -5 texts-configure.log)"
cmake --build build-texts --target texts > texts-build.log 2>&1 || fail "texts: $(tail -20 texts-build.log)"
languages=$(ls content/texts/*.lang.src | sed 's|.*/||; s|\.lang\.src$||' | sort | tr '\n' ' ')
# shellcheck disable=SC2086
python3 content/texts/make_texts.py check content/texts $languages --game-dir "$run/game" \
    --font /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf > texts-check.log 2>&1 ||
    fail "texts check: $(tail -20 texts-check.log)"

# The game from the tarball, started like a new player's first start, in a
# run folder of its own: it lists the languages it was built with.
printf '60 state %s/first.json\n61 quit\n' "$WORK" > "$WORK/first.script"
(cd "$run" && SDL_AUDIODRIVER=dummy "$tree/build/zorvinks" --no-draw --step-ms 16 --seed 1 \
    --script "$WORK/first.script" > "$WORK/run.log" 2>&1) || fail "run: $(tail -5 "$WORK/run.log")"
# shellcheck disable=SC2086
python3 - "$WORK/first.json" $languages <<'EOF' || fail "the language screen of the built game"
import json, sys
state = json.load(open(sys.argv[1]))
# Each language is listed by its own name (Deutsch, Español, ...), one row
# for every language file the tarball built.
rows = [row["label"] for row in state["menu"]]
assert state["screen"] == "language" and len(rows) == len(sys.argv[2:]) and all(rows), (state["screen"], rows)
EOF
echo "ok"
