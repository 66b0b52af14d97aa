#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run, test and package, then checks that
# everything the build asks CMake for resolves; silent when all is there. --check forces the full
# check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential libc6-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev libfontconfig-dev fonts-dejavu-core fontconfig libstb-dev
  libx11-dev
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0
  librsvg2-bin
  libbullet-dev libtweeny-dev
  clang libclang-rt-14-dev clang-format
  dpkg-dev lintian desktop-file-utils appstream
  python3 python3-matplotlib
)

# What the CMakeLists.txt files ask for (pkg_check_modules / pkg_search_module, find_package,
# find_library), and the package above that provides it: "kind name package".
provides=(
  "pkg-config sdl2          libsdl2-dev"
  "pkg-config SDL2_ttf      libsdl2-ttf-dev"
  "pkg-config SDL2_mixer    libsdl2-mixer-dev"
  "pkg-config epoxy         libepoxy-dev"
  "pkg-config fontconfig    libfontconfig-dev"
  "pkg-config x11           libx11-dev"
  "pkg-config bullet        libbullet-dev"
  "cmake      PkgConfig     pkg-config"
  "cmake      nlohmann_json nlohmann-json3-dev"
  "cmake      fmt           libfmt-dev"
  "cmake      SQLite3       libsqlite3-dev"
  "cmake      CLI11         libcli11-dev"
  "cmake      Threads       libc6-dev"
  "cmake      GTest         libgtest-dev"
  "cmake      benchmark     libbenchmark-dev"
  "cmake      Python3       python3"
  "library    stb           libstb-dev"
)

force_check=false
[[ "${1:-}" == "--check" ]] && force_check=true

# One dpkg-query for the whole list; a package can be listed once per architecture.
declare -A installed=()
while IFS=$'\t' read -r name status version; do
  [[ "$status" == "install ok installed" ]] && installed[$name]=$version
done < <(dpkg-query -W -f='${Package}\t${Status}\t${Version}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -gt 0 ]]; then
  "$root/scripts/apt-install.sh" "${missing[@]}"
  force_check=true
fi

fail() { echo "error: $*" >&2; failed=true; }
failed=false
label() { case "$1" in pkg-config) echo "pkg-config module" ;; cmake) echo "CMake package" ;; *) echo "$1" ;; esac; }

# "kind name" -> package, from the table.
declare -A provider=()
for row in "${provides[@]}"; do
  read -r kind name package <<<"$row"
  provider["$kind $name"]=$package
done
declare -A listed=()
for p in "${packages[@]}"; do listed[$p]=1; done

# Everything the build asks for, as "kind name spec file" (spec keeps a version, if any).
asked() {
  local file call
  while IFS= read -r file; do
    # Comments out, one line per file, then one line per call.
    (sed 's/#.*//' "$file" | tr '\n' ' ' |
      grep -oE '\b(pkg_check_modules|pkg_search_module|find_package|find_library)\s*\([^)]*\)' || true) |
      while IFS= read -r call; do
        local command=${call%%(*} args=${call#*(}
        args=${args%)}
        read -ra words <<<"$args"
        case "${command%% *}" in
          pkg_check_modules | pkg_search_module)
            for w in "${words[@]:1}"; do
              case "$w" in REQUIRED | QUIET | NO_CMAKE_PATH | NO_CMAKE_ENVIRONMENT_PATH | IMPORTED_TARGET | GLOBAL) ;;
                *) echo "pkg-config ${w%%[<>=]*} $w ${file#"$root"/}" ;;
              esac
            done ;;
          find_package) echo "cmake ${words[0]} ${words[0]} ${file#"$root"/}" ;;
          find_library)
            local name=${words[1]}
            [[ "$name" == NAMES ]] && name=${words[2]}
            echo "library $name $name ${file#"$root"/}" ;;
        esac
      done
  done < <(find "$root" \( -path "$root/build*" -o -path "$root/.git" -o -path "$root/.cache" \) -prune -o \
             \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print | sort)
}

# Cheap, every run: whatever the build asks for is in the table, and its package in the list.
declare -A specs=()
while read -r kind name spec file; do
  package=${provider["$kind $name"]:-}
  if [[ -z "$package" ]]; then
    fail "$file asks for $(label "$kind") '$name', which scripts/deps.sh does not know: add it and the Debian package that provides it to its table"
  elif [[ -z "${listed[$package]:-}" ]]; then
    fail "$(label "$kind") '$name' ($file) comes from $package, which is not in the package list of scripts/deps.sh"
  fi
  specs["$kind $name"]=$spec
done < <(asked)
$failed && exit 1

not_found() {
  fail "the build needs $(label "$1") '${specs["$1 $2"]}', which does not resolve: it comes from the Debian package ${provider["$1 $2"]}"
}

# pkg-config is fast enough to ask every run: one call, and one per module only if that fails.
modules=()
for key in "${!specs[@]}"; do
  if [[ "$key" == "pkg-config "* ]]; then modules+=("${specs[$key]}"); fi
done
if [[ ${#modules[@]} -gt 0 ]] && ! pkg-config --exists "${modules[@]}" 2>/dev/null; then
  for m in "${modules[@]}"; do pkg-config --exists "$m" 2>/dev/null || not_found pkg-config "${m%%[<>=]*}"; done
  force_check=true
fi

# CMake packages and libraries take a CMake run: only after installing, or when the list, the
# table, what the build asks for or an installed version has changed since the last clean check.
stamp_dir=${DG_BUILD_DIR:-$root/build}
stamp=$stamp_dir/.deps-checked
fingerprint=$( {
  printf '%s\n' "${provides[@]}" "${!specs[@]}"
  for p in "${packages[@]}"; do echo "$p ${installed[$p]:-new}"; done
} | sort | md5sum)
if ! $force_check && [[ -f "$stamp" && "$(cat "$stamp")" == "$fingerprint" ]]; then
  exit 0
fi

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
{
  echo "cmake_minimum_required(VERSION 3.25)"
  echo "project(deps_probe LANGUAGES CXX)"
  for key in "${!specs[@]}"; do
    read -r kind name <<<"$key"
    case "$kind" in
      cmake) echo "find_package($name QUIET)"
             echo "if(NOT ${name}_FOUND)"$'\n'"  message(\"missing cmake $name\")"$'\n'"endif()" ;;
      library) echo "find_library(probe_$name $name)"
               echo "if(NOT probe_$name)"$'\n'"  message(\"missing library $name\")"$'\n'"endif()" ;;
    esac
  done
} >"$probe/CMakeLists.txt"
if ! out=$(cmake -S "$probe" -B "$probe/build" 2>&1 >/dev/null); then
  echo "$out" >&2
  fail "CMake could not run the dependency probe"
  exit 1
fi
while read -r word kind name; do
  if [[ "$word" == missing ]]; then not_found "$kind" "$name"; fi
done <<<"$out"
$failed && exit 1
# A folder we cannot write only costs the next run another probe.
{ mkdir -p "$stamp_dir" && echo "$fingerprint" >"$stamp"; } 2>/dev/null || true
