#!/usr/bin/env bash
# The Debian package made from this build with cpack: its control fields, with the
# Depends that dpkg-shlibdeps found; every file the game needs, under /usr, the programs
# in /usr/games and stripped, the manual pages compressed and naming /usr/share/gaffer;
# the copyright and changelog; and the packaged programs print their version and play
# from the unpacked tree. Then lintian, where it is installed, finds no error or warning.
# (packaging/deb/check_install.sh installs it on a bare Debian as root.)
#   deb_package_test.sh CPACK BUILD_DIR VERSION
set -uo pipefail
cpack=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb=$work/gaffer_${version}_$(dpkg --print-architecture).deb
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || [ ! -f "$deb" ]; then
  cat "$work/cpack.log"; ls "$work"
  echo "FAIL: cpack made no $(basename "$deb")"
  exit 1
fi

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=gaffer Version="$version" Section=games Priority=optional; do
  [ "$(field "${expected%%=*}")" = "${expected#*=}" ] || fail "${expected%%=*} is '$(field "${expected%%=*}")', not '${expected#*=}'"
done
grep -qE '^[^<>]+ <[^ <>@]+@[^ <>]+>$' <<<"$(field Maintainer)" || fail "Maintainer is no 'Name <address>': '$(field Maintainer)'"
[ "$(field Description | wc -l)" -ge 3 ] || fail "the Description has no long description: $(field Description)"
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16 libstdc++6; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$library" ||
    fail "Depends does not name $library: '$depends'"
done

# The files: what the game needs is there, nothing is outside /usr or under /usr/local.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' | sed 's| \./| /|' >"$work/listing"
has() {  # has MODE_PATTERN PATH
  grep -qE "^$1 $2\$" "$work/listing" || fail "the package has no $2 (mode $1)"
}
for program in soccer-ega soccer-cga; do
  has -rwxr-xr-x "/usr/games/$program"
  has -rw-r--r-- "/usr/share/man/man6/$program.6.gz"
  has -rw-r--r-- "/usr/share/applications/$program.desktop"
done
for file in TITLE SOCCER PITCH GRAPHICS FONT PLAYER; do
  for adapter in EGA CGA; do has -rw-r--r-- "/usr/share/gaffer/$file.$adapter"; done
done
has -rw-r--r-- /usr/share/gaffer/SOCCER.DAT
for size in 32 64 128 256; do has -rw-r--r-- "/usr/share/icons/hicolor/${size}x$size/apps/gaffer.png"; done
has -rw-r--r-- /usr/share/metainfo/arpa.home.gaffer.metainfo.xml
has -rw-r--r-- /usr/share/doc/gaffer/copyright
has -rw-r--r-- /usr/share/doc/gaffer/changelog.gz
outside=$(awk '{ print $2 }' "$work/listing" | grep -vE '^/(usr/?)?$' | grep -vE '^/usr/(games|share)/' || true)
[ -z "$outside" ] || fail "the package has files outside /usr/games and /usr/share: $outside"
executables=$(awk '$1 ~ /^-.*x/ && $2 !~ /^\/usr\/games\// { print $2 }' "$work/listing")
[ -z "$executables" ] || fail "the package has executable files that are not its programs: $executables"

# What is in them.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
for program in soccer-ega soccer-cga; do
  binary=$tree/usr/games/$program
  readelf -S "$binary" | grep -qE ' \.(symtab|debug_[a-z]+|comment) ' &&
    fail "$program is not stripped: $(readelf -S "$binary" | grep -oE ' \.(symtab|debug_[a-z]+|comment) ' | xargs)"
  page=$tree/usr/share/man/man6/$program.6.gz
  if ! gzip -t "$page"; then
    fail "$program.6.gz is not gzip"
  else
    # The data folder the page names is the installed one, not where cpack staged it.
    zcat "$page" | grep -qxF '.I \%/usr/share/gaffer' || fail "$program.6.gz does not name /usr/share/gaffer"
    zcat "$page" | grep -qF "$work" && fail "$program.6.gz names cpack's staging folder"
    zcat "$page" | grep -q "^\.TH .*\"Gaffer $version\"" || fail "$program.6.gz is not of Gaffer $version"
  fi
  # The packaged program (stripped, in games/) finds the data beside it and plays.
  out=$("$binary" --version); status=$?
  [ "$status" -eq 0 ] && [ "$(head -1 <<<"$out")" = "$program $version" ] ||
    fail "the packaged $program --version says '$(head -1 <<<"$out")' with status $status"
  printf 'until "CHOOSE TEAM" 2000\nexpect LIVERPOOL\n' >"$work/clubs.script"
  (cd "$work" && HOME=$work "$binary" --headless "$work/clubs.script") >"$work/play.out" 2>&1 ||
    { fail "the packaged $program does not play from the unpacked tree:"; cat "$work/play.out"; }
done
[ "$(zcat "$tree/usr/share/doc/gaffer/changelog.gz" | head -1)" = "gaffer ($version) unstable; urgency=medium" ] ||
  fail "changelog.gz starts with '$(zcat "$tree/usr/share/doc/gaffer/changelog.gz" | head -1)', not this version"
head -1 "$tree/usr/share/doc/gaffer/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
grep -qF "<release version=\"$version\" " "$tree/usr/share/metainfo/arpa.home.gaffer.metainfo.xml" ||
  fail "the metainfo lists no release $version"

# lintian: no error or warning (its notes, such as hardening with this build's flags,
# are shown and allowed).
if command -v lintian >/dev/null; then
  lintian --display-info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
    { fail "lintian finds errors or warnings:"; cat "$work/lintian"; }
  grep -v 'running with root privileges' "$work/lintian"
else
  echo "note: no lintian; the package is not checked with it"
fi

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "ok: $(basename "$deb") holds the game, Depends: $depends"
