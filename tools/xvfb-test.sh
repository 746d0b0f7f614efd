#!/usr/bin/env bash
# Runs the tests that need a real window under a virtual X display (Xvfb).
#   tools/xvfb-test.sh [BUILD_DIR]     (default: build)
# In a sanitizer build, leak checking is off for these tests only: the system's display
# libraries (D-Bus, the GL driver's generated code) keep allocations to the end of the
# process. Address and undefined-behaviour checks stay on.
set -euo pipefail
build="${1:-build}"
tests="$build/hw_engine_tests"
if [ ! -x "$tests" ]; then
  echo "xvfb-test: $tests not found; build the tests first" >&2
  exit 1
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$tests" --gtest_filter='RenderWindow*'
