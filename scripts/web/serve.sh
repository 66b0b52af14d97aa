#!/usr/bin/env bash
# Serves a folder on 127.0.0.1: `serve.sh [--port N] DIR` (a free port when none is given, printed
# first), or `serve.sh --free-port` to print a free port only.
set -euo pipefail
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}
port=
case "${1:-}" in
  --free-port) free_port; exit 0 ;;
  --port) port=$2; shift 2 ;;
esac
dir=${1:?usage: serve.sh [--port N] DIR}
[[ -n "$port" ]] || port=$(free_port)
echo "Serving $dir on http://127.0.0.1:$port/dragonguard.html"
# .wasm must go out as application/wasm for the browser to compile it while it arrives.
exec python3 -m http.server --bind 127.0.0.1 --directory "$dir" "$port"
