#!/usr/bin/env bash
# Makes a fresh demo home for Tallwick and prints its path: a Vorendale class data file with two
# students already recorded, student disks written by tallwick-tutor (three Vorendale students,
# one of them with a score edited by hand, and one Quillfen student with a line edited by hand),
# drive letters for the disks and settings that open the class.
#   tools/make_demo.sh TUTOR_BIN TALLWICK_BIN     (./run --demo calls it)
set -euo pipefail

tutor=${1:?usage: make_demo.sh TUTOR_BIN TALLWICK_BIN}
tallwick=${2:?usage: make_demo.sh TUTOR_BIN TALLWICK_BIN}
for bin in "$tutor" "$tallwick"; do
  [ -x "$bin" ] || { echo "make_demo.sh: $bin is not an executable" >&2; exit 1; }
done

home=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-demo-XXXXXX")
disks="$home/disks"

# Student disks: a folder each. Every score line carries the tutor's check characters.
vd() { "$tutor" vd "$@" >/dev/null; }
vd "$disks/ann" Ann Smith "Lesson 1" 92
vd "$disks/ann" Ann Smith "Lesson 2" 88
vd "$disks/ann" Ann Smith "Lesson 3" 75
"$tutor" vd-info "$disks/ann" Ann Smith WINDOWS >/dev/null
vd "$disks/bo" Bo Lee "Lesson 1" 64
vd "$disks/bo" Bo Lee "Lesson 2" 81
vd "$disks/bo" Bo Lee "Lesson 4" 97
"$tutor" vd-info "$disks/bo" Bo Lee WINDOWS >/dev/null
vd "$disks/cy" Cy Park "Lesson 1" 70
vd --fake "$disks/cy" Cy Park "Lesson 2" 100
"$tutor" vd-info "$disks/cy" Cy Park DOS >/dev/null
"$tutor" qf "$disks/dee" "Moss Dee" AEM 5 >/dev/null
"$tutor" qf "$disks/dee" "Moss Dee" BH 7 >/dev/null
"$tutor" qf --fake "$disks/dee" "Moss Dee" AEM 9 >/dev/null
"$tutor" qf-name "$disks/dee" Dee Moss "Room 4" windows >/dev/null

# The class data file (drive C:, the home), in the data-file layout: one character per set
# number, code 50 + the percent; "!" where a set has no score.
score() { printf "\\$(printf '%03o' $(($1 + 50)))"; }
{
  printf '[Names]\r\n'
  printf 'Jones, Eve=%s%s%s\r\n' "$(score 95)" "$(score 78)" "$(score 83)"
  printf 'Ortiz, Finn=%s!%s\r\n' "$(score 58)" "$(score 66)"
  printf '[Sets]\r\nLesson 1=1\r\nLesson 2=2\r\nLesson 3=3\r\n'
  printf '[Misc]\r\nNumber of sets=3\r\n'
} > "$home/class.sco"

# A: and B: are two disk slots (removable: a disk is in while its folder exists); E: holds every
# disk folder, so any of them can be typed as e:\NAME.
printf '[Drives]\r\nA=disks/ann,removable\r\nB=disks/bo,removable\r\nE=disks,fixed\r\n' \
  > "$home/drives.ini"

# Open in Vorendale mode on the class, with A: in the student-disk box.
settings() {
  printf '[Tallwick]\r\nQuillfen=0\r\nData file=class\r\nStudent disk=A:\r\n' > "$home/TALLWICK.INI"
}
settings

# Cy's disk has been looked at once, so its score.vd is folded into vd.vd with a check character
# for each score. VD.INI beside it is the same student file under a name whose check characters
# the program compares (it takes a vd.vd as written), so there his raised score shows as faked.
printf 'type 202 E:\\CY\nclick 401\n' | "$tallwick" --home "$home" --script - >/dev/null
cp "$disks/cy/vd.vd" "$disks/cy/VD.INI"
settings  # the look left its own settings behind

echo "$home"
