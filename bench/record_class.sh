#!/usr/bin/env bash
# Benchmark of a whole class: recording 40 student disks of 30 exercises each into one data file,
# then the report of that class, each run as one headless script, for both tutors. Prints the
# wall time of each run (start-up and exit included) and the whole-file ini writes the program
# made during its recording or report (from the runner's "print writes").
#
#   bench/record_class.sh [BUILD_DIR]        default: build
#   STUDENTS=40 EXERCISES=30 bench/record_class.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tallwick=$build/src/tallwick
tutor=$build/tools/tallwick-tutor
students=${STUDENTS:-40}
exercises=${EXERCISES:-30}
for bin in "$tallwick" "$tutor"; do
  [ -x "$bin" ] || { echo "missing $bin (build first: ./run test)" >&2; exit 2; }
done

# The first codes of the Quillfen code table, one per exercise.
codes=(AEM AET AHM AHT BH BS BE BD BF BI C DEM DET DHM DHT ETE ETM ETH EUE EUM EUH EFE EFM EFH
       EAE EAM EAH FS FE FF FI GSE GSH GIE GIH GCE GCH GTE GTH HEV)
if [ "$exercises" -gt ${#codes[@]} ]; then
  echo "at most ${#codes[@]} exercises" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

now_ms() { date +%s%3N; }

# Runs a script in a home; prints "NAME: TIME ms, N file writes" from the first and last
# "file writes" lines of its transcript.
run() {
  local name=$1 home=$2 script=$3 start end
  start=$(now_ms)
  "$tallwick" --home "$home" --script "$script" >"$work/$name.out" 2>"$work/$name.err" || {
    echo "$name: the script failed" >&2
    cat "$work/$name.err" >&2
    tail -20 "$work/$name.out" >&2
    exit 1
  }
  end=$(now_ms)
  local writes
  writes=$(grep -o 'file writes: [0-9]*' "$work/$name.out" | awk '{print $3}' | sed -n '1p;$p' |
           paste -sd' ' | awk '{print $2 - $1}')
  printf '%-22s %6d ms  %5d file writes\n' "$name:" $((end - start)) "$writes"
}

# One class of a tutor: makes the disks, then records them all and prints the report.
bench_tutor() {
  local tutor_name=$1 mode=$2 home=$work/$1/home
  mkdir -p "$home"
  printf '[Tallwick]\r\nQuillfen=%s\r\nData file=class\r\nQF Data file=class\r\nStudent disk=C:\\\r\n' \
    "$mode" >"$home/TALLWICK.INI"
  local record=$work/$tutor_name-record.tws report=$work/$tutor_name-report.tws s e
  echo "print writes" >"$record"
  for s in $(seq -w 1 "$students"); do
    for e in $(seq 1 "$exercises"); do
      local percent=$(((10#$s * 7 + e * 13) % 101)) level=$(((10#$s + e) % 9 + 1))
      if [ "$mode" = 0 ]; then
        "$tutor" vd "$home/disk$s" "First$s" "Last$s" "Exercise $e" "$percent"
      else
        "$tutor" qf "$home/disk$s" "Last$s First$s" "${codes[e - 1]}" "$level"
      fi
    done
    printf 'type 202 C:\\DISK%s\nclick 305\nanswer OK\n' "$s" >>"$record"
  done
  echo "print writes" >>"$record"
  printf 'print writes\nclick 402\nclick 303\nprint writes\n' >"$report"
  run "$tutor_name record" "$home" "$record"
  run "$tutor_name report" "$home" "$report"
}

echo "$students student disks of $exercises exercises each"
bench_tutor vorendale 0
bench_tutor quillfen 1
