#!/usr/bin/env bash
# The include check itself: on a small planted tree it must name every wrong-way include, accept
# the right-way ones, and fail.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$("$here/../scripts/check-includes" "$here/fixtures/layout/src")
code=$?
expected='campaign/Level.cpp:3: <openssl/evp.h> is the engine'"'"'s to include (go through platform/)
hero/Planted.cpp:2: "campaign/CampingControl.h" goes against the rooms (hero may include platform data services stage hero)
hero/Planted.cpp:4: <SDL.h> is the engine'"'"'s to include (go through platform/)
toys/Toy.h: src/toys is not a room of the layering (platform data services stage hero enemies campaign economy menus content app)
check-includes: 4 wrong-way include(s); the rooms are: platform data services stage hero enemies campaign economy menus content app'
if [[ $code -ne 1 ]]; then
  echo "FAIL: check-includes exited $code on the planted tree, expected 1"
  echo "$out"
  exit 1
fi
if [[ $out != "$expected" ]]; then
  echo "FAIL: check-includes reported"
  echo "$out"
  echo "--- expected"
  echo "$expected"
  exit 1
fi
echo "ok: the planted wrong-way includes are all reported, the right-way ones pass"
