#!/usr/bin/env bash
# Installs the game into an empty prefix and checks what desktops and software centres find there.
set -euo pipefail
build=$1
app_id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

# A tree without metadata passes too, so the listing is looked for by name first.
[ -f "$share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo for $app_id"
[ -f "$share/applications/$app_id.desktop" ] || fail "no desktop entry named $app_id"
report=$(appstreamcli validate-tree --pedantic --no-color "$prefix" 2>&1) || fail "the listing does not validate: $report"
[[ $report != *dir-no-metadata-found* ]] || fail "no listing was found: $report"

icon=$(sed -n 's/^Icon=//p' "$share/applications/$app_id.desktop")
for size in 16 22 24 32 48 64 96 128 256 512; do
  file=$share/icons/hicolor/${size}x$size/apps/$icon.png
  [ -f "$file" ] || fail "no $size-pixel icon"
  [[ $(file -b "$file") == "PNG image data, $size x $size,"* ]] || fail "the $size-pixel icon is $(file -b "$file")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

# Every file that comes from elsewhere has its licence beside it.
game=$share/crownspire
for font in "$game"/fonts/*.ttf; do
  [ -s "${font%.ttf}.copyright" ] || fail "$(basename "$font") has no licence beside it"
done
for flags in "$game"/sprites.*/flags; do
  [ -s "$flags/iso-flags-svg.copyright" ] || fail "$flags has no licence"
done
[ -s "$game/audio/timgm6mb-soundfont.copyright" ] || fail "the sounds have no licence for their instruments"

"$prefix/bin/crownspire" --version >/dev/null || fail "the installed game does not start"
echo "install: everything in place"
