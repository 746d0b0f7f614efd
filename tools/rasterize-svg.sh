#!/usr/bin/env bash
# Rasterizes one picture of content/art for the game: tools/rasterize-svg.sh IN.svg OUT.png
# The SVG's viewBox is in world units x 100 (one unit = one pixel of the 720p layout); the
# PNG gets twice that many pixels each way, so it stays sharp on a 1080p or larger screen
# and the renderer scales it down with filtering. Written beside OUT first and moved into
# place, so a failed run never leaves half a picture behind.
set -euo pipefail

if [ "$#" -ne 2 ]; then
  echo "usage: tools/rasterize-svg.sh IN.svg OUT.png" >&2
  exit 2
fi
in="$1"
out="$2"
density="${HW_ART_DENSITY:-2}"  # the browser build draws its pictures at 1

# The first viewBox of the file: four numbers, separated by spaces and/or commas.
box=$(tr '\n' ' ' <"$in" | grep -o 'viewBox="[^"]*"' | head -n 1 | sed 's/viewBox="//; s/"$//; s/,/ /g') || true
read -r _ _ vw vh _ <<<"$box" || true
size=$(awk -v w="${vw:-}" -v h="${vh:-}" -v d="$density" 'BEGIN {
  if (w !~ /^[0-9.]+$/ || h !~ /^[0-9.]+$/ || w <= 0 || h <= 0) exit 1
  printf "%d %d\n", int(w * d + 0.5), int(h * d + 0.5) }') || {
  echo "$in: needs a viewBox=\"0 0 W H\" in world units x 100 (found: \"${box}\")" >&2
  exit 1
}
read -r pw ph <<<"$size"

tmp="$out.tmp$$"
trap 'rm -f "$tmp"' EXIT
mkdir -p "$(dirname "$out")"
rsvg-convert --width "$pw" --height "$ph" --format png --output "$tmp" "$in"
mv -f "$tmp" "$out"
