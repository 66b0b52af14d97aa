#!/usr/bin/env bash
# Builds the Debian package dragonguard_<version>_amd64.deb with CPack into build-package/package/
# (the folder is $DG_BUILD_DIR when set), with Debian's hardening flags, then checks it: lintian
# must find no error, and the desktop entry and AppStream metainfo must validate. Prints the path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DG_BUILD_DIR:-$root/build-package}

"$root/scripts/deps.sh"
# CMake reads CXXFLAGS and LDFLAGS on the first configure only; CPPFLAGS it ignores, so it rides along.
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS" CFLAGS="$CFLAGS $CPPFLAGS"
DG_BUILD_DIR=$build DG_QUIET=1 "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DDG_DEBUG_INFO=OFF \
  -DDG_BUILD_TESTS=OFF -DDG_BUILD_BENCH=OFF
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/package/dragonguard_*_amd64.deb)
deb=${debs[0]}
[[ -f "$deb" ]] || { echo "error: CPack made no dragonguard_*_amd64.deb in $build/package" >&2; exit 1; }

failed=false
# Lintian runs as a normal user only when asked to run as root; its warnings are listed in the README.
if ! lintian --allow-root --fail-on error --tag-display-limit 0 "$deb"; then
  echo "error: lintian found errors in $deb" >&2
  failed=true
fi
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/dragonguard.desktop" || failed=true
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml >/dev/null || {
  appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml >&2 || true
  failed=true
}
$failed && exit 1
echo "$deb"
