#!/usr/bin/env bash
# Takes the pinned screenshots of tests/fixtures/screens again, after a deliberate change of the
# look or of the levels' content: builds, then runs the screen test in its refresh mode under a
# virtual display. Look at every picture before committing them. Extra arguments go to the test
# program, for example: ./scripts/refresh-screens.sh --gtest_filter='*level80*'
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build}
DG_QUIET=1 "$root/scripts/build.sh"
cmake --build "$build" --target screen_tests >/dev/null
DG_REFRESH_SCREENS=1 xvfb-run -a -s "-screen 0 1280x2048x24" "$build/tests/screens/screen_tests" "$@"
echo "pictures in $root/tests/fixtures/screens"
