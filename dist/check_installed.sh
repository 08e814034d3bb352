#!/usr/bin/env bash
# Checks an installed tree as a desktop expects it: every file in its place, the menu entry, the
# AppStream data and the man pages valid, and the installed program running a script and finding
# its manual.
#   check_installed.sh ROOT     ROOT holds usr/ (a staging folder of cmake --install or DESTDIR)
set -euo pipefail
root=$(realpath "${1:?usage: check_installed.sh ROOT}")
prefix=$root/usr
id=org.tallwick.Tallwick
fail() { echo "check_installed: $*" >&2; exit 1; }

for file in bin/tallwick bin/tallwick-tutor \
            share/doc/tallwick/manual.html share/doc/tallwick/scripting.md \
            share/doc/tallwick/screenshot.png share/doc/tallwick/copyright \
            share/man/man1/tallwick.1.gz share/man/man1/tallwick-tutor.1.gz \
            share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/mime/packages/tallwick.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/tallwick/tallwick.wav; do
  [ -f "$prefix/$file" ] || fail "$file is missing"
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done
# Every picture the manual shows is installed beside it.
{ grep -o 'src="[^"]*"' "$prefix/share/doc/tallwick/manual.html" || true; } | sed 's/^src="//; s/"$//' |
  while read -r picture; do
    [ -f "$prefix/share/doc/tallwick/$picture" ] || fail "the manual's $picture is missing"
  done

desktop-file-validate "$prefix/share/applications/$id.desktop"
# The entry's data-file types are the ones the MIME package defines.
for type in $(sed -n 's/^MimeType=//p' "$prefix/share/applications/$id.desktop" | tr ';' ' '); do
  grep -qF "type=\"$type\"" "$prefix/share/mime/packages/tallwick.xml" ||
    fail "the menu entry's type $type is not defined"
done
appstreamcli validate-tree --no-net "$root"

for page in tallwick tallwick-tutor; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 \
             >/dev/null) || fail "man cannot show $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

# The installed program, run with a script in a home it creates, opens its own installed manual
# (F1) and puts its shipped sound into the new home.
work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-installed-XXXXXX")
trap 'rm -rf "$work"' EXIT
home=$work/home
transcript=$(printf 'press F1\n' | "$prefix/bin/tallwick" --home "$home" --script -) ||
  fail "the installed program's script run failed"
cmp -s "$prefix/share/tallwick/tallwick.wav" "$home/tallwick.wav" ||
  fail "the installed program did not put its sound into the home it made"
grep -qx 'help opened' <<<"$transcript" || fail "the installed program found no manual:
$transcript"
"$prefix/bin/tallwick-tutor" vd "$home/disk" Ann Smith "Lesson 1" 90 >/dev/null ||
  fail "the installed tallwick-tutor failed"
echo "check_installed: $root is complete and valid"
