#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the libraries (cached) and the game into
# build-web/ (dragonguard.html, .js, .wasm, .data), then serves it on 127.0.0.1 at a free port it
# prints. --no-serve only builds. DG_WEB_BUILD_DIR moves the build; DG_JOBS sets its parallelism.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=true
case "${1:-}" in
  "") ;;
  --no-serve) serve=false ;;
  -h | --help) sed -n '2,4p' "$0" | sed 's/^# //'; exit 0 ;;
  *) echo "error: unknown option '$1' (only --no-serve)" >&2; exit 2 ;;
esac
DG_QUIET=${DG_QUIET:-} "$root/scripts/web/build.sh"
web=${DG_WEB_BUILD_DIR:-$root/build-web}
if $serve; then
  exec "$root/scripts/web/serve.sh" "$web"
fi
echo "Built: $web/dragonguard.html"
