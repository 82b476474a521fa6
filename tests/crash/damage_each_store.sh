#!/usr/bin/env bash
# Usage: damage_each_store.sh CROWNSPIRE_DRIVE
# Damages each store of a played game in turn, in each of the ways a disk or a hand can: a flipped byte, a cut, an
# empty file, another installation's copy, no file. Each time the game must come back on the same account, holding the
# last save or the one before.
set -euo pipefail
drive=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
  echo "FAILED with $store $damage: $*" >&2
  cat "$folder/output" >&2
  exit 1
}

# The rest of the game's last line that starts with the word.
said() {
  sed -n "s/^$1 //p" "$folder/output" | tail -n 1
}

play() {
  "$drive" --data-dir "$1" - > "$folder/output" 2>&1 <<< "expect-error The save file
$2"
}

store=setup damage=none
play "$folder/other" $'save plain gems 50\nkeep-saving 3' || fail "the other game didn't play"
play "$folder/played" $'save rich gems 0\nkeep-saving 3\nprint-account' || fail "the game didn't play"
account=$(said Account)
last=$(said Saved)

for store in file.sv secure-prefs install-key; do
  for damage in flip cut empty foreign missing; do
    rm -rf "$folder/game"
    cp -a "$folder/played" "$folder/game"
    file=$folder/game/$store
    case $damage in
      flip)
        middle=$(($(stat -c %s "$file") / 2))
        byte=$(od -An -tu1 -j "$middle" -N 1 "$file")
        printf "\\x$(printf %02x $((byte ^ 1)))" | dd of="$file" bs=1 seek="$middle" conv=notrunc status=none
        ;;
      cut) truncate -s $(($(stat -c %s "$file") / 2)) "$file" ;;
      empty) : > "$file" ;;
      foreign) cp "$folder/other/$store" "$file" ;;
      missing) rm "$file" ;;
    esac
    play "$folder/game" $'keep-saving 0\nprint-account' || fail "the game didn't start"
    [ "$(said Account)" = "$account" ] || fail "account $(said Account) came back in place of $account"
    loaded=$(said Loaded)
    ((loaded == last || loaded == last - 1)) || fail "save $last was complete, but $loaded came back"
  done
done
echo "Each store damaged five ways: the account and the last or previous save came back each time."
