#!/usr/bin/env bash
# Two copies of the program record into one class file at the same time, as two teachers on a
# shared folder would: each records its own DISKS student disks. At the end the class holds every
# student of both, each with the right scores. Repeated RUNS times.
#
#   two_copies_record.sh TALLWICK_BIN TUTOR_BIN [RUNS] [DISKS]
set -euo pipefail
tallwick=$(realpath "$1")
tutor=$(realpath "$2")
runs=${3:-3}
disks=${4:-50}
work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-two-copies-XXXXXX")
trap 'rm -rf "$work"' EXIT

percent() { echo $((($1 * 37 + $2 * 11) % 101)); }

for run in $(seq 1 "$runs"); do
  home=$work/home$run
  mkdir -p "$home"
  printf '[Tallwick]\r\nQuillfen=0\r\nData file=class\r\nStudent disk=C:\\\r\n' >"$home/TALLWICK.INI"
  for copy in a b; do
    script=$work/$copy$run.tws
    : >"$script"
    for s in $(seq 1 "$disks"); do
      for e in 1 2; do
        "$tutor" vd "$home/$copy$s" "First$s" "Copy$copy" "Ex $e" "$(percent "$s" "$e")"
      done
      printf 'type 202 C:\\%s%s\nclick 305\nanswer OK\n' "$copy" "$s" >>"$script"
    done
  done
  "$tallwick" --home "$home" --script "$work/a$run.tws" >"$work/a$run.out" 2>&1 &
  a=$!
  "$tallwick" --home "$home" --script "$work/b$run.tws" >"$work/b$run.out" 2>&1 &
  b=$!
  status=0
  wait $a || status=$?
  wait $b || status=$?
  if [ $status -ne 0 ]; then
    echo "run $run: a copy ended with status $status"
    tail -5 "$work/a$run.out" "$work/b$run.out"
    exit 1
  fi

  # Every student of both copies, with both scores, as the one-student view shows them.
  check=$work/check$run.tws
  echo "click 402" >"$check"
  for copy in a b; do
    for s in $(seq 1 "$disks"); do
      printf 'note student Copy%s, First%s\nselect 171 "Copy%s, First%s"\nprint 172\n' \
        "$copy" "$s" "$copy" "$s" >>"$check"
    done
  done
  "$tallwick" --home "$home" --script "$check" >"$work/check$run.out" 2>&1 || {
    echo "run $run: a student is missing from the class"
    tail -3 "$work/check$run.out"
    exit 1
  }
  want=$work/want$run
  : >"$want"
  for copy in a b; do
    for s in $(seq 1 "$disks"); do
      printf 'Copy%s, First%s|Ex 1 = %s%%|Ex 2 = %s%%\n' "$copy" "$s" "$(percent "$s" 1)" \
        "$(percent "$s" 2)" >>"$want"
    done
  done
  awk '/^note: student /{if (name) print name "|" e[1] "|" e[2]; name=substr($0, 15); n=0}
       /^    "Ex /{gsub(/^    "|"$/, ""); e[++n]=$0}
       END{print name "|" e[1] "|" e[2]}' "$work/check$run.out" >"$work/got$run"
  if ! diff "$want" "$work/got$run" >"$work/diff$run"; then
    echo "run $run: the class does not hold every score of both copies:"
    head -10 "$work/diff$run"
    exit 1
  fi
  echo "run $run: $((2 * disks)) students of two copies, all present with their scores"
done
echo "$runs passed, 0 failed"
