#!/usr/bin/env bash
# Installs what the browser build needs: Debian's emscripten, the tools that build the
# libraries from Debian's source packages, and headless chromium for the browser test.
# Adds a deb-src entry (mirroring the system's deb entries) when there is none, so that
# `apt-get source` works. Safe to run again: installs only what is missing.
set -euo pipefail

packages=(emscripten dpkg-dev cmake ninja-build make autoconf automake libtool pkg-config
  python3 chromium nlohmann-json3-dev libvalijson-dev librsvg2-bin)

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

updated=0
src_list=/etc/apt/sources.list.d/hellworks-deb-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src_list" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/hellworks-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "web setup: installing ${missing[*]}"
  [ "$updated" -eq 1 ] || $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The browser test drives chromium from node (which brings npm): install node only when absent.
if ! command -v node >/dev/null; then
  $sudo apt-get install -y -qq --no-install-recommends nodejs npm
fi
