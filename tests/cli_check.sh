#!/usr/bin/env bash
# The game's command line as a user meets it: one case per run, named by the second argument.
#   cli_check.sh QUILLON CASE
set -uo pipefail
quillon=$1
case_name=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quillon-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL ($case_name): $*"
  exit 1
}

case $case_name in
no_display)
  # No display and no driver asked for: a clear refusal that points to --headless, at once.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$quillon" --data-dir "$work/data" --frames 600 2>&1)
  code=$?
  [[ $code -eq 2 ]] || fail "exit $code, expected 2; output: $out"
  [[ $out == *"no display"*"--headless"* ]] || fail "the message does not name the way out: $out"
  ;;
stop_signal)
  # SIGTERM ends a headless run at the next frame; the preferences of the run are on disk.
  "$quillon" --headless --data-dir "$work/data" --frames 2000000000 >/dev/null 2>&1 &
  pid=$!
  sleep 1
  kill -TERM $pid
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    fail "still running 5 s after SIGTERM"
  fi
  wait $pid
  code=$?
  [[ $code -eq 143 ]] || fail "exit $code, expected 143 (128 + SIGTERM)"
  grep -q '"IsBuySuccessCung": 1' "$work/data/preferences.json" || fail "the preferences were not flushed"
  ;;
stop_signal_script)
  # Ctrl-C ends a script between two commands.
  for _ in $(seq 200); do echo "wait 3600"; done >"$work/long.qs"
  "$quillon" --headless --data-dir "$work/data" --script "$work/long.qs" >"$work/out.txt" 2>&1 &
  pid=$!
  sleep 1
  kill -INT $pid
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    fail "still running 5 s after SIGINT"
  fi
  wait $pid
  code=$?
  [[ $code -eq 130 ]] || fail "exit $code, expected 130 (128 + SIGINT)"
  grep -q '^STOPPED line' "$work/out.txt" || fail "no STOPPED line: $(cat "$work/out.txt")"
  ;;
bot_keeps_real_save)
  # --autoplay and --balance without --data-dir play in a fresh folder and leave it behind them.
  mkdir -p "$work/home" "$work/tmp"
  export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" TMPDIR="$work/tmp"
  "$quillon" --headless --autoplay --level 1 --hero 1 >"$work/out.txt" 2>&1 || fail "autoplay failed: $(cat "$work/out.txt")"
  grep -q '"event":"result"' "$work/out.txt" || fail "no result line"
  "$quillon" --headless --balance --levels 1 --heroes 1 --seeds 1 --jobs 1 --out "$work/balance" >"$work/out.txt" 2>&1 ||
    fail "balance failed: $(cat "$work/out.txt")"
  [[ -z $(find "$work/home" -mindepth 1 -print -quit) ]] || fail "wrote into the player's folder: $(find "$work/home")"
  [[ -z $(find "$work/tmp" -mindepth 1 -print -quit) ]] || fail "left its scratch folder: $(find "$work/tmp")"
  ;;
bad_clock)
  for when in "2020-01-01 -1:-1:-1" "2020-02-31 10:00:00" "1600-01-01 10:00:00" "2300-01-01 10:00:00"; do
    out=$("$quillon" --headless --data-dir "$work/data" --frames 1 --clock "$when" 2>&1)
    code=$?
    [[ $code -eq 2 ]] || fail "--clock \"$when\": exit $code, expected 2"
    [[ $out == *"--clock needs"* ]] || fail "--clock \"$when\": $out"
  done
  ;;
quiet_stderr)
  # A lost level (hero 2 dies in level 1 with seed 2: "PlayerDie 1") and a machine without a sound
  # card leave standard error empty;
  # --verbose shows the information lines.
  err=$("$quillon" --headless --data-dir "$work/data" --autoplay --level 1 --hero 2 --seed 2 2>&1 >/dev/null)
  [[ -z $err ]] || fail "standard error of a plain lost level: $err"
  err=$("$quillon" --headless --data-dir "$work/data2" --autoplay --level 1 --hero 2 --seed 2 --verbose 2>&1 >/dev/null)
  [[ $err == *"[info] PlayerDie 1"* ]] || fail "--verbose does not show the information lines: $err"
  err=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa "$quillon" --data-dir "$work/data3" --scene Game --frames 30 2>&1 >/dev/null)
  [[ -z $err ]] || fail "standard error with the sound library looking for a card: $err"
  ;;
autoplay_screenshot)
  # The picture of a won level is taken once the result screen has filled in: its three stars lit
  # (a lit star is gold at its centre, an unlit one dark violet).
  "$quillon" --headless --data-dir "$work/data" --autoplay --level 1 --hero 1 --screenshot "$work/shot.png" >/dev/null ||
    fail "autoplay failed"
  for at in "500 245" "640 240" "775 245"; do
    read -r r g b < <(python3 "$(dirname "$0")/png_pixel.py" "$work/shot.png" $at)
    ((r > 180 && g > 150)) || fail "the star at $at is not lit yet (rgb $r $g $b)"
  done
  ;;
screenless_window)
  # A window on a driver without a screen, asked for by name, runs at its frame cap without its
  # memory growing (the GL path there kept every frame queued: 2.5 GB within a minute).
  SDL_VIDEODRIVER=offscreen "$quillon" --data-dir "$work/data" --frames 2000000000 >/dev/null 2>&1 &
  pid=$!
  sleep 3
  before=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null)
  sleep 4
  after=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status 2>/dev/null)
  kill -TERM $pid
  wait $pid
  [[ -n $before && -n $after ]] || fail "the window did not run"
  ((after - before < 40000)) || fail "resident memory grew from $before kB to $after kB in 4 s"
  ;;
*)
  fail "no such case"
  ;;
esac
echo "ok $case_name"
