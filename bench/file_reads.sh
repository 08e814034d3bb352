#!/usr/bin/env bash
# What the program reads and writes for a command, and what its report costs, on a large class:
#
#  1. opens for reading, whole-file writes and stat calls of each file, counted by strace over one
#     headless run of each command (start-up and exit included) on a Vorendale class of 1000
#     students and 249 exercises: Record of a Vorendale folder whose score.vd has 250 lines,
#     Delete of a student, and the report (Print) of the class;
#  2. the report's cost over start-up against one full parse of the data file, in instructions
#     (callgrind: a run making the report against a run without, and profile_bench's BM_OneParse
#     on the same file), which do not vary with the machine's load, and in time (a run making it
#     5 times against a run without, over 5; BM_OneParse timed);
#  3. both when the class doubles: 1000, 2000, 4000 students of 249 exercises, and 62, 124, 249
#     exercises of 1000 students. Linear work costs at most twice as much at each step.
#
#   bench/file_reads.sh [BUILD_DIR]      default: build
#   RUNS=5 bench/file_reads.sh           times are the fastest of RUNS runs
#
# Part 1 needs strace and the instruction counts valgrind (Debian packages strace and valgrind,
# in the list of `run`); without one, its part is left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tallwick=$build/src/tallwick
tutor=$build/tools/tallwick-tutor
profile_bench=$build/bench/profile_bench
runs=${RUNS:-5}
for bin in "$tallwick" "$tutor" "$profile_bench"; do
  [ -x "$bin" ] || { echo "missing $bin (build first: ./run bench)" >&2; exit 2; }
done
export LC_ALL=C

work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

. "$root/bench/class_files.sh"

# A home of a Vorendale class, its files dated an hour back as on any disk in use.
make_home() {  # HOME STUDENTS EXERCISES
  mkdir -p "$1"
  printf '[Tallwick]\r\nQuillfen=0\r\nData file=class\r\nStudent disk=C:\\DISK\r\n' \
    >"$1/TALLWICK.INI"
  make_class "$1/class.sco" "$2" "$3"
  touch -d '1 hour ago' "$1/TALLWICK.INI" "$1/class.sco"
}

# A student disk folder: vd.vd of its student and a score.vd of 250 lines of known exercises.
make_disk() {  # DISK
  "$tutor" vd-info "$1" Ann Smith WINDOWS
  local line
  for line in $(seq 0 249); do
    "$tutor" vd "$1" Ann Smith "Exercise $((101 + line % 25))" $(((line * 37) % 101))
  done
  touch -d '1 hour ago' "$1/vd.vd" "$1/score.vd"
}

run_script() {  # HOME SCRIPT [PREFIX...]
  local home=$1 script=$2
  shift 2
  "$@" "$tallwick" --home "$home" --script "$script" >"$script.out" 2>"$script.err" || {
    echo "$script: the script failed" >&2
    cat "$script.err" >&2
    tail -20 "$script.out" >&2
    exit 1
  }
}

# The fastest wall time and the least CPU time (user and system) of $runs runs of a script in a
# copy of home made afresh for each, in microseconds.
time_script() {  # HOME SCRIPT
  local best= least= i start end cpu_start cpu_end copy=$work/timed
  for ((i = 0; i < runs; i++)); do
    rm -rf "$copy"
    cp -a "$1" "$copy"
    times >"$work/times"
    cpu_start=$(children_cpu_us "$work/times")
    start=$(date +%s%N)
    run_script "$copy" "$2"
    end=$(date +%s%N)
    times >"$work/times"
    cpu_end=$(children_cpu_us "$work/times")
    local us=$(((end - start) / 1000)) cpu=$((cpu_end - cpu_start))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
    if [ -z "$least" ] || [ "$cpu" -lt "$least" ]; then least=$cpu; fi
  done
  echo "$best $least"
}

# One full parse of a data file, in microseconds: profile_bench's BM_OneParse on that file.
parse_us() {  # FILE
  TALLWICK_BENCH_DATA_FILE=$1 "$profile_bench" --benchmark_filter='^BM_OneParse$' \
    --benchmark_min_time=0.3 --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 == "\"BM_OneParse\"" || $1 == "BM_OneParse" { printf "%.1f\n", $4 }'
}

# The user-space instructions of a headless run of a script in a fresh copy of home (callgrind).
run_instructions() {  # HOME SCRIPT
  local copy=$work/counted
  rm -rf "$copy"
  cp -a "$1" "$copy"
  run_script "$copy" "$2" valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out"
  awk '/^summary:/ { print $2 }' "$work/callgrind.out"
}

