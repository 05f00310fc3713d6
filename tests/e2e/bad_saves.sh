#!/usr/bin/env bash
# Saved games whose bytes a damaged or crafted file could hold, loaded in the real
# program: the flags of a running match and of a text entry under way (which mean
# nothing in a file) and a player's name made of layout-script bytes. The menus must
# go on answering, the palette key must work, and the name must be shown as text.
#
# usage: bad_saves.sh PROGRAM EXTENSION DATA
set -uo pipefail
program=$1 ext=$2 data=$3
here=$(cd "$(dirname "$0")/bad_saves" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/drives/A/GAME.DAT
kSystemFlags=4865  # the club block's system flags byte
kMatchRunning=32 kTextEntryWaiting=16

fail() { echo "FAIL ($ext): $1"; exit 1; }
# A frozen game lets no frame pass, so the script's own limits never end it: the
# timeout does.
run() {
  (cd "$work" && timeout 60 "$program" --headless "$here/$1" --data "$data" --drives "$work/drives") >"$work/out" 2>&1
  local status=$?
  ((status == 0)) || fail "$1 ended with status $status: $(cat "$work/out")"
}
put_byte() {  # FILE OFFSET VALUE
  printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
byte_at() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

run save_named.script
cp "$game" "$work/saved.dat"

# The match's bit and the text entry's bit, alone and together.
for bits in $kMatchRunning $kTextEntryWaiting $((kMatchRunning | kTextEntryWaiting)); do
  cp "$work/saved.dat" "$game"
  put_byte "$game" $kSystemFlags $(($(byte_at "$game" $kSystemFlags) | bits))
  run load_and_play.script
  if [[ $ext == CGA ]]; then
    cp "$work/saved.dat" "$game"
    put_byte "$game" $kSystemFlags $(($(byte_at "$game" $kSystemFlags) | bits))
    run load_and_swap_palette.script
    cmp -s "$work/before.png" "$work/after.png" && fail "P changed nothing after loading flags $bits"
  fi
done
echo "ok: the flags of a running program loaded from a file change nothing"

# The renamed player's name: 05 03 00 would call a routine (the club picker) were it
# run as a layout script.
cp "$work/saved.dat" "$game"
at=$(grep -boa ZQZQZQ "$game" | head -1 | cut -d: -f1)
[[ -n $at ]] || fail "the renamed player is not in the saved file"
for b in 5 3 0; do put_byte "$game" "$at" "$b"; at=$((at + 1)); done
run load_and_edit_name.script
echo "ok: a name of script bytes is shown as text"
