#!/usr/bin/env bash
# Builds the program for the browser (presets "web") and serves its folder of
# static files on 127.0.0.1, with the types browsers want for WebAssembly and
# the web app manifest, until Ctrl+C. Prints the address to open.
#   scripts/serve-web.sh [PORT]    (default 8000; 0 takes a free one)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}

(cd "$root" && cmake --preset web >/dev/null && cmake --build --preset web --parallel "$(nproc)" >/dev/null)

exec python3 - "$root/build/web/umrechnen-web" "$port" <<'PYTHON'
import functools
import http.server
import sys

site, port = sys.argv[1], int(sys.argv[2])


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    # Every start asks for the files anew; the service worker keeps them
    # for starts without the server.
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Umrechnen: http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
PYTHON
