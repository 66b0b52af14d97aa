#!/usr/bin/env bash
# The long monkey sweep: many seeds of the careless player, each over a few consecutive levels
# of a range, in parallel on every core. Prints every broken rule found (with its seed and
# level), the levels visited, and the real-time factor (game seconds per wall second, per core
# and for the whole machine). Exits 1 when a rule broke.
#   ./scripts/monkey.sh [SEEDS] [LEVELS A-B] [LEVELS PER SEED]   (default: 1000 0-99 3)
# DG_JOBS sets the parallel runs (default: every core); DG_MONKEY_BUILD=0 skips the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
seeds=${1:-1000}
range=${2:-0-99}
per=${3:-3}
jobs=${DG_JOBS:-$(nproc)}
if ! [[ "$seeds" =~ ^[0-9]+$ && "$range" =~ ^[0-9]+-[0-9]+$ && "$per" =~ ^[0-9]+$ ]] || ((seeds < 1 || per < 1)); then
  echo "usage: $0 [SEEDS] [A-B] [LEVELS PER SEED], for example: $0 1000 0-99 3" >&2
  exit 2
fi
from=${range%-*}
to=${range#*-}
if ((to < from)); then
  echo "error: the level range $range is empty" >&2
  exit 2
fi
if [[ "${DG_MONKEY_BUILD:-1}" != "0" ]]; then
  DG_QUIET=1 DG_BUILD_DIR=$build "$root/scripts/build.sh"
fi
exe=$build/src/app/dragonguard
[[ -x "$exe" ]] || { echo "error: no game at $exe (build it first)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
span=$((to - from + 1))
# Seed s plays PER levels starting at from + (s * PER) mod span, so the seeds cover the range evenly.
run_one() {
  local s=$1 first last start end code
  first=$((from + (s * per) % span))
  last=$((first + per - 1))
  ((last > to)) && last=$to
  start=$(date +%s.%N)
  "$exe" --headless --autoplay --monkey "$s" --levels "$first-$last" >"$out/$s.log" 2>&1 && code=0 || code=$?
  end=$(date +%s.%N)
  echo "$s $code $start $end" >"$out/$s.time"
}
export -f run_one
export exe out from to per span
began=$(date +%s.%N)
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
ended=$(date +%s.%N)

failures=0
crashes=0
for f in "$out"/*.time; do
  read -r s code _ _ <"$f"
  if grep -q "^Invariant broken" "$out/$s.log"; then
    failures=$((failures + 1))
    grep "^Invariant broken" "$out/$s.log"
  elif ((code != 0)); then
    crashes=$((crashes + 1))
    echo "Seed $s ended with exit code $code without a summary line:"
    tail -n 5 "$out/$s.log" | sed 's/^/  /'
  fi
done
game=$(grep -h '^Monkey summary' "$out"/*.log | sed -E 's/.* ([0-9.]+) game s.*/\1/' | awk '{ t += $1 } END { print t + 0 }')
visited=$(cat "$out"/*.log | grep -c '^Monkey level' || true)
awk -v began="$began" -v ended="$ended" -v jobs="$jobs" -v game="$game" -v visited="$visited" -v seeds="$seeds" '
  { busy += $4 - $3 }
  END {
    wall = ended - began
    printf "Monkey sweep: %d seeds, %d levels visited, %.0f game s in %.0f s wall on %d cores\n", seeds, visited, game, wall, jobs
    printf "Real-time factor: %.0f per core, %.0f for the machine\n", (busy > 0 ? game / busy : 0), (wall > 0 ? game / wall : 0)
  }' "$out"/*.time
echo "Invariant failures: $failures; runs that ended without a summary: $crashes"
((failures == 0 && crashes == 0))
