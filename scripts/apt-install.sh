#!/usr/bin/env bash
# Installs the Debian packages named on the command line, as root or through sudo; the scripts
# that need packages decide what is missing and call this for the rest.
#   scripts/apt-install.sh PACKAGE...
set -euo pipefail
[[ $# -gt 0 ]] || exit 0
# On stderr: callers such as scripts/web/deps.sh keep their stdout for what they report.
echo "Installing: $*" >&2
run_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "error: installing packages needs root (or sudo)" >&2; exit 1; }
  run_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run_root[@]}" apt-get update -qq
"${run_root[@]}" apt-get install -y -qq --no-install-recommends "$@" >/dev/null
