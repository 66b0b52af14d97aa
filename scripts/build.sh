#!/usr/bin/env bash
# Configures and builds into build/ (or $DG_BUILD_DIR). Extra arguments go to CMake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
jobs=${DG_JOBS:-$(nproc)}
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
generator=()
command -v ninja >/dev/null && [[ ! -f "$build/Makefile" ]] && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DDG_WERROR=$werror "$@" >/dev/null
cmake --build "$build" -j "$jobs"
