#!/usr/bin/env bash
# Tests of the browser build (scripts/web test runs this after building it):
#   1. every scenario script (tests/scenario/*.qs) under node, as ctest runs them natively;
#   2. the bot's result line for level 1, seeds 1 to 3, the same natively and in wasm;
#   3. Chromium plays the page: a tap to start, the hub, a level; a screenshot that is not flat; a saved
#      record that survives a reload.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
WEB=$ROOT/build/web
NATIVE=${QUILLON_NATIVE:-$ROOT/build/release/quillon}
JOBS=${QUILLON_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}
OUT=$WEB/test-output
rm -rf "$OUT" && mkdir -p "$OUT"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
failed=0

echo "== web: scenario scripts under node"
run_scenario() {
  local script=$1 name
  name=$(basename "$script" .qs)
  if cmake -DQUILLON="$ROOT/web/node-quillon" -DSCRIPT="$script" -DWORK="$OUT/scenario/$name" \
       -P "$ROOT/tests/scenario/RunScenario.cmake" >"$OUT/scenario-$name.log" 2>&1; then
    echo "ok   $name"
  else
    echo "FAIL $name (log: $OUT/scenario-$name.log)"; tail -15 "$OUT/scenario-$name.log"; return 1
  fi
}
export -f run_scenario
export ROOT OUT
ls tests/scenario/*.qs | xargs -P "$JOBS" -I{} bash -c 'run_scenario "$@"' _ {} || failed=1

echo "== web: the same game natively and in wasm"
[[ -x $NATIVE ]] || { echo "no native build at $NATIVE (build the release preset first)"; exit 1; }
strip_clock() { sed -E 's/,"wallSeconds":[^,]*,"speed":[^,]*//'; }
for seed in 1 2 3; do
  native=$("$NATIVE" --headless --data-dir "$OUT/native-$seed" --autoplay --level 1 --hero 1 --seed "$seed" | tail -1 | strip_clock)
  wasm=$(web/node-quillon --headless --data-dir "$OUT/wasm-$seed" --autoplay --level 1 --hero 1 --seed "$seed" | tail -1 | strip_clock)
  if [[ $native == "$wasm" && $native == *'"event":"result"'* ]]; then
    echo "ok   seed $seed: $wasm"
  else
    echo "FAIL seed $seed"; echo "  native: $native"; echo "  wasm:   $wasm"; failed=1
  fi
done

echo "== web: Chromium plays the page"
node web/browser_test.js "$WEB" "$OUT" || failed=1

if ((failed)); then echo "web tests FAILED"; exit 1; fi
echo "web tests passed"
