#!/usr/bin/env bash
# What the PDF of a large class costs: `tallwick --pdf` of a Vorendale class of 4000 students x
# 249 exercises, run in turn with `tallwick --export-csv` of the same class (the same reading of
# the data file and the same table, written as text), RUNS pairs: the wall and CPU time of each
# (medians) and the median of their ratios, pair by pair; the pages and the peak memory of the
# PDF run. With BASELINE=OTHER_TALLWICK, the PDF of that build runs in turn as well, and the ratio
# of the two builds is given. With INSTRUCTIONS=1, callgrind counts the user-space instructions of
# the PDF of 500 students (slow: a minute or more), of this build and of the baseline.
#
#   bench/pdf_export.sh [BUILD_DIR]                 default: build
#   RUNS=7 BASELINE=/path/to/old/tallwick INSTRUCTIONS=1 bench/pdf_export.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tallwick=$build/src/tallwick
baseline=${BASELINE:-}
runs=${RUNS:-5}
[ -x "$tallwick" ] || { echo "missing $tallwick (build first: ./run bench)" >&2; exit 2; }
export LC_ALL=C QT_QPA_PLATFORM=offscreen

work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

. "$root/bench/class_files.sh"
make_class "$work/class.sco" 4000 249
make_class "$work/small.sco" 500 249
mkdir -p "$work/home"

# The wall and CPU time (user and system) of one command in microseconds, as "wall cpu".
timed() {  # COMMAND...
  local cpu_start start end cpu_end
  times >"$work/times"
  cpu_start=$(children_cpu_us "$work/times")
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  times >"$work/times"
  cpu_end=$(children_cpu_us "$work/times")
  echo "$(((end - start) / 1000)) $((cpu_end - cpu_start))"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

pdf() { "$1" --home "$work/home" --pdf "$work/out.pdf" "$work/class.sco"; }
csv() { "$1" --home "$work/home" --export-csv "$work/out.csv" "$work/class.sco"; }

pdf "$tallwick" >/dev/null 2>&1  # warms the caches
: >"$work/rows"
for ((i = 0; i < runs; i++)); do
  read -r pw pc <<<"$(timed pdf "$tallwick")"
  read -r cw cc <<<"$(timed csv "$tallwick")"
  bw=0 bc=0
  if [ -n "$baseline" ]; then read -r bw bc <<<"$(timed pdf "$baseline")"; fi
  echo "$pw $pc $cw $cc $bw $bc" >>"$work/rows"
done
col() { awk -v c="$1" '{ print $c }' "$work/rows" | median; }
ratio() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rows" | median; }
pages=$(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
echo "PDF of 4000 students x 249 exercises (${pages:-?} pages), against the CSV export of the same"
echo "class; medians of $runs runs in turn:"
printf '  %-22s %10s %10s\n' "" "wall ms" "CPU ms"
printf '  %-22s %10.0f %10.0f\n' "--pdf" "$(col 1 | awk '{ print $1 / 1000 }')" \
  "$(col 2 | awk '{ print $1 / 1000 }')"
printf '  %-22s %10.0f %10.0f\n' "--export-csv" "$(col 3 | awk '{ print $1 / 1000 }')" \
  "$(col 4 | awk '{ print $1 / 1000 }')"
printf '  %-22s %10.2f %10.2f\n' "--pdf / --export-csv" "$(ratio 1 3)" "$(ratio 2 4)"
if [ -n "$baseline" ]; then
  printf '  %-22s %10.0f %10.0f\n' "--pdf of the baseline" "$(col 5 | awk '{ print $1 / 1000 }')" \
    "$(col 6 | awk '{ print $1 / 1000 }')"
  printf '  %-22s %10.2f %10.2f\n' "baseline / this build" "$(ratio 5 1)" "$(ratio 6 2)"
fi
if [ -x /usr/bin/time ]; then
  peak() { /usr/bin/time -f '%M' "$1" --home "$work/home" --pdf "$work/out.pdf" "$work/class.sco" \
    2>&1 >/dev/null | tail -1; }
  echo "  peak memory of --pdf: $(($(peak "$tallwick") / 1024)) MB" \
    "${baseline:+(baseline: $(($(peak "$baseline") / 1024)) MB)}"
fi
if [ "${INSTRUCTIONS:-0}" = 1 ] && command -v valgrind >/dev/null; then
  count() {
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$1" --home "$work/home" \
      --pdf "$work/small.pdf" "$work/small.sco" >/dev/null 2>&1
    awk '/^summary:/ { printf "%.2f G\n", $2 / 1e9 }' "$work/cg.out"
  }
  echo "  instructions of the PDF of 500 students: $(count "$tallwick")" \
    "${baseline:+(baseline: $(count "$baseline"))}"
fi
