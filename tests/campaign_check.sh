#!/usr/bin/env bash
# The campaign bot from a fresh data folder, and its recorded inputs played again.
#   campaign_check.sh QUILLON RECORDS CASE
set -uo pipefail
quillon=$1
records=$2
case_name=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quillon-campaign-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL ($case_name): $*"
  exit 1
}
field() { sed -n "s/.*<$2>\([^<]*\)<\/$2>.*/\1/p" <<<"$1" | head -1; }

case $case_name in
replay)
  # Three levels through the menus, every input recorded; played again in another fresh folder,
  # the recording leaves every record and the preferences byte for byte as the run left them.
  out=$("$quillon" --headless --campaign --hero 1 --seed 4 --until-level 3 --record-inputs "$work/run.inputs" \
    --data-dir "$work/run" 2>"$work/run.err") || fail "the run failed: $(tail -c 600 <<<"$out") $(tail -c 300 "$work/run.err")"
  summary=$(tail -1 <<<"$out")
  [[ $summary == *'"event":"campaign"'*'"levelReached":3'*'"stop":"target"'* ]] || fail "no three-level summary: $summary"
  [[ $(grep -c '"event":"attempt"' <<<"$out") -ge 3 ]] || fail "fewer than three attempt lines: $out"
  grep -q ' button Attack 1$' "$work/run.inputs" || fail "the battle inputs are not in the recording"
  xml=$("$records" decrypt "$work/run/com.Tavro.Quillon.PlayerDb.xml") || fail "the run's profile cannot be read"
  [[ $(field "$xml" LvCamping) == 3 ]] || fail "the run's profile says level $(field "$xml" LvCamping) won"
  [[ $(field "$xml" Energy) -lt 30 ]] || fail "the run paid no energy: $xml"

  "$quillon" --headless --replay "$work/run.inputs" --data-dir "$work/again" >"$work/again.out" 2>&1 ||
    fail "the replay failed: $(tail -c 600 "$work/again.out")"
  diff -r "$work/run" "$work/again" >"$work/diff" 2>&1 || fail "the replay left other files: $(head -c 600 "$work/diff")"

  # Without the battle inputs the same taps do not win the levels: the inputs are what is replayed.
  grep -v -e ' button ' -e ' axis ' "$work/run.inputs" >"$work/taps-only.inputs"
  "$quillon" --headless --replay "$work/taps-only.inputs" --data-dir "$work/taps" >/dev/null 2>&1
  ! diff -rq "$work/run" "$work/taps" >/dev/null 2>&1 || fail "a replay without the battle inputs left the same files"
  ;;
fresh_folder)
  # A campaign never starts over a save: a data folder with files in it is refused, untouched.
  mkdir -p "$work/data" && echo keep >"$work/data/preferences.json"
  out=$("$quillon" --headless --campaign --data-dir "$work/data" 2>&1)
  code=$?
  [[ $code -eq 2 ]] || fail "exit $code, expected 2: $out"
  [[ $out == *"fresh data folder"* ]] || fail "the refusal does not say why: $out"
  [[ $(cat "$work/data/preferences.json") == keep ]] || fail "the save was touched"
  ;;
bad_recording)
  # A recording cut short or edited by hand is refused with its file and line, before anything runs.
  printf 'quillon-inputs 1\nsetting seed 1\nsetting fps 60\nsetting hero 1\nsetting clock 2026-01-05 10:00:00\n5 tap TapToPlay\n3 tap Later\n' >"$work/bad.inputs"
  out=$("$quillon" --headless --replay "$work/bad.inputs" --data-dir "$work/data" 2>&1)
  code=$?
  [[ $code -eq 2 ]] || fail "exit $code, expected 2: $out"
  [[ $out == *"bad.inputs:7:"*"in order"* ]] || fail "the error does not name the line: $out"
  printf 'quillon-inputs 1\nsetting seed 1\n2 tap TapToPlay\n' >"$work/cut.inputs"
  out=$("$quillon" --headless --replay "$work/cut.inputs" --data-dir "$work/data2" 2>&1)
  [[ $? -eq 2 && $out == *"no end line"* ]] || fail "a recording without its end was not refused: $out"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok $case_name"
