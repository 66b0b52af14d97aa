#!/usr/bin/env bash
# The browser build's checks: the level model gives the desktop's dump for every shipped map
# under node, a replay recorded by the desktop game plays back the same under node, then the
# page itself in headless Chromium (tests/web). Builds what is missing (the desktop build in
# build/ or $DG_BUILD_DIR, the web one in build-web/ or $DG_WEB_BUILD_DIR); screenshots and
# logs go to build-web/shots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${DG_BUILD_DIR:-$root/build}
web=${DG_WEB_BUILD_DIR:-$root/build-web}
jobs=${DG_JOBS:-$(nproc)}
assets=$root/assets
# Under node 20 the loader would fetch() a file path; reading the file is what these programs need.
node_run=(node --no-experimental-fetch)

# What the page checks run on and a fresh machine lacks: Debian's browser, node and npm.
install_test_tools() {
  local missing=()
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [[ -n "${DG_CHROMIUM:-}" ]] || command -v chromium >/dev/null || command -v chromium-browser >/dev/null ||
    missing+=(chromium)
  [[ ${#missing[@]} -eq 0 ]] || "$root/scripts/apt-install.sh" "${missing[@]}"
}

install_test_tools
[[ -x "$native/src/app/dragonguard" && -x "$native/tools/levelmodel/dg-levelmodel" ]] || "$root/scripts/build.sh"
"$root/scripts/web/build.sh"
shots=$web/shots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"

failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# 1. The level model: every shipped map, with a run of passenger requests on top of the build.
levelmodel_check() {
  local ids=() id
  # The map ids' own documents; a later visit's map (LevelMap_<id>_at<index>) has the same
  # format and reader, and dg-levelmodel names a level by its id alone.
  for map in "$assets"/Refjson/LevelMap_*.json; do
    id=${map##*LevelMap_}
    id=${id%.json}
    [[ "$id" =~ ^[0-9]+$ ]] && ids+=("$id")
  done
  dump_one() {
    local id=$1 out=$2 native=$3 web=$4 assets=$5
    "$native/tools/levelmodel/dg-levelmodel" "$id" --requests 200 --assets "$assets" >"$out/native-$id.json" 2>/dev/null || echo "native $id" >>"$out/errors"
    node --no-experimental-fetch "$web/tools/levelmodel/dg-levelmodel.js" "$id" --requests 200 --assets "$assets" \
      >"$out/web-$id.json" 2>/dev/null || echo "web $id" >>"$out/errors"
  }
  export -f dump_one
  printf '%s\n' "${ids[@]}" | xargs -P "$jobs" -I{} bash -c 'dump_one "$@"' _ {} "$work" "$native" "$web" "$assets"
  [[ -s "$work/errors" ]] && fail "dg-levelmodel failed on: $(tr '\n' ' ' <"$work/errors")"
  local differ=()
  for id in "${ids[@]}"; do
    cmp -s "$work/native-$id.json" "$work/web-$id.json" || differ+=("$id")
  done
  if ((${#differ[@]})); then
    fail "the level model's dump differs from the desktop's on maps: ${differ[*]}"
    diff "$work/native-${differ[0]}.json" "$work/web-${differ[0]}.json" | head -20 >&2 || true
  else
    echo "Level model: the dumps of all ${#ids[@]} maps equal the desktop's"
  fi
}

# 2. A replay recorded by the desktop game (the bot's taps over a few levels) under node.
replay_check() {
  local replay=$work/desktop.replay levels=0-4
  if ! "$native/src/app/dragonguard" --headless --autoplay --levels "$levels" --record "$replay" \
      --data-dir "$work/desktop-data" >"$work/record.log" 2>&1; then
    fail "the desktop game could not record levels $levels (log: $shots/record.log)"
    cp "$work/record.log" "$shots/"
    return
  fi
  if "${node_run[@]}" "$web/dragonguard-node.js" --headless --replay "$replay" --assets "$assets" \
      --data-dir "$work/node-data" >"$work/replay.log" 2>&1; then
    echo "Replay: levels $levels recorded by the desktop game play back the same under node"
  else
    fail "the desktop replay does not play back the same under node (log: $shots/replay.log)"
  fi
  cp "$work/record.log" "$work/replay.log" "$shots/"
}

# 3. The page in headless Chromium, served on a free port of 127.0.0.1 (tests/web/page-test.js).
page_check() {
  local tools=$web/webtest port server
  # puppeteer-core alone, at the versions of the lock file, never a downloaded browser.
  if ! cmp -s "$root/tests/web/package-lock.json" "$tools/package-lock.json" 2>/dev/null || [[ ! -d "$tools/node_modules" ]]; then
    mkdir -p "$tools"
    cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$tools/"
    (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
  fi
  port=$("$root/scripts/web/serve.sh" --free-port)
  "$root/scripts/web/serve.sh" --port "$port" "$web" >"$work/serve.log" 2>&1 &
  server=$!
  if ! NODE_PATH=$tools/node_modules node "$root/tests/web/page-test.js" "http://127.0.0.1:$port/dragonguard.html" "$shots"; then
    fail "the page checks in headless Chromium (screenshots and console: $shots)"
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}

levelmodel_check
replay_check
page_check
exit $failed
