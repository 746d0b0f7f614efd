# Hellworks: `make play` builds and starts the game, `make test` runs every test.
.PHONY: play test build build-asan bench clean deps

JOBS ?= $(shell nproc)

deps:
	@tools/setup-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build
	./build/release/hellworks

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# Content check, unit tests and scenarios, under AddressSanitizer and UBSan.
test: build-asan
	./build/asan/hellworks --check-content
	ctest --preset asan -j $(JOBS)
	tools/xvfb-test.sh build/asan
	tools/fuzz-nrbf.sh 60

bench: build
	./build/release/hw_bench

clean:
	rm -rf build
