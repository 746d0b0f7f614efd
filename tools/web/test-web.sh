#!/usr/bin/env bash
# Runs the browser test on build/web: serves the folder on a free localhost port, drives
# Debian's chromium with playwright-core (installed from npm into build/web-test once).
#   tools/web/test-web.sh [SCREENSHOT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
web="$root/build/web"
[ -f "$web/index.html" ] || {
  echo "test-web: no browser build in $web (make web)" >&2
  exit 1
}
command -v chromium >/dev/null || {
  echo "test-web: chromium is missing (tools/web/setup.sh)" >&2
  exit 1
}
mods="$root/build/web-test"
if [ ! -d "$mods/node_modules/playwright-core" ]; then
  npm install --prefix "$mods" --no-audit --no-fund --no-save playwright-core@1.64.1 >/dev/null
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web" >"$mods/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
NODE_PATH="$mods/node_modules" timeout 300 node "$root/tools/web/browser-test.js" \
  "http://127.0.0.1:$port/index.html" "${1:-}"
