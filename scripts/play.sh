#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
DG_QUIET=1 "$root/scripts/build.sh"
exec "${DG_BUILD_DIR:-$root/build}/src/app/dragonguard" "$@"
