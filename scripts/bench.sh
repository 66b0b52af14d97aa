#!/usr/bin/env bash
# Builds (Release) and runs every benchmark under bench/, each side by side with its peer where
# it has one: 5 repetitions interleaved at random, so that load on a shared machine falls on
# both sides alike; medians, and the ours/peer ratios. Extra arguments go to each program,
# for example: ./scripts/bench.sh --benchmark_filter=Rays
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BENCH_BUILD_DIR:-$root/build-bench}
"$root/scripts/deps.sh"
DG_QUIET=1 DG_BUILD_DIR=$build "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DDG_BUILD_TESTS=OFF
# The benchmarks that open windows (the render frame, start-up, the windowed level) need a
# display: without one SDL falls back to a path that is not the GL a player has, and the numbers
# mean nothing. A virtual display stands in when there is none.
display=()
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  if command -v xvfb-run >/dev/null; then
    display=(xvfb-run -a -s "-screen 0 1080x1920x24")
  else
    echo "warning: no display and no xvfb-run (package xvfb): the window benchmarks are skipped" >&2
  fi
fi
status=0
while IFS= read -r exe; do
  name=$(basename "$exe")
  runner=()
  if [[ "$name" == bench_render || "$name" == bench_startup || "$name" == bench_window_frame ]]; then
    [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" && ${#display[@]} -eq 0 ]] && continue
    runner=("${display[@]}")
  fi
  echo "== $name"
  "${runner[@]}" "$exe" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@" || status=1
done < <(find "$build/bench" -type f -executable -name 'bench_*' | sort)
exit $status
