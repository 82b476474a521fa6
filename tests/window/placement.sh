#!/usr/bin/env bash
# Opens the real program on a virtual desktop of 1920 × 1080: a window too tall for it fits, and the window opens again
# where it was left, unless that is off the screen.
set -euo pipefail
game=$1
[ "${2:-}" = --on-display ] || exec xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' "$0" "$@" --on-display

data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

player=
window=
# Starts the game with these options and sets X, Y, WIDTH and HEIGHT to its window's.
launch() {
  "$game" --data-dir "$data" "$@" &
  player=$!
  window=$(timeout 60 xdotool search --sync --name '^Crownspire$' | head -n 1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
close() {
  kill -TERM "$player"
  wait "$player" || fail "the game did not close cleanly"
}

launch --size 1080x1920
echo "asked for 1080x1920: ${WIDTH}x$HEIGHT at $X,$Y"
((Y >= 0 && Y + HEIGHT <= 1080 && X >= 0 && X + WIDTH <= 1920)) || fail "the window is off the screen"
((HEIGHT > 900 && WIDTH * 16 <= HEIGHT * 9 + 16 && WIDTH * 16 >= HEIGHT * 9 - 16)) ||
  fail "the window lost its shape or more of its size than it had to"

xdotool windowsize "$window" 360 640 windowmove "$window" 300 100 sleep 1
close
launch
echo "moved and closed: ${WIDTH}x$HEIGHT at $X,$Y"
[ "$X,$Y,$WIDTH,$HEIGHT" = 300,100,360,640 ] || fail "the window did not open where it was left"
close

# As after the screen it was on has gone.
printf '{"x": 5000, "y": -900, "width": 360, "height": 640}\n' >"$data/window.json"
launch
echo "left off the screen: ${WIDTH}x$HEIGHT at $X,$Y"
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080)) || fail "the window opened off the screen"
close
