# Hellworks: `make play` builds and starts the game, `make test` runs every test.
# `make play` installs and builds only the game (the "play" preset: no unit tests, no
# benchmarks); `make test` installs the rest and builds everything under the sanitizers.
.PHONY: play test build build-play build-asan bench clean deps deps-play gallery web web-serve test-web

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

# Content check, unit tests and scenarios, under AddressSanitizer and UBSan; the browser
# test too when a browser build is there (make web; about 20 s), never building one.
test: build-asan
	./build/asan/hellworks --check-content
	ctest --preset asan -j $(JOBS)
	tools/xvfb-test.sh build/asan
	tools/fuzz-nrbf.sh 60
	@if [ -f build/web/index.html ] && command -v chromium >/dev/null; then tools/web/test-web.sh; fi

# One contact sheet of every scene and close-up, drawn headless: build/gallery.png.
gallery: build-play
	tools/gallery.sh build/gallery.png build/play

bench: build
	./build/release/hw_bench

# The game in a web browser (emscripten): build/web/index.html. The libraries are built
# from Debian's source packages once, into build/web-deps (tools/web/build-deps.sh).
web:
	@tools/web/setup.sh
	@tools/web/build-deps.sh
	@NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# Serves the browser build on this machine only: http://localhost:8080/
web-serve: web
	@echo "serving http://localhost:8080/ (Ctrl-C stops)"
	python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web

# The browser test (headless chromium): start screen, new game, introduction, autosave
# kept over a reload.
test-web: web
	tools/web/test-web.sh

clean:
	rm -rf build
