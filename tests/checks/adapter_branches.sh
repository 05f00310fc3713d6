#!/usr/bin/env bash
# adapter_branches.sh SRC: lists every choice between display adapters made in the C++
# of SRC outside SRC/pc/, and fails if there is one. Each adapter is described once, in
# pc/adapter_description.h; a layer that does something per adapter looks it up there
# or in a pc::PerAdapter table of its own, so that a new adapter cannot fall silently
# into the path of an old one.
set -euo pipefail
src=${1:?usage: adapter_branches.sh SRC}
[ -d "$src/pc" ] || { echo "FAIL: $src has no pc/ folder; is it the sources?"; exit 2; }

patterns=(
  '[=!]=[[:space:]]*(pc::)?Adapter::'     # a comparison with one adapter
  'Adapter::[A-Za-z]+[[:space:]]*[=!]='   # the same, the other way round
  '\?[^;]*Adapter::'                      # a ?: that gives one adapter or another
  'switch[[:space:]]*\([^;]*[Aa]dapter(\(\))?[[:space:]]*\)[[:space:]]*\{'  # a switch on the adapter
  'case[[:space:]]+(pc::)?Adapter::'      # and its cases
  '[CcEe]ga_?[[:space:]]*\?'              # a ?: on whether it is the CGA or the EGA
  '"(EGA|CGA|soccer-ega|soccer-cga)"'     # a build's name written out, not looked up
)
alternatives=$(IFS='|'; echo "${patterns[*]}")

# Comments are stripped first: they may name the builds.
found=$(find "$src" -path "$src/pc" -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
          sort -z | xargs -0 awk '{ line = $0; sub(/\/\/.*/, "", line); print FILENAME ":" FNR ": " line }' |
          grep -E -- "^[^:]*:[0-9]+: .*($alternatives)" || true)
if [ -n "$found" ]; then
  echo "FAIL: a choice between adapters outside pc/; look the adapter up in pc::describe or a pc::PerAdapter table:"
  echo "$found"
  exit 1
fi
echo "ok: no choice between adapters outside $src/pc"
