#!/usr/bin/env bash
# Builds the browser version into build-web/ (or $DG_WEB_BUILD_DIR): the libraries through
# scripts/web/deps.sh (cached by version; $DG_WEB_PREFIX names a ready prefix instead), then the
# page's game and the node programs the web checks run. Nothing is rebuilt when nothing changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${DG_WEB_BUILD_DIR:-$root/build-web}
jobs=${DG_JOBS:-$(nproc)}
# emscripten's JavaScript tools need Debian's node modules (acorn) on the search path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The headers the web build shares with the desktop one, and the sprite rasteriser.
"$root/scripts/deps.sh"
prefix=${DG_WEB_PREFIX:-}
if [[ -z "$prefix" ]]; then
  prefix=$("$root/scripts/web/deps.sh" | tail -n 1)
fi
if [[ ! -f "$prefix/include/sqlite3.h" ]]; then
  echo "error: the web libraries are not in '$prefix' (scripts/web/deps.sh builds them)" >&2
  exit 1
fi

werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
generator=()
[[ ! -f "$build/Makefile" ]] && generator=(-G Ninja)
emcmake cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DDG_DEBUG_INFO=OFF -DDG_WERROR=$werror -DDG_WEB_PREFIX="$prefix" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
