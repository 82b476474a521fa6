#!/usr/bin/env bash
# Ends the X server under the running game, which must save before it goes.
set -euo pipefail
game=$1
driver=$2

data=$(mktemp -d)
server=
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

echo "save plain gems 7" | "$driver" --data-dir "$data" - >/dev/null
for display in $(seq 90 140); do
  [ -e /tmp/.X$display-lock ] && continue
  Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
  server=$!
  sleep 1
  kill -0 $server 2>/dev/null && break
done
export DISPLAY=:$display

"$game" --data-dir "$data" --size 540x960 2>"$data/said" &
player=$!
timeout 60 xdotool search --sync --name '^Crownspire$' >/dev/null
sleep 1
rm -f "$data/file.sv" "$data/Save.json"
kill $server
status=0
timeout 60 tail --pid=$player -f /dev/null || fail "the game did not end with its display"
wait $player || status=$?
echo "the game ended with $status and said: $(cat "$data/said")"
[ -f "$data/file.sv" ] || fail "the game ended without a save"
echo "keep-saving 0" | "$driver" --data-dir "$data" - | grep -qx 'Loaded 7' || fail "the save it wrote has lost the gems"
