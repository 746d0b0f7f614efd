#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages, with
# Debian's emscripten, into a cache folder (default build/web-deps) reused between builds:
# a library already built from the same source version is skipped.
# Emscripten's own ports are not used (they download).
#   tools/web/build-deps.sh [CACHE_DIR]
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${1:-$root/build/web-deps}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
prefix="$cache/prefix"
src="$cache/src"
stamps="$cache/stamps"
mkdir -p "$prefix/include" "$prefix/lib" "$src" "$stamps"
jobs="${JOBS:-$(nproc)}"
# Debian's emscripten runs node scripts that need Debian's node modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

command -v emcmake >/dev/null || {
  echo "build-deps: emscripten is missing: run tools/web/setup.sh" >&2
  exit 1
}

src_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks the Debian source package $1 (with Debian's patches) and prints its folder.
fetch() {
  local pkg="$1" ver="$2" dir="$src/$1-${2//[:~+]/_}"
  if [ ! -d "$dir" ]; then
    local tmp="$src/.tmp-$pkg"
    rm -rf "$tmp" && mkdir -p "$tmp"
    (cd "$tmp" && apt-get source -qq --only-source "$pkg=$ver" >/dev/null 2>&1) || {
      echo "build-deps: apt-get source $pkg=$ver failed (is there a deb-src entry? run tools/web/setup.sh)" >&2
      exit 1
    }
    local unpacked
    unpacked="$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -1)"
    mv "$unpacked" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# build_cmake PACKAGE [CMAKE ARGS...]: configures, builds and installs one static library.
build_cmake() {
  build_with cmake "$@"
}

# build_configure PACKAGE [CONFIGURE ARGS...]: the same with the package's own configure.
build_configure() {
  build_with configure "$@"
}

build_with() {
  local how="$1" pkg="$2"
  shift 2
  local ver
  ver="$(src_version "$pkg")"
  [ -n "$ver" ] || {
    echo "build-deps: no source package $pkg known to apt (run tools/web/setup.sh)" >&2
    exit 1
  }
  local stamp="$stamps/$pkg-${ver//[:~+]/_}"
  if [ -f "$stamp" ]; then
    return 0
  fi
  echo "build-deps: $pkg $ver"
  local dir
  dir="$(fetch "$pkg" "$ver")"
  local bdir="$cache/obj/$pkg"
  rm -rf "$bdir"
  local log="$cache/obj/$pkg.log"
  mkdir -p "$cache/obj"
  if [ "$how" = configure ]; then
    if ! (cd "$dir" && emconfigure ./configure --prefix="$prefix" "$@" &&
      emmake make -j "$jobs" && emmake make install) >"$log" 2>&1; then
      tail -30 "$log" >&2
      echo "build-deps: $pkg failed, log in $log" >&2
      exit 1
    fi
  elif ! {
    emcmake cmake -S "$dir" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" &&
      cmake --build "$bdir" -j "$jobs" && cmake --install "$bdir"
  } >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "build-deps: $pkg failed, log in $log" >&2
    exit 1
  fi
  touch "$stamp"
}

# Debian's zlib source drops the files zlib's CMake build names: its configure it is.
build_configure zlib --static
build_cmake libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DM_LIBRARY=
# With its zlib support off freetype builds a copy of zlib into itself, which clashes with
# libpng's: it uses ours.
build_cmake freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include"
# libogg's CMake size checks fail under emscripten's toolchain: its configure script.
build_configure libogg --host=i686-pc-linux-gnu --disable-shared --enable-static
# (libvorbis's configure takes the host for an x86 and adds x86-only flags: its CMake build.)
build_cmake libvorbis -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"
build_cmake libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF
build_cmake libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_cmake libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build_cmake box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_cmake recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF

# Header-only libraries: Debian's packaged headers, copied in (the same versions as the
# desktop build uses).
for h in nlohmann valijson; do
  if [ ! -d "$prefix/include/$h" ]; then
    if [ ! -d "/usr/include/$h" ]; then
      echo "build-deps: /usr/include/$h missing (run tools/web/setup.sh)" >&2
      exit 1
    fi
    cp -r "/usr/include/$h" "$prefix/include/"
  fi
done
if [ ! -d "$prefix/share/cmake/nlohmann_json" ] && [ -d /usr/share/cmake/nlohmann_json ]; then
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi
echo "build-deps: libraries in $prefix"
