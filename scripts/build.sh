#!/usr/bin/env bash
# Configures and builds into build/ (or $DG_BUILD_DIR). Extra arguments go to CMake's configure step.
# DG_QUIET=1 prints nothing on success and, on failure, the build's errors without its progress lines.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
jobs=${DG_JOBS:-$(nproc)}
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
generator=()
command -v ninja >/dev/null && [[ ! -f "$build/Makefile" ]] && generator=(-G Ninja)
# A compiler cache, when installed, makes a rebuild after switching branches or a clean clone cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

if [[ "${DG_QUIET:-}" == "1" ]]; then
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  if ! DG_QUIET= "$root/scripts/build.sh" "$@" >"$log" 2>&1; then
    # Ninja's "[12/80] Building ..." and Make's "[ 40%] Building ..." lines hide the errors.
    grep -vE '^\[ *[0-9]+(/[0-9]+|%)\] ' "$log" >&2 || true
    echo "error: the build failed (build folder: $build)" >&2
    exit 1
  fi
  exit 0
fi

cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DDG_WERROR=$werror "$@" >/dev/null
cmake --build "$build" -j "$jobs"
