#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for SECONDS (default 60) from a seed corpus of the shipped assets, at most
# $DG_FUZZ_PARALLEL (default 4) at once. Inputs that crash are kept in $build/crashes and the
# script exits with 1; the corpus grows in $build/corpus between runs.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]      (harnesses: table prefab levelmap leveldata
#                                                levelconfig storevalue storefile replay options
#                                                storerecovery)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true
parallel=${DG_FUZZ_PARALLEL:-4}
all=(table prefab levelmap leveldata levelconfig storevalue storefile replay options storerecovery)
harnesses=("$@")
[[ ${#harnesses[@]} -eq 0 ]] && harnesses=("${all[@]}")

"$root/scripts/deps.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
generator=()
command -v ninja >/dev/null && [[ ! -f "$build/Makefile" ]] && generator=(-G Ninja)
CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDG_FUZZ=ON -DDG_SANITIZE=ON -DDG_BUILD_TESTS=OFF -DDG_BUILD_BENCH=OFF -DDG_BUILD_RENDER=OFF >/dev/null
cmake --build "$build" -j "${DG_JOBS:-$(nproc)}" --target fuzzers

# Seeds: the shipped files each harness reads, and the few kept under fuzz/seeds.
seeds_of() {
  case $1 in
    table) echo "$root/assets/refdata/collect.txt $root/assets/refdata/sign.txt" ;;
    prefab) echo "$root/assets/ui" ;;
    levelmap) echo "$root/assets/Refjson" ;;
    leveldata) echo "$root/fuzz/seeds/leveldata" ;;
    levelconfig) echo "$root/assets/refdata/LevelConfig.json $root/assets/refdata/theme0.json" ;;
    storevalue) echo "$root/fuzz/seeds/storevalue" ;;
    storefile) echo "$root/fuzz/seeds/storefile" ;;
    replay) echo "$root/fuzz/seeds/replay" ;;
    options) echo "$root/fuzz/seeds/options" ;;
    storerecovery) echo "$root/fuzz/seeds/storerecovery" ;;
  esac
}

mkdir -p "$build/crashes" "$build/logs"
run_one() {
  local name=$1 corpus=$build/corpus/$1 seeds
  mkdir -p "$corpus/seeds"
  # libFuzzer reads seed folders; single seed files are copied into one.
  for s in $(seeds_of "$name"); do
    if [[ -d $s ]]; then cp -f "$s"/* "$corpus/seeds/"; else cp -f "$s" "$corpus/seeds/"; fi
  done
  # ASan's leak check at exit would report the engine's process-wide singletons.
  if ASAN_OPTIONS=detect_leaks=0:${ASAN_OPTIONS:-} UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" "$corpus" "$corpus/seeds" \
    >"$build/logs/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" |
      grep -o '[0-9]*$') runs in ${seconds}s)"
  else
    echo "fuzz $name: FAILED, see $build/logs/$name.log and $build/crashes/$name-*"
    return 1
  fi
}

failed=0
running=0
for name in "${harnesses[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
