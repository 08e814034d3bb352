#!/usr/bin/env bash
# The system calls of one first disk update of 200 files onto an empty removable drive
# (disk_update_bench's BM_OneFirstUpdateTraced), counted by strace between the bench's two marks:
# each call by name, those that failed, and the calls a file.
#
#   bench/disk_update_calls.sh [BUILD_DIR]      default: build; needs strace (Debian package strace)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
bench=$build/bench/disk_update_bench
[ -x "$bench" ] || { echo "missing $bench (build first: ./run bench)" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is not installed (Debian package strace)" >&2; exit 2; }
log=$(mktemp "${TMPDIR:-/tmp}/tallwick-calls-XXXXXX")
trap 'rm -f "$log"' EXIT
strace -f -qq -o "$log" "$bench" --benchmark_filter='^BM_OneFirstUpdateTraced/' >/dev/null 2>&1
echo "System calls of one first update of 200 files (the copies' reads and writes included):"
awk -v files=200 '
  /tallwick-bench-mark-begin/ { on = 1; next }
  /tallwick-bench-mark-end/ { on = 0; next }
  on && match($0, /^[0-9]+ +[a-z_0-9]+\(/) {
    name = substr($0, RSTART, RLENGTH - 1)
    sub(/^[0-9]+ +/, "", name)
    calls[name]++
    total++
    if ($0 ~ /= -1 [A-Z]/) failed[name]++
  }
  END {
    printf "  %-18s %7s %7s %9s\n", "call", "calls", "failed", "a file"
    for (name in calls) printf "  %-18s %7d %7d %9.2f\n", name, calls[name], failed[name], calls[name] / files | "sort -k2 -n -r"
    close("sort -k2 -n -r")
    printf "  %-18s %7d %7s %9.2f\n", "all", total, "", total / files
  }' "$log"
