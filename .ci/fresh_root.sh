#!/usr/bin/env bash
# Proves the README's set-up on a new Debian 12: makes a minbase root with debootstrap, clones the
# commit under test into it and, as a newcomer would, runs there as root:
#   ./run test; rm build/Makefile; ./run test; ./run --demo --script docs/demo.tws
# With --plain-user it runs as a user without sudo instead: `./run test` must stop and print one
# apt-get command; that command is run as root, then `./run test` as the user must pass.
# Needs root. Between runs only downloads are kept (debootstrap's and apt's .deb files, under
# $TALLWICK_FRESH_CACHE): a kept .deb cannot stand in for a package that the list leaves out.
set -euo pipefail

mode=root
[ "${1:-}" = "--plain-user" ] && mode=plain-user
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${TALLWICK_FRESH_DIR:-/var/tmp/tallwick-fresh}
cache=${TALLWICK_FRESH_CACHE:-/var/cache/tallwick-fresh}
root=$work/root

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_root: needs root (debootstrap, chroot, mounts)" >&2
  exit 1
fi
# A mount namespace of its own: the root's mounts never show outside, even if this is killed.
if [ -z "${TALLWICK_FRESH_UNSHARED:-}" ]; then
  TALLWICK_FRESH_UNSHARED=1 exec unshare --mount --propagation private "$0" "$@"
fi

# The machine's own Debian mirror: the first one its apt sources name.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\).*/\2/p' /etc/apt/sources.list \
  2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

started=$SECONDS
stage_start=$SECONDS
timing() { # timing WHAT: the time since the last call, on one line
  printf 'fresh_root: %-50s %4ds\n' "$1" $((SECONDS - stage_start)) >&2
  stage_start=$SECONDS
}

# Ends what is still running inside the root (a daemon a package started, a stray X server), then
# unmounts; also after a failure or an interrupt.
cleanup() {
  local pid
  for pid in /proc/[0-9]*; do
    if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then kill -9 "${pid#/proc/}" 2>/dev/null || true; fi
  done
  local m
  for m in var/cache/apt/archives dev/shm dev/pts sys proc ""; do
    if mountpoint -q "$root/$m" 2>/dev/null; then umount -l "$root/$m" || true; fi
  done
  return 0
}
trap cleanup EXIT

command -v debootstrap >/dev/null || { apt-get install -y -q --no-install-recommends debootstrap >/dev/null; }
command -v git >/dev/null || { apt-get install -y -q --no-install-recommends git >/dev/null; }

cleanup
rm -rf "$root"
mkdir -p "$work" "$cache/debootstrap" "$cache/apt/partial"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1 || { cat "$work/debootstrap.log" >&2; exit 1; }
# The machine's apt sources (its mirror, updates and security), as on an installed system.
if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
  rm -f "$root/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
fi
# Packages' services are not started inside the root; they would outlive the run.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
timing "debootstrap a Debian 12 minbase root"

# The root is a mount of its own, as a system's root is (a test makes its mounts private from it).
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"

commit=$(git -C "$repo" rev-parse HEAD)
in_root() { # in_root USER COMMAND: COMMAND in the clone, with a login's bare environment
  local user=$1 home=/root
  [ "$user" = root ] || home=/home/$user
  chroot "$root" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
    ${TALLWICK_JOBS:+TALLWICK_JOBS=$TALLWICK_JOBS} \
    /usr/sbin/runuser -u "$user" -- /bin/bash -c "cd ~/tallwick && $2"
}
clone_for() { # clone_for USER: the commit under test in USER's home
  local home=$root/root
  if [ "$1" != root ]; then
    chroot "$root" /usr/sbin/useradd --create-home --shell /bin/bash "$1"
    home=$root/home/$1
  fi
  git clone --quiet --no-hardlinks "$repo" "$home/tallwick"
  git -C "$home/tallwick" -c advice.detachedHead=false checkout --quiet "$commit"
  [ "$1" = root ] || chroot "$root" chown -R "$1:$1" "/home/$1/tallwick"
}

if [ "$mode" = root ]; then
  clone_for root
  in_root root './run test'
  timing "as root: ./run test (install, build, tests)"
  # A build folder whose Makefile is gone is configured again, not left to make's "No such file".
  in_root root 'rm build/Makefile && ./run test' 2>&1 | tee "$work/again.log"
  grep -q "^Configuring the build in build/" "$work/again.log" ||
    { echo "fresh_root: without its Makefile the build was not configured again" >&2; exit 1; }
  timing "as root: rm build/Makefile; ./run test"
  in_root root './run --demo --script docs/demo.tws' >"$work/demo.out"
  grep -qx "program ended (exit code 0)" "$work/demo.out" ||
    { cat "$work/demo.out" >&2; echo "fresh_root: the demo did not run to its end" >&2; exit 1; }
  timing "as root: ./run --demo --script docs/demo.tws"
else
  clone_for learner
  status=0
  in_root learner './run test' 2>"$work/plain-user.err" || status=$?
  cat "$work/plain-user.err" >&2
  if [ "$status" -eq 0 ]; then
    echo "fresh_root: ./run test as a user without sudo passed before anything was installed" >&2
    exit 1
  fi
  command=$(grep -E '^  apt-get update && apt-get install ' "$work/plain-user.err" || true)
  [ -n "$command" ] || { echo "fresh_root: no apt-get command was printed" >&2; exit 1; }
  timing "as a plain user: ./run test names the packages"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$command" \
    >"$work/plain-user-install.log" 2>&1 || { cat "$work/plain-user-install.log" >&2; exit 1; }
  timing "as root: the printed apt-get command"
  in_root learner './run test'
  timing "as the plain user: ./run test (build, tests)"
fi
printf 'fresh_root: %-50s %4ds\n' "in all" $((SECONDS - started)) >&2
