# Hellworks: `make play` builds and starts the game, `make test` runs every test.
# `make play` installs and builds only the game (the "play" preset: no unit tests, no
# benchmarks); `make test` installs the rest and builds everything under the sanitizers.
.PHONY: play test build build-play build-asan bench clean deps deps-play gallery

JOBS ?= $(shell nproc)

deps:
	@tools/setup-deps.sh test

deps-play:
	@tools/setup-deps.sh play

build-play: deps-play
	@cmake --preset play >/dev/null
	@cmake --build --preset play -j $(JOBS)

play: build-play
	./build/play/hellworks

# The release build with the unit tests and benchmarks.
build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# Content check, unit tests and scenarios, under AddressSanitizer and UBSan.
test: build-asan
	./build/asan/hellworks --check-content
	ctest --preset asan -j $(JOBS)
	tools/xvfb-test.sh build/asan
	tools/fuzz-nrbf.sh 60

# One contact sheet of every scene and close-up, drawn headless: build/gallery.png.
gallery: build-play
	tools/gallery.sh build/gallery.png build/play

bench: build
	./build/release/hw_bench

clean:
	rm -rf build
