#!/usr/bin/env bash
# Installs the game's .deb the way a player would and takes it away again, as root in a
# pristine Debian 12 root: apt pulls only Debian packages, the game runs from /tmp as a normal
# user, its menu entry and icons are where the desktop looks, and removing it leaves none of
# its files. Usage: install-check.sh DEB (fresh-check.sh runs it in its pristine root).
set -euo pipefail
deb=$(realpath "${1:?usage: install-check.sh dragonguard_VERSION_amd64.deb}")
[[ $(id -u) -eq 0 ]] || { echo "error: install-check.sh needs root (apt-get)" >&2; exit 1; }
player=${DG_PLAYER:-player}
export DEBIAN_FRONTEND=noninteractive
failed=false
fail() { echo "error: $*" >&2; failed=true; }

echo "== apt-get install $deb"
apt-get update -qq
# Every package apt would bring besides the game comes from Debian's archive.
plan=$(apt-get install --simulate --no-install-recommends "$deb")
while read -r line; do
  [[ "$line" == Inst\ dragonguard\ * ]] && continue
  [[ "$line" == *"Debian:12"* || "$line" == *"Debian-Security:12"* ]] || fail "not from Debian 12: $line"
done < <(grep '^Inst ' <<<"$plan")
echo "   $(grep -c '^Inst ' <<<"$plan") packages"
apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
mapfile -t owned < <(dpkg-query -L dragonguard)

echo "== the menu entry and the icons"
for f in /usr/share/applications/dragonguard.desktop /usr/share/icons/hicolor/scalable/apps/dragonguard.svg \
         /usr/share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/dragonguard.png \
         /usr/share/man/man6/dragonguard.6.gz; do
  [[ -f "$f" ]] || fail "$f is missing"
done
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/dragonguard.desktop)

echo "== $exec_line, as $player from /tmp"
id "$player" >/dev/null 2>&1 || useradd --create-home "$player"
home=$(getent passwd "$player" | cut -d: -f6)
stamp=$(mktemp)
# A login shell: the PATH a player's session has, which holds /usr/games.
for run in "$exec_line --headless --frames 600" "$exec_line --autoplay --levels 0-2 --headless"; do
  if runuser -l "$player" -c "cd /tmp && $run" >/tmp/dg-install-check.log 2>&1; then
    echo "   $run: ok"
  else
    tail -n 20 /tmp/dg-install-check.log >&2
    fail "$run failed"
  fi
done
[[ -f "$home/.local/share/dragonguard/prefs.sqlite" ]] || fail "no store under $home/.local/share/dragonguard"
# It writes to its data folder and its cache folder (compiled shaders) only.
written=$(find / -xdev -newer "$stamp" -user "$player" -type f ! -path "$home/.local/share/dragonguard/*" \
          ! -path "$home/.cache/dragonguard/*" 2>/dev/null |
          grep -v -e '^/proc/' -e "^$home/\.bash_history$" || true)
[[ -z "$written" ]] || fail "the game wrote outside its data and cache folders: $written"
rm -f "$stamp" /tmp/dg-install-check.log

echo "== apt-get remove dragonguard"
apt-get remove -y -qq dragonguard >/dev/null
left=()
for f in "${owned[@]}"; do
  [[ -e "$f" && ! -d "$f" ]] && left+=("$f")
done
[[ -d /usr/share/dragonguard ]] && left+=(/usr/share/dragonguard/)
[[ ${#left[@]} -eq 0 ]] || fail "left behind after removal: ${left[*]}"

$failed && exit 1
echo "== install check passed"
