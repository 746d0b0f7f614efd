#!/usr/bin/env bash
# The contact sheet: every scene and close-up of the game drawn headless into one PNG, each
# picture captioned. Uses an already built program (default: the play build, built first
# when missing).
#   tools/gallery.sh [OUT.png] [BUILD_DIR]     (defaults: build/gallery.png, build/play)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/gallery.png}"
build="${2:-build/play}"
if [ ! -x "$build/hellworks" ]; then
  cmake --preset play >/dev/null
  cmake --build --preset play -j "$(nproc)"
fi
"$build/hellworks" --gallery "$out"
