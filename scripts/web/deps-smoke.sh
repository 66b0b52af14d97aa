#!/usr/bin/env bash
# Proves the browser libraries link: builds scripts/web/smoke.cpp against them with em++, through
# their pkg-config files, and runs its non-graphics part under node. PREFIX defaults to the one
# scripts/web/deps.sh built.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:-$("$here/deps.sh" --print-prefix)}
export NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

read -ra flags < <(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_mixer sqlite3)
em++ -std=c++20 -O2 "$here/smoke.cpp" "${flags[@]}" -sUSE_WEBGL2=1 -sMAX_WEBGL_VERSION=2 -o "$out/smoke.js"
# Node's own fetch() cannot read the .wasm from a path; without it the loader reads the file.
node --no-experimental-fetch "$out/smoke.js"
