#!/usr/bin/env bash
# Full benchmark runs: builds, then runs every bench program side by side with its peer
# (5 repetitions interleaved at random, so that load on a shared machine falls on both sides alike;
# medians) and prints the ours/peer ratios. Extra arguments go to each program,
# e.g. ./bench/run.sh --benchmark_filter=Rays
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" >/dev/null
for program in "$build"/bench/*/bench_*; do
  [[ -x "$program" ]] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
done
