#!/usr/bin/env bash
# The releases of NEWS as the AppStream metainfo and the Debian changelog have them
# (cmake/release.cmake, packaging/metainfo.cmake, packaging/deb/changelog.cmake): from a
# NEWS of two releases, whose points run over lines and hold the characters that CMake
# lists and XML take as their own, both list every release, newest first, with its date
# and each point whole; the metainfo validates clean and dpkg reads the changelog. A
# NEWS that is not in the format is refused with the line at fault.
#   release_notes_test.sh CMAKE SOURCE_DIR
set -uo pipefail
cmake=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/NEWS" <<'EOF'
Gaffer 1.1.0 (2028-02-29)

- A point with a semicolon; [brackets], a back\slash, & and <markup>.
- A point on two lines
  that goes on here.

Gaffer 1.0.0 (2027-01-03)

- The first release.
EOF

# The metainfo.
metainfo=$work/metainfo.xml
"$cmake" -DOUTPUT="$metainfo" -DPROGRAMS="soccer-ega;soccer-cga" -DNEWS="$work/NEWS" \
  -P "$source/packaging/metainfo.cmake" >"$work/log" 2>&1 || { cat "$work/log"; fail "metainfo.cmake failed"; }
releases=$(grep -oE '<release version="[^"]*" date="[^"]*">' "$metainfo" | xargs)
[ "$releases" = '<release version=1.1.0 date=2028-02-29> <release version=1.0.0 date=2027-01-03>' ] ||
  fail "the metainfo's releases are '$releases'"
for point in '<li>A point with a semicolon; [brackets], a back\slash, &amp; and &lt;markup&gt;.</li>' \
             '<li>A point on two lines that goes on here.</li>' '<li>The first release.</li>'; do
  grep -qF -- "$point" "$metainfo" || fail "the metainfo has no $point"
done
if command -v appstreamcli >/dev/null; then
  status=0
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/validate" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -q '^[A-Z]: ' "$work/validate"; then
    fail "the metainfo of two releases is not clean to appstreamcli validate:"; cat "$work/validate"
  fi
fi

# The Debian changelog.
changelog=$work/changelog
"$cmake" -DOUTPUT="$changelog" -DPACKAGE=gaffer -DMAINTAINER="A Maintainer <a@example.org>" -DNEWS="$work/NEWS" \
  -P "$source/packaging/deb/changelog.cmake" >"$work/log" 2>&1 || { cat "$work/log"; fail "changelog.cmake failed"; }
expected="gaffer (1.1.0) unstable; urgency=medium

  * A point with a semicolon; [brackets], a back\\slash, & and <markup>.
  * A point on two lines
    that goes on here.

 -- A Maintainer <a@example.org>  $(date -u -d 2028-02-29 '+%a, %d %b %Y') 00:00:00 +0000

gaffer (1.0.0) unstable; urgency=medium

  * The first release.

 -- A Maintainer <a@example.org>  $(date -u -d 2027-01-03 '+%a, %d %b %Y') 00:00:00 +0000"
[ "$(cat "$changelog")" = "$expected" ] || { fail "the changelog is not as expected:"; diff <(echo "$expected") "$changelog"; }
if command -v dpkg-parsechangelog >/dev/null; then
  read_back=$(dpkg-parsechangelog -l "$changelog" --format rfc822 --all 2>"$work/parse.err" |
    sed -n 's/^Version: //p' | xargs)
  [ "$read_back" = "1.1.0 1.0.0" ] && [ ! -s "$work/parse.err" ] ||
    { fail "dpkg-parsechangelog reads the versions '$read_back':"; cat "$work/parse.err"; }
fi

# NEWS files that are not in the format: each is refused, naming what is wrong.
refused() {  # refused WHAT MESSAGE_PART NEWS_TEXT
  printf '%s\n' "$3" >"$work/bad"
  if "$cmake" -DOUTPUT="$work/bad.xml" -DPROGRAMS=soccer-ega -DNEWS="$work/bad" \
      -P "$source/packaging/metainfo.cmake" >"$work/log" 2>&1; then
    fail "a NEWS with $1 is taken"
  elif ! tr -s ' \n' ' ' <"$work/log" | grep -qF -- "$2"; then
    fail "a NEWS with $1 is refused without saying '$2':"; cat "$work/log"
  fi
}
refused "a line of text" "not a heading, a point or a point's next line: 'Some words.'" \
  $'Gaffer 1.0.0 (2027-01-03)\n\nSome words.\n- A point.'
refused "a date in another form" "not a heading, a point or a point's next line: 'Gaffer 1.0.0 (3 Jan 2027)'" \
  $'Gaffer 1.0.0 (3 Jan 2027)\n\n- A point.'
refused "a release without points" "1.0.0 has no points" $'Gaffer 1.1.0 (2027-02-01)\n\n- A point.\n\nGaffer 1.0.0 (2027-01-03)'
refused "a release twice" "1.0.0 is listed twice" $'Gaffer 1.0.0 (2027-01-03)\n\n- A.\n\nGaffer 1.0.0 (2027-01-03)\n\n- B.'
refused "no release" "lists no release" ''

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "ok: the releases of NEWS in the metainfo and the Debian changelog"
