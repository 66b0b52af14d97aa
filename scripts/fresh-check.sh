#!/usr/bin/env bash
# Release check, as root: a pristine Debian 12 minimal root (debootstrap, from the mirror the
# machine's apt sources name), this commit cloned into it, and the README's two commands run
# there, then the Debian package built there and installed, played and removed in a second,
# untouched copy of the root (scripts/install-check.sh); each step's exit code and wall time
# printed. DG_JOBS sets the build parallelism inside, DG_MIRROR overrides the mirror, TMPDIR says
# where the roots are made (a few GiB).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
suite=bookworm
jobs=${DG_JOBS:-$(nproc)}
steps=("./scripts/test.sh" "./scripts/play.sh --headless --frames 600" "./scripts/package.sh")

[[ $(id -u) -eq 0 ]] || { echo "error: fresh-check.sh needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
for tool in debootstrap chroot git mount umount; do
  command -v "$tool" >/dev/null || { echo "error: fresh-check.sh needs $tool" >&2; exit 1; }
done

# The first enabled "deb" source for the suite itself, from one-line and deb822 source files.
apt_mirror() {
  local files=()
  [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list; do [[ -f "$f" ]] && files+=("$f"); done
  for f in "${files[@]}"; do
    sed 's/#.*//; s/\[[^]]*\]//' "$f" | awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2; exit }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    grep -v '^[[:space:]]*#' "$f" | awk -v suite="$suite" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; uris = ""; suites = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          split($i, kv, ":[[:space:]]*"); key = tolower(kv[1]); value = substr($i, length(kv[1]) + 2)
          gsub(/^[[:space:]]+|[[:space:]]+$/, "", value)
          if (key == "types") types = value
          else if (key == "uris") uris = value
          else if (key == "suites") suites = value
          else if (key == "enabled") enabled = tolower(value)
        }
        if (enabled == "no" || (" " types " ") !~ / deb /) next
        if ((" " suites " ") ~ (" " suite " ")) { split(uris, u, /[[:space:]]+/); print u[1]; exit }
      }'
  done
}
mirror=${DG_MIRROR:-$(apt_mirror | head -n1 || true)}
[[ -n "$mirror" ]] || { echo "error: no '$suite' source in the apt sources; set DG_MIRROR" >&2; exit 1; }

commit=$(git -C "$root" rev-parse HEAD)
[[ -z "$(git -C "$root" status --porcelain)" ]] || echo "note: uncommitted changes are not part of the check"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/dg-fresh.XXXXXX")
work=$(cd "$work" && pwd -P)
target=$work/root
pristine=$work/pristine
child=""

# Runs a command in its own process group, which cleanup can end as a whole.
run_child() {
  local code=0
  setsid "$@" &
  child=$!
  wait "$child" || code=$?
  child=""
  return "$code"
}

# Processes still running inside either root, found by their root folder.
inside_pids() {
  local p r
  for p in /proc/[0-9]*; do
    r=$(readlink "$p/root" 2>/dev/null) || continue
    [[ "$r" == "$target" || "$r" == "$pristine" ]] && echo "${p#/proc/}"
  done
  return 0
}

mounts_below() {
  awk -v top="$work" 'index($5, top "/") == 1 || $5 == top { print $5 }' /proc/self/mountinfo | sort -r
}

cleanup() {
  local status=$? pids m
  trap - EXIT INT TERM
  set +e
  if [[ -n "$child" ]]; then
    kill -TERM -- "-$child" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$child" 2>/dev/null || break; sleep 1; done
    kill -KILL -- "-$child" 2>/dev/null
  fi
  pids=$(inside_pids)
  if [[ -n "$pids" ]]; then
    kill $pids 2>/dev/null || true
    sleep 2
    pids=$(inside_pids)
    [[ -n "$pids" ]] && kill -KILL $pids 2>/dev/null
    sleep 1
  fi
  # Deepest first; debootstrap's own mounts too, if it was interrupted.
  for m in $(mounts_below); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  if [[ -n "$(mounts_below)" ]]; then
    echo "warning: still mounted below $work; it is left in place:" >&2
    mounts_below >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Wall time since a `date +%s.%N` stamp, as 2m31.4s.
since() {
  awk -v from="$1" -v to="$(date +%s.%N)" \
    'BEGIN { t = to - from; m = int(t / 60); printf "%dm%04.1fs", m, t - 60 * m }'
}

echo "== debootstrap --variant=minbase $suite from $mirror into $target"
started=$(date +%s.%N)
if ! run_child debootstrap --variant=minbase "$suite" "$target" "$mirror" >"$work/debootstrap.log" 2>&1; then
  tail -n 30 "$work/debootstrap.log" >&2
  echo "error: debootstrap failed" >&2
  exit 1
fi
echo "   done in $(since "$started")"
# The package is installed where nothing has been built: a copy taken before anything ran.
cp -a "$target" "$pristine"

mount_root() {
  cp -L /etc/resolv.conf "$1/etc/resolv.conf"
  mount -t proc proc "$1/proc"
  mount --bind /dev "$1/dev"
  mount --bind /dev/pts "$1/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$1/dev/shm"
  mount --bind /sys "$1/sys"
}
mount_root "$target"
mount_root "$pristine"

echo "== clone of $commit"
git clone --quiet --no-hardlinks --no-checkout "$root" "$target/root/dragonguard"
git -C "$target/root/dragonguard" checkout --quiet --detach "$commit"

# X servers are shared with this machine through abstract sockets: the lock files of the
# displays in use tell xvfb-run inside to pick another one.
share_x_locks() {
  local lock
  for lock in /tmp/.X*-lock; do [[ -f "$lock" ]] && cp "$lock" "$target/tmp/"; done
  return 0
}

# Runs a command as root inside a root, with a clean environment.
in_root() {
  local where=$1
  shift
  run_child env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" DG_JOBS="$jobs" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${http_proxy:+http_proxy="$http_proxy"} ${https_proxy:+https_proxy="$https_proxy"} \
    chroot "$where" /bin/bash -c "$*" </dev/null
}

names=() codes=() times=()
record() {
  names+=("$1") codes+=("$2") times+=("$3")
  echo "== $1: exit $2, $3"
}
for step in "${steps[@]}"; do
  echo "== $step (DG_JOBS=$jobs)"
  share_x_locks
  started=$(date +%s.%N)
  code=0
  in_root "$target" "cd /root/dragonguard && $step" || code=$?
  record "$step" "$code" "$(since "$started")"
done

# The package the last step built, into the untouched copy.
step="./scripts/install-check.sh dragonguard_*.deb (pristine root)"
echo "== $step"
started=$(date +%s.%N)
code=0
debs=("$target"/root/dragonguard/build-package/package/dragonguard_*_amd64.deb)
if [[ -f "${debs[0]}" ]]; then
  cp "${debs[0]}" "$target/root/dragonguard/scripts/install-check.sh" "$pristine/root/"
  in_root "$pristine" "cd /root && ./install-check.sh $(basename "${debs[0]}")" || code=$?
else
  echo "error: no package was built" >&2
  code=1
fi
record "$step" "$code" "$(since "$started")"

echo "== fresh Debian 12 root, commit $commit"
status=0
for i in "${!names[@]}"; do
  printf '   %-45s exit %-3d %s\n' "${names[$i]}" "${codes[$i]}" "${times[$i]}"
  [[ "${codes[$i]}" -eq 0 ]] || status=1
done
exit $status
