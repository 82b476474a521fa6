#!/usr/bin/env bash
# Usage: kill_while_saving.sh CROWNSPIRE_DRIVE [KILLS]
# Kills the game at random moments while it saves over and over. Each time it must come back, with no damaged file,
# holding the save that was under way or the one before.
set -euo pipefail
drive=$1
kills=${2:-5}

folder=$(mktemp -d)
data=$folder/data
output=$folder/output
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
fail() {
  echo "FAILED after $done kills: $*" >&2
  grep -v '^Saved ' "$output" >&2
  exit 1
}

# The number on the game's last line that starts with the word.
said() {
  sed -n "s/^$1 //p" "$output" | tail -n 1
}

saved=0
underWay=0
midFile=0
"$drive" --data-dir "$data" - <<< "save rich gems $saved"
for ((done = 0; ; ++done)); do
  : > "$output"
  "$drive" --data-dir "$data" - <<< 'keep-saving 100000' >> "$output" 2>&1 &
  game=$!
  until [ -n "$(said Saved)" ]; do
    kill -0 $game 2>/dev/null || fail "the game didn't start"
    sleep 0.02
  done
  sleep "$(printf '0.%03d' $((RANDOM % 200)))"
  kill -KILL $game || fail "the game ended by itself"
  wait $game 2>/dev/null || true

  loaded=$(said Loaded)
  ((loaded == saved || loaded == saved + 1)) || fail "save $saved was complete, but $loaded came back"
  ! grep -qvE '^(Loaded|Saved) [0-9]+$' "$output" || fail "the game complained"
  underWay=$((underWay + loaded - saved))
  ((done < kills)) || break
  saved=$(said Saved)
  if compgen -G "$data/*.new" > /dev/null; then midFile=$((midFile + 1)); fi
done
echo "$kills kills, $midFile of them in the middle of a file: $underWay came back with the save under way," \
  "$((kills - underWay)) with the one before."
