#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 and prints its address.

Every answer carries the server's Date header: the game reads the date from the server that sent the page.
Usage: serve.py DIR [PORT]   (PORT 0: any free port; a busy port moves on to the next free one)
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # A rebuilt game is seen on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        pass


def main():
    root = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(Handler, directory=root)
    server = None
    for attempt in range(50):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port + attempt if port else 0), handler)
            break
        except OSError:
            continue
    if server is None:
        sys.exit(f"serve: no free port from {port}")
    print(f"http://127.0.0.1:{server.server_address[1]}/quillon.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
