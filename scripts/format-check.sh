#!/usr/bin/env bash
# Checks that the tracked C++ files (or the files given) are formatted as .clang-format says,
# using Debian's clang-format; names each line that is not, and exits with 1 if there is one.
#   scripts/format-check.sh [FILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null; then
  echo "error: clang-format is not installed (Debian package clang-format)" >&2
  exit 2
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# clang-format names every line it would change; the count is what a formatting commit touches.
# One process at a time: clang-format writes a diagnostic in pieces, so parallel runs would mix them.
printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run --Werror 2>"$report" || true
if grep -q -- '-Wclang-format-violations' "$report"; then
  grep -- '-Wclang-format-violations' "$report" | cut -d: -f1,2 | sort -u -t: -k1,1 -k2,2n | tee "$report.lines"
  lines=$(wc -l <"$report.lines")
  count=$(cut -d: -f1 "$report.lines" | sort -u | wc -l)
  rm -f "$report.lines"
  echo "error: $lines lines in $count files are not formatted (clang-format -i FILE formats one)" >&2
  exit 1
fi
if [[ -s "$report" ]]; then
  cat "$report" >&2
  exit 1
fi
echo "formatted: ${#files[@]} files"
