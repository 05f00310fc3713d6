#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays one of the installed programs
# from there: it finds its data with no --data, and the manual pages, desktop entries,
# icons and AppStream metainfo of every program are in place. Then the same through
# DESTDIR under the configured prefix, and once more after moving the installed tree.
# Every installed program says it is of VERSION (--version, and its manual page).
#   install_test.sh CMAKE BUILD_DIR CONFIGURED_PREFIX VERSION PLAYED PROGRAM...
# PLAYED is the program played (soccer-ega or soccer-cga), PROGRAM... all those installed.
set -uo pipefail
cmake=$1 build=$2 configured_prefix=$3 version=$4 played=$5
shift 5
programs=("$@")
ext=${played#soccer-}
ext=${ext^^}  # its data files' extension

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The PNG at $1 is $2 x $3 pixels.
png_size_is() {
  local signature size
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  size=$(od -An -tu4 --endian=big -j16 -N8 "$1" | xargs)
  [ "$signature" = 89504e470d0a1a0a ] && [ "$size" = "$2 $3" ]
}

# A short game from the installed program, run from an empty folder with a home of its
# own, so that nothing but the installed tree can give it its data.
cat >"$work/clubs.script" <<SCRIPT
until "CHOOSE TEAM" 2000
expect LIVERPOOL
expect WIMBLEDON
screenshot $work/clubs.png
SCRIPT
play_installed() {  # play_installed BIN_DIR PROGRAM WHAT
  local binary=$1/$2
  rm -f "$work/clubs.png"
  mkdir -p "$work/empty" "$work/home"
  (cd "$work/empty" && env -u XDG_DATA_HOME HOME="$work/home" "$binary" --headless "$work/clubs.script") \
    >"$work/stdout" 2>"$work/stderr"
  local status=$?
  if [ "$status" -ne 0 ]; then
    fail "$3: $2 exited with $status"; cat "$work/stdout" "$work/stderr"
  elif [ -s "$work/stderr" ]; then
    fail "$3: $2 complained:"; cat "$work/stderr"
  elif ! png_size_is "$work/clubs.png" 320 200; then
    fail "$3: $2 did not reach the end of its script (no screenshot)"
  fi
}

check_tree() {  # check_tree PREFIX WHAT
  local prefix=$1 what=$2 program size file adapter
  for file in TITLE SOCCER PITCH GRAPHICS FONT PLAYER; do
    for adapter in EGA CGA; do
      [ -s "$prefix/share/gaffer/$file.$adapter" ] || fail "$what: share/gaffer/$file.$adapter is not installed"
    done
  done
  [ -s "$prefix/share/gaffer/SOCCER.DAT" ] || fail "$what: share/gaffer/SOCCER.DAT is not installed"
  for size in 32 64 128 256; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/gaffer.png
    png_size_is "$file" "$size" "$size" || fail "$what: no ${size}x${size} PNG icon at $file"
  done
  ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "$what: no metainfo in share/metainfo"
  for program in "${programs[@]}"; do
    if [ ! -x "$prefix/bin/$program" ]; then
      fail "$what: bin/$program is not installed"
    else
      # --version: the program and the release, alone on the first line, and status 0.
      local out status=0
      out=$("$prefix/bin/$program" --version 2>&1) || status=$?
      [ "$status" -eq 0 ] && [ "$(head -1 <<<"$out")" = "$program $version" ] ||
        fail "$what: $program --version gives '$(head -1 <<<"$out")' and status $status, not '$program $version'"
    fi
    [ -s "$prefix/share/man/man6/$program.6" ] || fail "$what: the manual page $program.6 is not installed"
    file=$prefix/share/applications/$program.desktop
    if [ ! -s "$file" ]; then
      fail "$what: the desktop entry $program.desktop is not installed"
    else
      grep -qx "Exec=$program" "$file" || fail "$what: $program.desktop does not start $program"
      grep -qx "Icon=gaffer" "$file" || fail "$what: $program.desktop does not name the icon"
      if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$file" || fail "$what: $program.desktop is not a valid desktop entry"
      fi
    fi
  done
}

# appstreamcli validates the metainfo FILE without a single remark, even a pedantic one
# (no error, warning, note or pedantic remark; it looks nothing up on the web).
metainfo_is_clean() {  # metainfo_is_clean FILE WHAT
  local status=0
  appstreamcli validate --no-net --pedantic "$1" >"$work/validate" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -q '^[A-Z]: ' "$work/validate"; then
    fail "$2 is not clean to appstreamcli validate (status $status):"; cat "$work/validate"
  fi
}

# The AppStream metainfo: one file, with a launcher and a binary for each program, the
# licence and this release, that validates clean; and the same with a screenshot, as a
# packager who publishes one has it.
check_metainfo() {  # check_metainfo PREFIX
  local files program
  files=("$1"/share/metainfo/*.metainfo.xml)
  if [ ${#files[@]} -ne 1 ] || [ ! -s "${files[0]}" ]; then
    fail "not one metainfo file in share/metainfo: ${files[*]}"; return
  fi
  for program in "${programs[@]}"; do
    grep -qF "<launchable type=\"desktop-id\">$program.desktop</launchable>" "${files[0]}" ||
      fail "the metainfo does not launch $program.desktop"
    grep -qF "<binary>$program</binary>" "${files[0]}" || fail "the metainfo does not provide $program"
  done
  grep -qF "<project_license>GPL-3.0-or-later</project_license>" "${files[0]}" ||
    fail "the metainfo does not give the licence GPL-3.0-or-later"
  grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">" "${files[0]}" ||
    fail "the metainfo lists no release $version with its date"
  command -v appstreamcli >/dev/null || { echo "note: no appstreamcli; the metainfo is not validated"; return; }
  metainfo_is_clean "${files[0]}" "the installed $(basename "${files[0]}")"
  local with_screenshot=$work/screenshot.metainfo.xml list
  list=$(IFS=';'; echo "${programs[*]}")  # a CMake list
  "$cmake" -DOUTPUT="$with_screenshot" -DPROGRAMS="$list" -DSCREENSHOT_URL="https://gaffer.invalid/match.png" \
    -P "$(dirname "$0")/../../packaging/metainfo.cmake" || fail "packaging/metainfo.cmake failed"
  grep -qF "<image type=\"source\" width=\"320\" height=\"200\">https://gaffer.invalid/match.png</image>" \
    "$with_screenshot" || fail "the metainfo with a screenshot address does not show it"
  metainfo_is_clean "$with_screenshot" "the metainfo with a screenshot"
}

# The manual page renders without warnings, covers every option of --help, names the
# data folder it was installed beside (DATA_FOLDER: under the prefix of the install, not
# the configured one), and lists the exit status the program gives with no display.
check_manual() {  # check_manual PREFIX PROGRAM DATA_FOLDER
  local page=$1/share/man/man6/$2.6 option section status entry
  command -v man >/dev/null || { echo "note: no man program; the manual page is not rendered"; return; }
  MANWIDTH=100 man --warnings -l "$page" >"$work/manual" 2>"$work/manual.err"
  [ -s "$work/manual.err" ] && { fail "$2.6 renders with warnings:"; cat "$work/manual.err"; }
  tail -1 "$work/manual" | grep -q "^Gaffer $version " || fail "$2.6 is not of Gaffer $version: '$(tail -1 "$work/manual")'"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES "THE HEADLESS RUNNER" "EXIT STATUS"; do
    grep -q "^$section\$" "$work/manual" || fail "$2.6 has no section $section"
  done
  for option in $("$1/bin/$2" --help | sed -n 's/^ *\(--[a-z-]*\).*/\1/p'); do
    grep -qe "^ *$option\b" "$work/manual" || fail "$2.6 does not explain $option"
  done
  # grep reads all of it: with -q it could stop at the match and sed, still writing, fail
  # on the broken pipe, which pipefail would count as no match.
  sed 's/^ *//' "$work/manual" | grep -xF -- "$3" >/dev/null || fail "$2.6 does not name its data folder $3 in FILES"
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER HOME="$work/home" \
    "$1/bin/$2" --drives "$work/no-display" </dev/null >/dev/null 2>"$work/no-display.err" || status=$?
  if grep -q "cannot open a window" "$work/no-display.err"; then
    # The entry of that status: from its line in EXIT STATUS to the blank line after it.
    entry=$(awk -v status="$status" '/^EXIT STATUS$/ { list = 1; next } /^[^ ]/ { list = 0 }
      list && $1 == status { found = 1 } found && /^$/ { exit } found { print }' "$work/manual")
    tr -s ' \n' ' ' <<<"$entry" | grep -i "no display" >/dev/null ||
      fail "$2.6 does not say that exit status $status is for no display; its entry: '$entry'"
  else
    echo "note: $2 opens no window (built without one?); its exit status with no display is not checked"
  fi
}

# 1. cmake --install with a prefix of its own.
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install --prefix failed"; }
check_tree "$prefix" "--prefix"
for program in "${programs[@]}"; do check_manual "$prefix" "$program" "$prefix/share/gaffer"; done
check_metainfo "$prefix"
play_installed "$prefix/bin" "$played" "--prefix"

# The installed data is what the program reads: without a file there, it says so.
mv "$prefix/share/gaffer/PITCH.$ext" "$work/PITCH.$ext"
(cd "$work/empty" && HOME="$work/home" "$prefix/bin/$played" --headless "$work/clubs.script") >/dev/null 2>"$work/stderr"
grep -q "PITCH.$ext: cannot open" "$work/stderr" || fail "$played does not read the installed share/gaffer"
mv "$work/PITCH.$ext" "$prefix/share/gaffer/PITCH.$ext"

# 2. The installed tree moved elsewhere still finds its data.
mv "$prefix" "$work/moved"
play_installed "$work/moved/bin" "$played" "moved tree"

# 3. A staged install (DESTDIR) lands under the configured prefix.
DESTDIR=$work/stage "$cmake" --install "$build" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "DESTDIR install failed"; }
check_tree "$work/stage$configured_prefix" "DESTDIR"
for program in "${programs[@]}"; do
  check_manual "$work/stage$configured_prefix" "$program" "$configured_prefix/share/gaffer"
done
play_installed "$work/stage$configured_prefix/bin" "$played" "DESTDIR"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "ok: installed ${programs[*]} and played $played from the prefix"
