#!/usr/bin/env bash
# Installs the Debian packages that Hellworks needs, in two sets: "play" is what building
# and running the game needs, "test" adds what the unit tests, benchmarks, sanitizers,
# fuzzing, the save-file interop check and the window tests need.
# Safe to run again: it installs only what is missing, and says what.
#   tools/setup-deps.sh [play|test]           install what is missing (default: test)
#   tools/setup-deps.sh [play|test] --check   exit 1 if something is missing, install nothing
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build pkg-config
  libbox2d-dev nlohmann-json3-dev libvalijson-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core
  librecast-dev librsvg2-bin
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  mono-devel clang libclang-rt-14-dev
  xvfb xauth
)

usage() {
  echo "usage: tools/setup-deps.sh [play|test] [--check]" >&2
  exit 2
}

set_name=test
check=0
for arg in "$@"; do
  case "$arg" in
    play | test) set_name="$arg" ;;
    --check) check=1 ;;
    *) usage ;;
  esac
done

packages=("${play_packages[@]}")
if [ "$set_name" = test ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi
if [ "$check" -eq 1 ]; then
  echo "missing packages: ${missing[*]}" >&2
  exit 1
fi

echo "setup-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
