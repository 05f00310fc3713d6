#!/usr/bin/env bash
# A career moves between the two builds on one drive folder: soccer-ega plays a few
# games and saves on A:; soccer-cga loads that file over a new game and saves it on B:;
# soccer-ega loads B: over another new game and saves on A: again. Each build writes its
# own base under the six position words (the CGA's is 8192 more: each word's high byte
# 20h more), every other byte is the same, and the game that comes back to the EGA is
# byte for byte the one it saved.
#
# usage: cross_build.sh SOCCER_EGA SOCCER_CGA DATA
set -uo pipefail
ega=$1 cga=$2 data=$3
here=$(cd "$(dirname "$0")/cross_build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $1"; exit 1; }
run() {
  "$1" --headless "$here/$2" --data "$data" --drives "$work/drives" >"$work/out" 2>&1 ||
    fail "$(basename "$1") $2: $(cat "$work/out")"
}

run "$ega" play_and_save.script
cp "$work/drives/A/GAME.DAT" "$work/ega.dat"
run "$cga" load_and_save.script
[[ -f "$work/drives/B/GAME.DAT" ]] || fail "soccer-cga saved nothing on B:"

# cmp -l: offset, then the two bytes in octal. Exactly six bytes, each 40 (20h) more.
cmp -l "$work/ega.dat" "$work/drives/B/GAME.DAT" >"$work/diff"
count=$(wc -l <"$work/diff")
((count == 6)) || fail "the two builds' files differ in $count bytes, not the six position words' high bytes: $(head -20 "$work/diff")"
while read -r offset a b; do
  ((((8#$b - 8#$a) & 255) == 0x20)) || fail "byte $offset is $a in the EGA's file and $b in the CGA's (octal)"
done <"$work/diff"

run "$ega" load_b_save_a.script
cmp -s "$work/ega.dat" "$work/drives/A/GAME.DAT" || fail "the game that came back from soccer-cga is not the one soccer-ega saved"
echo "ok: EGA -> CGA -> EGA"
