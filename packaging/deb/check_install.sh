#!/usr/bin/env bash
# Installs the Debian package with apt-get on a Debian 12 that has nothing but what the
# package depends on: a chroot, made with debootstrap when CHROOT holds none yet. There
# both programs print their version and play a short game headless, as an ordinary
# user with Debian's usual PATH, and the desktop entries start installed programs.
# Then the package is purged and none of its files may be left.
#   check_install.sh DEB CHROOT
# Needs root (chroot, mount) and, to make the chroot, debootstrap and Debian's mirror.
# Not part of ./test: ctest's deb_package checks the package's contents instead.
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 DEB CHROOT" >&2
  exit 2
fi
deb=$(realpath "$1") root=$2
[ -f "$deb" ] || { echo "no package at $1" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (chroot)" >&2; exit 2; }
version=$(dpkg-deb -f "$deb" Version)
package=$(dpkg-deb -f "$deb" Package)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
step() { echo "== $*"; }

if [ ! -f "$root/etc/debian_version" ]; then
  step "making a Debian 12 chroot in $root"
  mkdir -p "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log"; echo "debootstrap failed (log: $root.debootstrap.log)"; exit 1; }
fi
echo "chroot: Debian $(cat "$root/etc/debian_version")"

# /proc for apt and dpkg, unmounted however the script ends; the host's name service.
mount -t proc proc "$root/proc" || { echo "cannot mount $root/proc" >&2; exit 1; }
work=/tmp/gaffer-check  # inside the chroot
trap 'umount "$root/proc"; rm -rf "$root$work"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" "$@"; }
# As nobody, with a login shell's PATH (/etc/profile gives users /usr/games).
as_user() { chroot --userspec=nobody:nogroup "$root" env -i HOME="$work/home" TERM=dumb sh -lc "$1"; }

if in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
  step "removing the $package installed before"
  in_root apt-get remove --purge -y -qq "$package" >/dev/null
fi

rm -rf "$root$work"
mkdir -p "$root$work/home"
chmod -R a+rwx "$root$work"
cp "$deb" "$root$work/"
step "apt-get install ./$(basename "$deb")"
in_root apt-get update -qq || fail "apt-get update failed in the chroot"
if ! (cd "$root$work" && DEBIAN_FRONTEND=noninteractive chroot "$root" sh -c \
      "cd $work && apt-get install -y --no-install-recommends ./$(basename "$deb")") >"$root$work/apt.log" 2>&1; then
  cat "$root$work/apt.log"
  echo "FAIL: apt-get install failed"
  exit 1
fi
grep -E '^[0-9]+ upgraded, |^Setting up '"$package"' ' "$root$work/apt.log"
echo "the libraries it brought: $(grep -c '^Setting up lib' "$root$work/apt.log")," \
  "among them $(grep -oE '^Setting up (libsdl2|libpng)[^ ]*' "$root$work/apt.log" | cut -d' ' -f3 | xargs)"
installed=$(in_root dpkg-query -W -f='${Version}' "$package")
[ "$installed" = "$version" ] || fail "dpkg says $package $installed is installed, not $version"

in_root dpkg -L "$package" >"$root$work/files"
echo "$(wc -l <"$root$work/files") paths installed, among them:"
grep -E '/(games|bin)/|\.desktop$|metainfo|/doc/' "$root$work/files" | sed 's/^/  /'

# The programs: their version, and a short game each.
cat >"$root$work/clubs.script" <<SCRIPT
until "CHOOSE TEAM" 2000
expect LIVERPOOL
expect WIMBLEDON
screenshot $work/clubs-\$PROGRAM.png
SCRIPT
for program in soccer-ega soccer-cga; do
  step "$program"
  path=$(as_user "command -v $program") || { fail "$program is not on a user's PATH"; continue; }
  grep -qxF "$path" "$root$work/files" || fail "$program runs $path, which is not the package's"
  out=$(as_user "$program --version"); status=$?
  echo "$program --version: $(head -1 <<<"$out") (status $status)"
  [ "$status" -eq 0 ] && [ "$(head -1 <<<"$out")" = "$program $version" ] ||
    fail "$program --version says '$(head -1 <<<"$out")' with status $status, not '$program $version'"
  sed "s/\$PROGRAM/$program/" "$root$work/clubs.script" >"$root$work/$program.script"
  as_user "cd $work/home && $program --headless $work/$program.script" >"$root$work/$program.out" \
    2>"$root$work/$program.err"
  status=$?
  if [ "$status" -ne 0 ] || [ -s "$root$work/$program.err" ]; then
    fail "$program --headless exited with $status:"; cat "$root$work/$program.out" "$root$work/$program.err"
  elif [ ! -s "$root$work/clubs-$program.png" ]; then
    fail "$program --headless did not reach its screenshot"
  else
    echo "$program --headless: reached CHOOSE TEAM, LIVERPOOL and WIMBLEDON shown, screenshot taken"
  fi
done

step "desktop entries"
while read -r entry; do
  exec_line=$(grep -m1 '^Exec=' "$root$entry")
  command=${exec_line#Exec=}
  command=${command%% *}
  path=$(as_user "command -v $command") || { fail "$entry: $exec_line is no program on a user's PATH"; continue; }
  if grep -qxF "$path" "$root$work/files"; then
    echo "$entry: $exec_line -> $path"
  else
    fail "$entry: $exec_line runs $path, which is not the package's"
  fi
done < <(grep '\.desktop$' "$root$work/files")
grep -q '\.desktop$' "$root$work/files" || fail "no desktop entries installed"

step "apt-get remove --purge $package"
in_root apt-get remove --purge -y -qq "$package" >"$root$work/remove.log" 2>&1 ||
  { cat "$root$work/remove.log"; fail "apt-get remove --purge failed"; }
grep -E '^(Removing|Purging)' "$root$work/remove.log"
if in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
  fail "dpkg still lists $package: $(in_root dpkg-query -W -f='${Status}' "$package")"
fi
# Every file is gone, and every folder but those another package has too (/usr,
# /usr/share/man/man6, ...).
left=0 shared=0
while read -r path; do
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  if [ -d "$root$path" ] && [ ! -L "$root$path" ] && in_root dpkg -S "$path" >/dev/null 2>&1; then
    shared=$((shared + 1))
  else
    fail "left after the purge: $path"; left=$((left + 1))
  fi
done <"$root$work/files"
echo "after the purge: of the $(wc -l <"$root$work/files") paths, $left left behind;" \
  "$shared folders stay that other packages have too"

# What it brought goes too, so that the next run installs on a bare system again.
in_root apt-get autoremove --purge -y -qq >/dev/null 2>&1 || fail "apt-get autoremove failed"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "ok: $package $version installed with apt-get, played, and purged without a trace"
