#!/usr/bin/env bash
# Rasterizes every content/art/**/*.svg for the browser build into OUT_DIR/NAME.png at one
# pixel per layout pixel (half the desktop's density: a quarter of the download), only the
# pictures whose SVG is newer, and removes pictures whose SVG is gone.
#   tools/web/build-art.sh OUT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:?usage: tools/web/build-art.sh OUT_DIR}"
mkdir -p "$out"
export HW_ART_DENSITY=1

declare -A wanted=()
todo=()
while IFS= read -r svg; do
  name="$(basename "$svg" .svg)"
  [ -z "${wanted[$name]:-}" ] || continue  # names are unique; the desktop build warns
  wanted[$name]=1
  if [ ! -f "$out/$name.png" ] || [ "$svg" -nt "$out/$name.png" ]; then
    todo+=("$svg")
  fi
done < <(find "$root/content/art" -name '*.svg' | sort)

for png in "$out"/*.png; do
  [ -e "$png" ] || continue
  name="$(basename "$png" .png)"
  [ -n "${wanted[$name]:-}" ] || rm -f "$png"
done

if [ "${#todo[@]}" -gt 0 ]; then
  echo "web art: rasterizing ${#todo[@]} pictures"
  printf '%s\0' "${todo[@]}" |
    xargs -0 -P "$(nproc)" -I{} sh -c 'svg="$1"; n="$(basename "$svg" .svg)"; "$2/tools/rasterize-svg.sh" "$svg" "$3/$n.png"' _ {} "$root" "$out"
fi
