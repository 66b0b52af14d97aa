#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, SDL2_mixer, SQLite) from
# Debian's source packages with emscripten, once per set of package versions, into a cached prefix
# whose path is the last line printed. --print-prefix prints that path without building (exit 1
# when it is not built). DG_WEB_CACHE moves the cache; DG_JOBS sets the build parallelism.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/web/debian.sh
source "$here/debian.sh"
# shellcheck source=scripts/web/recipes.sh
source "$here/recipes.sh"

usage() {
  echo "usage: scripts/web/deps.sh [--print-prefix]"
  echo "Builds SDL2, FreeType, SDL2_ttf, SDL2_mixer and SQLite for emscripten from Debian's source"
  echo "packages into \${DG_WEB_CACHE:-\$HOME/.cache/dragonguard/web}/<key>/ and prints that prefix."
}

cache=${DG_WEB_CACHE:-$HOME/.cache/dragonguard/web}
jobs=${DG_JOBS:-$(nproc)}
# Emscripten's tools need the acorn module, which Debian keeps out of node's default path.
export NODE_PATH=/usr/share/nodejs

run_root=()
if [[ $(id -u) -ne 0 ]]; then run_root=(sudo); fi

# What building needs on the machine; installed the way scripts/deps.sh installs.
tools=(emscripten build-essential cmake pkg-config dpkg-dev tcl xz-utils)
install_missing() {
  local missing=() name status
  declare -A have=()
  while IFS=$'\t' read -r name status; do
    [[ "$status" == "install ok installed" ]] && have[$name]=1
  done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${tools[@]}" 2>/dev/null || true)
  for name in "${tools[@]}"; do [[ -n "${have[$name]:-}" ]] || missing+=("$name"); done
  [[ ${#missing[@]} -eq 0 ]] || "$here/../apt-install.sh" "${missing[@]}"
}

# The binary package whose source each library is built from, in build order.
declare -A binary_of=(
  [sdl2]=libsdl2-dev [freetype]=libfreetype-dev [ttf]=libsdl2-ttf-dev
  [mixer]=libsdl2-mixer-dev [sqlite]=libsqlite3-dev
)
libraries=(sdl2 freetype ttf mixer sqlite)

declare -A source_name=() source_version=()
version_lines=""
read_versions() {
  local lib binary name version
  declare -A found=()
  while read -r binary name version; do found[$binary]="$name $version"; done \
    < <(sources_of "${binary_of[@]}")
  for lib in "${libraries[@]}"; do
    if [[ -z "${found[${binary_of[$lib]}]:-}" ]]; then
      echo "error: apt knows no package ${binary_of[$lib]} (the source of $lib): run apt-get update" >&2
      exit 1
    fi
    read -r name version <<<"${found[${binary_of[$lib]}]}"
    source_name[$lib]=$name
    source_version[$lib]=$version
    version_lines+="$lib $name $version"$'\n'
  done
  version_lines+="emscripten emscripten $(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo none)"
}

# 1:2.26.5+dfsg-1 -> 2.26.5
upstream() { local v=${1#*:}; v=${v%-*}; v=${v%%+*}; echo "${v%%~*}"; }

# The key: the upstream versions to read, and a digest of the full Debian versions, emscripten's
# and the recipes' code (not their comments), so that any of them changing builds a new prefix
# beside the old one.
key_of_versions() {
  local lib key digest
  digest=$( { echo "$version_lines"; grep -v '^ *#' "$here/recipes.sh"; } | md5sum | cut -c1-8)
  key="emscripten-$(upstream "$(awk '$1 == "emscripten" { print $3 }' <<<"$version_lines")")"
  for lib in "${libraries[@]}"; do key+="_$lib-$(upstream "${source_version[$lib]}")"; done
  echo "${key}_$digest"
}

dsc_of() { echo "$cache/sources/${source_name[$1]}_${source_version[$1]#*:}.dsc"; }

# Downloads whatever source package the cache lacks.
download_missing_sources() {
  local lib wanted=() origins=""
  for lib in "${libraries[@]}"; do
    [[ -f "$(dsc_of "$lib")" ]] && continue
    wanted+=("${source_name[$lib]}=${source_version[$lib]}")
    origins+=$(origins_of "${binary_of[$lib]}")$'\n'
  done
  [[ ${#wanted[@]} -eq 0 ]] && return 0
  echo "Downloading the source packages: ${wanted[*]}" >&2
  fetch_sources "$cache/sources" "$(sort -u <<<"$origins" | sed '/^$/d')" "$logs/sources.log" "${wanted[@]}"
}

# Every step's output goes to the library's log; a failure names the library and its source
# package, the step and the log.
current_lib=""
step() {
  local what=$1
  shift
  local log=$logs/$current_lib.log
  echo "== $what: $*" >>"$log"
  if ! "$@" >>"$log" 2>&1; then
    local package=""
    [[ -n "${source_name[$current_lib]:-}" ]] && package=" (${source_name[$current_lib]} ${source_version[$current_lib]})"
    echo "error: $current_lib$package: the $what step failed; its log is $log" >&2
    tail -n 15 "$log" | sed 's/^/  | /' >&2
    exit 1
  fi
}

# A library already built into the prefix (by an interrupted earlier run) is kept.
build_libraries() {
  local lib started work=$cache/work/$key
  for lib in "${libraries[@]}"; do
    [[ -f "$prefix/.built-$lib" ]] && continue
    current_lib=$lib
    : >"$logs/$lib.log"
    started=$SECONDS
    echo "Building $lib from ${source_name[$lib]} ${source_version[$lib]} (log: $logs/$lib.log)" >&2
    rm -rf "${work:?}/$lib"
    mkdir -p "$work/$lib"
    step unpack dpkg-source -x "$(dsc_of "$lib")" "$work/$lib/src"
    "build_$lib" "$work/$lib/src" "$work/$lib/build"
    echo "$((SECONDS - started))" >"$prefix/.built-$lib"
    echo "  $lib built in $((SECONDS - started)) s" >&2
  done
  rm -rf "$work"
}

# All the work in one function, read whole before it runs: editing the file mid-build cannot
# derail a running build.
main() {
  local print_only=false
  case "${1:-}" in
    "") ;;
    --print-prefix) print_only=true ;;
    -h | --help) usage; exit 0 ;;
    *) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac

  $print_only || install_missing
  read_versions
  key=$(key_of_versions)
  prefix=$cache/$key
  if [[ -f "$prefix/.done" ]]; then
    echo "$prefix"
    return 0
  fi
  if $print_only; then
    echo "error: the browser libraries are not built (expected in $prefix): run scripts/web/deps.sh" >&2
    exit 1
  fi

  logs=$cache/logs/$key
  mkdir -p "$cache/sources" "$logs" "$cache/locks" "$prefix"
  # Two builds of one key (two terminals, or the game's build and this script) take turns.
  exec 9>"$cache/locks/$key"
  if ! flock -n 9; then
    echo "Waiting for another build of $prefix" >&2
    flock 9
  fi
  if [[ -f "$prefix/.done" ]]; then
    echo "$prefix"
    return 0
  fi
  trap remove_src_entry EXIT
  trap 'exit 130' INT TERM

  download_missing_sources
  build_libraries
  current_lib=smoke
  : >"$logs/smoke.log"
  step "link check" "$here/deps-smoke.sh" "$prefix"
  echo "$version_lines" >"$prefix/versions.txt"
  touch "$prefix/.done"
  echo "$prefix"
}

main "$@"
