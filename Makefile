# Two commands on a fresh Debian machine: `make play` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps configure build play test test-fast test-asan bench clean contact-sheet

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD)/run && ../zorvinks

# Every test: the normal build (unit, end-to-end, content), then the
# sanitizer build of the unit tests.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DZORVINKS_SANITIZE=ON -DZORVINKS_CONTENT=OFF \
	    -DZORVINKS_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

bench: build
	sh scripts/run-benchmarks.sh $(BUILD)

contact-sheet: configure
	cmake --build $(BUILD) --target contact-sheet

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
