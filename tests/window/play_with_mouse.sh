#!/usr/bin/env bash
# Starts the real program in a real window on a virtual display, clicks through to the settings and closes it.
set -euo pipefail
game=$1
driver=$2
[ "${3:-}" = --on-display ] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$@" --on-display

data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Expects the command to fail with a single line that holds the text.
refuses() {
  local text=$1 output
  shift
  output=$("$@" 2>&1) && fail "$* succeeded"
  [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

refuses --bogus "$game" --bogus
refuses /proc/nowhere "$game" --data-dir /proc/nowhere
refuses display env -u DISPLAY "$game" --data-dir "$data"

echo "save plain" | "$driver" --data-dir "$data" -
LANG=C "$game" --data-dir "$data" --size 540x960 &
player=$!
window=$(timeout 60 xdotool search --sync --name '^Crownspire$' | head -n 1)
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.4
}

# The back key, the settings button, the sound switch. On a busy machine a click may come too early and miss; the back
# key then leads to the chooser again, so the round is repeated until the switch has been heard of.
switched() { grep -qs 'settings:sound:off' "$data"/analytics*; }
for _ in $(seq 40); do
  xdotool key Escape sleep 1.5
  click 47 45
  sleep 0.6
  click 140 190
  switched && break
done
switched || fail "the clicks never reached the sound switch"

refuses already "$game" --data-dir "$data"
rm -f "$data/file.sv" "$data/Save.json"
kill -TERM $player
wait $player || fail "the game did not close cleanly"
[ -f "$data/file.sv" ] || [ -f "$data/Save.json" ] || fail "closing wrote no save"