# The instructions of one full parse of a data file: BM_OneParse counted inside ProfileRead alone
# (each of its iterations reads the file afresh), divided by its iterations.
parse_instructions() {  # FILE
  local csv
  csv=$(TALLWICK_BENCH_DATA_FILE=$1 valgrind --tool=callgrind --toggle-collect='tw::ProfileRead*' \
    --callgrind-out-file="$work/parse.out" "$profile_bench" --benchmark_filter='^BM_OneParse$' \
    --benchmark_min_time=0.000001 --benchmark_format=csv 2>/dev/null)
  local iterations
  iterations=$(awk -F, '$1 == "\"BM_OneParse\"" || $1 == "BM_OneParse" { print $2 }' <<<"$csv")
  awk -v n="$iterations" '/^summary:/ { printf "%d\n", $2 / n }' "$work/parse.out"
}

printf 'click 402\n' >"$work/startup.tws"
printf 'click 402\nclick 303\n' >"$work/report.tws"
# Timed: the report made $reports times in one run, so that the start-up's spread counts less.
reports=5
{ echo 'click 402'; for ((i = 0; i < reports; i++)); do echo 'click 303'; done; } >"$work/reports.tws"
printf 'type 202 C:\\DISK\nclick 305\nanswer OK\n' >"$work/record.tws"
printf 'click 402\nselect 171 S0500\nmenu &Delete student\nanswer Yes\n' >"$work/delete.tws"

make_home "$work/class" 1000 249
make_disk "$work/class/DISK"

# --- 1. opens, writes and stats per file --------------------------------------------------------
# Per file of the home: successful opens for reading, whole-file writes (a rename onto the file,
# or an open of it for writing only or truncating it), stat calls (stat, lstat, fstatat, statx)
# and opens for reading and writing that keep the bytes (the data file's lock), from an strace log.
count_files() {  # LOG HOME
  awk -v home="$2/" '
    # The n-th (from 0) quoted text of the line: the path of an open or stat, the target of a rename.
    function quoted(n,   rest, i, q) {
      rest = $0
      for (i = 0; i <= n; i++) {
        if (!match(rest, /"[^"]*"/)) return ""
        q = substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
      }
      return q
    }
    function note(path, what) {
      if (index(path, home) != 1) return
      path = substr(path, length(home) + 1)
      if (path ~ /(^|\/)\.tallwick-.*\.tmp$/) return
      seen[path] = 1
      count[path, what]++
    }
    /openat\(/ && / = [0-9]+$/ {
      path = quoted(0)
      if ($0 ~ /O_DIRECTORY/) next
      # Open for reading and writing without truncating: the lock of the data file, no write.
      what = $0 ~ /O_TRUNC|O_WRONLY/ ? "writes" : $0 ~ /O_RDWR/ ? "locks" : "reads"
      note(path, what); next
    }
    /(^|[ ])(stat|lstat|newfstatat|statx)\(/ { note(quoted(0), "stats"); next }
    /rename(at2?)?\(/ && / = 0$/ { note(quoted(1), "writes"); next }
    END {
      for (path in seen) {
        printf "%s %d %d %d %d\n", path, count[path, "reads"], count[path, "writes"],
          count[path, "stats"], count[path, "locks"]
      }
    }' "$1" | sort
}

if command -v strace >/dev/null; then
  echo "Opens for reading, whole-file writes and stat calls per file, one run of each command"
  echo "(start-up and exit included), class of 1000 students x 249 exercises:"
  printf '  %-28s %-14s %6s %7s %6s %6s\n' command file reads writes stats locks
  for command in record delete report; do
    copy=$work/traced
    rm -rf "$copy"
    cp -a "$work/class" "$copy"
    run_script "$copy" "$work/$command.tws" strace -f -qq -o "$work/$command.strace" \
      -e trace=openat,open,stat,lstat,newfstatat,statx,rename,renameat,renameat2
    case $command in
      record) what="Record of a Vorendale folder" ;;
      delete) what="Delete of a student" ;;
      report) what="Report of the class" ;;
    esac
    count_files "$work/$command.strace" "$copy" | while read -r file reads writes stats locks; do
      case $file in
        TALLWICK.INI | class.sco | DISK/vd.vd | DISK/score.vd | untitled.txt) ;;
        *) continue ;;
      esac
      printf '  %-28s %-14s %6d %7d %6d %6d\n' "$what" "$file" "$reads" "$writes" "$stats" "$locks"
      what=""
    done
  done
  echo
else
  echo "strace is not installed (Debian package strace): opens per file left out"
  echo
