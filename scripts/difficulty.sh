#!/usr/bin/env bash
# The difficulty report: the player models play every level of a range at the first try, each
# with its seeds, in parallel on every core, then a table per band of ten levels (win rate,
# median game time, share of time with all slots full, the chain's closest approach) and a
# chart of the win rate per level. The same seeds give the same numbers.
#   ./scripts/difficulty.sh [NAIVE SEEDS] [CASUAL SEEDS] [EXPERT SEEDS] [A-B] [CHART]
#   (default: 20 20 1 0-99 docs/difficulty.png)
# DG_JOBS sets the parallel runs (default: every core); DG_DIFFICULTY_BUILD=0 skips the build;
# DG_PYTHON names the Python with matplotlib (default /usr/bin/python3);
# DG_DIFFICULTY_LOGS=DIR keeps the games' output there; DG_DIFFICULTY_LEVELS=1 adds the table
# per level.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
naive=${1:-20}
casual=${2:-20}
expert=${3:-1}
range=${4:-0-99}
chart=${5:-$root/docs/difficulty.png}
jobs=${DG_JOBS:-$(nproc)}
if ! [[ "$naive" =~ ^[0-9]+$ && "$casual" =~ ^[0-9]+$ && "$expert" =~ ^[0-9]+$ && "$range" =~ ^[0-9]+-[0-9]+$ ]] ||
  ((naive + casual + expert < 1)); then
  echo "usage: $0 [NAIVE SEEDS] [CASUAL SEEDS] [EXPERT SEEDS] [A-B] [CHART], for example: $0 20 20 1 0-99" >&2
  exit 2
fi
from=${range%-*}
to=${range#*-}
if ((to < from)); then
  echo "error: the level range $range is empty" >&2
  exit 2
fi
# Debian's Python, which has python3-matplotlib, even when another python3 comes first on PATH.
py=${DG_PYTHON:-/usr/bin/python3}
[[ -x "$py" ]] || py=python3
"$py" -c 'import matplotlib' 2>/dev/null || { echo "error: the chart needs python3-matplotlib (scripts/deps.sh)" >&2; exit 2; }
if [[ "${DG_DIFFICULTY_BUILD:-1}" != "0" ]]; then
  DG_QUIET=1 DG_BUILD_DIR=$build "$root/scripts/build.sh"
fi
exe=$build/src/app/dragonguard
[[ -x "$exe" ]] || { echo "error: no game at $exe (build it first)" >&2; exit 2; }

if [[ -n "${DG_DIFFICULTY_LOGS:-}" ]]; then
  out=$DG_DIFFICULTY_LOGS
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
# One game per model, seed and band of ten levels: each band starts from a fresh data folder, so
# a level's numbers do not hang on how the levels before it went.
run_one() {
  local policy=$1 seed=$2 first=$3 last args
  last=$((first + 9 - first % 10))
  ((last > to)) && last=$to
  args=(--headless --autoplay --measure --attempts 1 --levels "$first-$last")
  [[ "$policy" != expert ]] && args+=(--policy "$policy" --seed "$seed")
  if ! "$exe" "${args[@]}" >"$out/$policy-$seed-$first.out" 2>&1 ||
    ! grep '^Measured level' "$out/$policy-$seed-$first.out" >"$out/$policy-$seed-$first.log"; then
    echo "error: $exe ${args[*]} failed or measured nothing; its output: $out/$policy-$seed-$first.out" >&2
    return 1
  fi
  rm -f "$out/$policy-$seed-$first.out"
}
export -f run_one
export exe out to
tasks() {
  local policy count seed first
  for policy in naive casual expert; do
    case $policy in naive) count=$naive ;; casual) count=$casual ;; expert) count=$expert ;; esac
    for ((seed = 1; seed <= count; ++seed)); do
      for ((first = from; first <= to; first = first + 10 - first % 10)); do echo "$policy $seed $first"; done
    done
  done
}
began=$(date +%s)
failed=0
tasks | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ || failed=1
echo "Played in $(($(date +%s) - began)) s on $jobs cores"
# A game that broke off would leave its levels out and bend the rates: no report from a part.
if ((failed)); then
  [[ -z "${DG_DIFFICULTY_LOGS:-}" ]] && trap - EXIT && echo "The games' output is kept in $out" >&2
  exit 1
fi
report=("$py" "$root/tools/difficulty/difficulty_report.py" --chart "$chart")
[[ "${DG_DIFFICULTY_LEVELS:-0}" == "1" ]] && report+=(--per-level)
"${report[@]}" "$out"/*.log
