#!/usr/bin/env bash
# The sounds of a level as a player hears them, read from --trace: the bot plays level 1 with the
# sword fighter, and the trace names the swing of its attack steps, a monster being hit, a pickup
# taken and the result screen's sting, each as {"event":"sound","name":...}.
#   sound_trace.sh QUILLON
set -uo pipefail
quillon=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/quillon-sound-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL (sound trace): $*"
  exit 1
}
"$quillon" --headless --data-dir "$work/data" --autoplay --hero 1 --level 1 --trace >"$work/trace" 2>"$work/err" ||
  fail "autoplay failed: $(cat "$work/err")"
heard() { grep -c "^{\"event\":\"sound\",\"name\":\"$1\"," "$work/trace"; }
for sound in Sounds/swing1 Sounds/swing2 Sounds/monsterHit Sounds/pickup Sounds/win; do
  [[ $(heard "$sound") -ge 1 ]] || fail "no $sound in the trace"
done
# The sting comes with the result screen, not before it.
result=$(grep -n '"event":"load","scene":"winloseMenu"' "$work/trace" | head -1 | cut -d: -f1)
sting=$(grep -n '"name":"Sounds/win"' "$work/trace" | head -1 | cut -d: -f1)
[[ -n $result && $sting -gt $result ]] || fail "the win sting (line $sting) does not follow the result screen (line $result)"
# Every sound line is one JSON object with a name, a frame and a time.
python3 - "$work/trace" <<'PY' || fail "a sound line is not the expected JSON"
import json, sys
for line in open(sys.argv[1]):
    j = json.loads(line)
    if j.get("event") == "sound":
        assert isinstance(j["name"], str) and j["name"] and isinstance(j["frame"], int) and isinstance(j["time"], float), line
PY
echo "sound trace: ok"