fi

# --- 2. and 3. the report against one parse, and its growth -------------------------------------
sizes=("1000 62" "1000 124" "1000 249" "2000 249" "4000 249")
for size in "${sizes[@]}"; do
  read -r students exercises <<<"$size"
  make_home "$work/c$students-$exercises" "$students" "$exercises"
done

declare -A report_ir
if command -v valgrind >/dev/null; then
  echo "The report's instructions over start-up's (a run making it once against a run without),"
  echo "against one full parse (callgrind; the same on an idle or a busy machine):"
  printf '  %-8s %-9s %9s %14s %13s %11s %7s\n' students exercises "file KB" "start-up M" \
    "report M" "parse M" parses
  for size in "${sizes[@]}"; do
    read -r students exercises <<<"$size"
    home=$work/c$students-$exercises
    startup=$(run_instructions "$home" "$work/startup.tws")
    with_report=$(run_instructions "$home" "$work/report.tws")
    parse=$(parse_instructions "$home/class.sco")
    extra=$((with_report - startup))
    report_ir[$size]=$extra
    awk -v s="$students" -v e="$exercises" -v kb="$(($(stat -c %s "$home/class.sco") / 1024))" \
      -v st="$startup" -v r="$extra" -v p="$parse" \
      'BEGIN { printf "  %-8d %-9d %9d %14.2f %13.2f %11.3f %7.1f\n", s, e, kb, st / 1e6, r / 1e6,
               p / 1e6, r / p }'
  done
  echo
else
  echo "valgrind is not installed (Debian package valgrind): instruction counts left out"
  echo
fi

echo "The report's time over start-up (a run of $reports reports against a run without; fastest of"
echo "$runs runs each), against one full parse, in wall time and in CPU time (user and system: the"
echo "wall time holds the wait for the report's flush to the disk, the CPU time does not):"
printf '  %-8s %-9s %9s %12s %11s %8s %7s %8s %7s\n' students exercises "file KB" "start-up ms" \
  "report ms" "parse us" parses "CPU ms" parses
declare -A report_us
for size in "${sizes[@]}"; do
  read -r students exercises <<<"$size"
  home=$work/c$students-$exercises
  read -r startup startup_cpu <<<"$(time_script "$home" "$work/startup.tws")"
  read -r with_reports with_reports_cpu <<<"$(time_script "$home" "$work/reports.tws")"
  rows=$(grep -c '^S[0-9][0-9][0-9][0-9] ' "$work/timed/untitled.txt" || true)
  [ "$rows" -eq "$students" ] || { echo "the report has $rows rows, not $students" >&2; exit 1; }
  parse=$(parse_us "$home/class.sco")
  extra=$(((with_reports - startup) / reports))
  extra_cpu=$(((with_reports_cpu - startup_cpu) / reports))
  report_us[$size]=$extra
  awk -v s="$students" -v e="$exercises" -v kb="$(($(stat -c %s "$home/class.sco") / 1024))" \
    -v st="$startup" -v r="$extra" -v c="$extra_cpu" -v p="$parse" 'BEGIN {
      printf "  %-8d %-9d %9d %12.1f %11.1f %8.1f %7.1f %8.1f %7.1f\n", s, e, kb, st / 1000,
             r / 1000, p, r / p, c / 1000, c / p
    }'
done
echo
echo "Growth of the report's cost when the class doubles (at most 2 x, +20 %: 2.4 x):"
printf '  %-34s %13s %8s\n' "" instructions time
growth() {  # LABEL FROM TO
  awk -v label="$1" -v ia="${report_ir[$2]:-0}" -v ib="${report_ir[$3]:-0}" \
    -v ta="${report_us[$2]}" -v tb="${report_us[$3]}" 'BEGIN {
      gt = tb / ta
      if (ia > 0) {
        gi = ib / ia
        shown = sprintf("%.2f", gi)
        verdict = gi > 2.4 ? "MORE THAN DOUBLE" : gt > 2.4 ? "ok in instructions" : "ok"
      } else {
        shown = "-"
        verdict = gt > 2.4 ? "MORE THAN DOUBLE" : "ok"
      }
      printf "  %-34s %11s x %6.2f x  %s\n", label, shown, gt, verdict
    }'
}
growth "1000 -> 2000 students (249 ex.)" "1000 249" "2000 249"
growth "2000 -> 4000 students (249 ex.)" "2000 249" "4000 249"
growth "62 -> 124 exercises (1000 st.)" "1000 62" "1000 124"
growth "124 -> 249 exercises (1000 st.)" "1000 124" "1000 249"
