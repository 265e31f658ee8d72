# Two commands on a fresh Debian machine: `make play` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# make install: under PREFIX; DESTDIR stages the tree for a package.
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps configure build play test test-extended test-fast test-asan test-fuzz fuzz-long \
        bench clean contact-sheet install uninstall deb dist po texts

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/run && ../zorvinks

# The game finds its data under the prefix it was built for, so the build
# is configured with PREFIX first. make uninstall removes exactly the files
# and folders the last make install of this build made.
install: build
	sh scripts/install-tree.sh install $(BUILD) "$(DESTDIR)"

uninstall:
	sh scripts/install-tree.sh uninstall $(BUILD)

# A Debian package of the same install tree under /usr, in $(BUILD).
deb: PREFIX = /usr
deb: build
	sh scripts/make-deb.sh $(BUILD) $(BUILD)

# The source release, $(BUILD)/zorvinks-VERSION.tar.gz: builds and tests
# offline with the packages scripts/install-deps.sh installs.
dist:
	sh scripts/make-dist.sh $(BUILD)

# Translators: `make po` writes po/zorvinks.pot and one PO file per language
# from content/texts; `make texts` takes the edited PO files back into
# content/texts and checks every language (the next build makes the game's
# files from them).
PO_DIR    ?= po
TEXT_FONT ?= /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
po:
	python3 scripts/texts_po.py po content/texts $(PO_DIR)
	@for file in $(PO_DIR)/*.po; do msgfmt --check -o /dev/null "$$file" || exit 1; done

texts:
	@for file in $(PO_DIR)/*.po; do msgfmt --check -o /dev/null "$$file" || exit 1; done
	python3 scripts/texts_po.py texts content/texts $(PO_DIR)
	python3 content/texts/make_texts.py check content/texts \
	    $$(ls content/texts/*.lang.src | sed 's|.*/||; s|\.lang\.src$$||') --font $(TEXT_FONT)

# Every test: the normal build (unit, end-to-end, content), the sanitizer
# build of the unit tests and of a choice of end-to-end runs, and a short fuzzing run of every file reader. The
# extra-seed solution runs are left to `make test-extended`.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE extended
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-fuzz

test-extended: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L extended

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# The sanitizer build makes no content of its own: its end-to-end runs play
# on a private copy of the normal build's run folder and level solutions,
# so nothing they write lands where the normal tests read.
ASAN_E2E_DATA = $(abspath $(ASAN_BUILD))/e2e-data
test-asan: build
	@cmake -S . -B $(ASAN_BUILD) -DZORVINKS_SANITIZE=ON -DZORVINKS_CONTENT=OFF \
	    -DZORVINKS_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
	    -DZORVINKS_E2E_RUN_DIR=$(ASAN_E2E_DATA)/run >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit
	@rm -rf $(ASAN_E2E_DATA) && mkdir -p $(ASAN_E2E_DATA)
	@cp -R $(BUILD)/run $(BUILD)/solutions $(ASAN_E2E_DATA)/
	@rm -rf $(ASAN_E2E_DATA)/run/user && mkdir $(ASAN_E2E_DATA)/run/user
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L asan_e2e

# Every file the game reads is outside input: feed each reader random bytes
# for a while. The level loader gets 30 s, the other eight readers share a
# minute, so the step stays near two minutes with an up-to-date fuzz build.
test-fuzz: deps
	sh scripts/run-fuzz.sh 30 $(FUZZ_BUILD) 7

# The same for as long as asked, per reader: make fuzz-long FUZZ_SECONDS=600
FUZZ_SECONDS ?= 600
fuzz-long: deps
	sh scripts/run-fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	sh scripts/run-benchmarks.sh $(BUILD)

contact-sheet: configure
	cmake --build $(BUILD) --target contact-sheet

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
