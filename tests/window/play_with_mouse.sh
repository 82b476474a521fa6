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

# The message window's title is UTF-8, which xdotool's search can't read.
message_window() {
  xwininfo -root -tree | awk '/"Crownspire can.t start"/ { print $1 }'
}

# Expects the command to fail with the same line on the standard error and in a message window, which Enter closes.
refuses_in_a_window() {
  local text=$1 output="$data/refusal" box="" game said=""
  shift
  # Once, on a busy machine, no window came, for a reason not yet seen. A game that ends or waits without one gets a
  # second try, and what each try said, or where it waited, is shown.
  for try in 1 2; do
    "$@" 2>"$output" &
    game=$!
    for _ in $(seq 300); do
      box=$(message_window)
      [ -n "$box" ] && break
      kill -0 $game 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$box" ] && break
    if kill -0 $game 2>/dev/null; then
      said+="try $try showed no message within half a minute and kept running, saying: $(<"$output")"$'\n'
      said+="$(gdb -p $game -batch -ex 'thread apply all bt' 2>/dev/null || true)"$'\n'
      pkill -KILL -P $game || true
      kill -KILL $game
      wait $game || true
      continue
    fi
    wait $game && fail "$* succeeded"
    said+="try $try ended with $? and no message, saying: $(<"$output")"$'\n'
  done
  [ -n "$box" ] || fail "$*: $said"
  [ -z "$said" ] || echo "$*: $said" >&2
  xdotool key --window "$box" Return
  wait $game && fail "$* succeeded"
  # The graphics library may add lines of its own; the game's is one.
  [[ $(<"$output") == *"$text"* && $(grep -c '^crownspire:' "$output") == 1 ]] || fail "$* said: $(<"$output")"
  xdotool search --name "^Crownspire" && fail "$* left a window open"
  return 0
}

refuses --bogus "$game" --bogus
refuses_in_a_window /proc/nowhere "$game" --data-dir /proc/nowhere
# Without a display there is nowhere for a window, so the line is all there is (and a notification, where one can go).
refuses display env -u DISPLAY "$game" --data-dir "$data"
# With its font damaged, no screen of the game could say so.
damaged=$(mktemp -d)
mkdir -p "$damaged/bin" "$damaged/share/crownspire/fonts"
cp "$game" "$damaged/bin/"
echo damaged >"$damaged/share/crownspire/fonts/Manrope-ExtraBold.ttf"
refuses_in_a_window "install the game again" "$damaged/bin/crownspire" --data-dir "$data"
rm -rf "$damaged"
# With no working OpenGL driver the display refuses the drawing context, which would end the game before any message.
refuses_in_a_window "OpenGL ES 3" env LIBGL_DRIVERS_PATH=/nonexistent XDG_RUNTIME_DIR="$data" "$game" --data-dir "$data"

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

# A second launch on the same folder brings the running game's window back, hidden as it may be, and says why it stops.
xdotool windowunmap --sync "$window"
refuses already "$game" --data-dir "$data"
timeout 20 xdotool search --sync --onlyvisible --name '^Crownspire$' >/dev/null || fail "the running game didn't come forward"
[ -z "$(message_window)" ] || fail "a message was shown beside the running game"
rm -f "$data/file.sv" "$data/Save.json"
kill -TERM $player
wait $player || fail "the game did not close cleanly"
[ -f "$data/file.sv" ] || [ -f "$data/Save.json" ] || fail "closing wrote no save"
