#!/usr/bin/env bash
# Builds (Release) and runs every benchmark under bench/. Arguments go to each benchmark
# program, for example: ./scripts/bench.sh --benchmark_filter=Physics
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BENCH_BUILD_DIR:-$root/build-bench}
"$root/scripts/deps.sh"
DG_BUILD_DIR=$build "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DDG_BUILD_TESTS=OFF >/dev/null
status=0
while IFS= read -r exe; do
  echo "== ${exe#$build/}"
  "$exe" "$@" || status=1
done < <(find "$build/bench" -type f -executable -name 'bench_*' | sort)
exit $status
