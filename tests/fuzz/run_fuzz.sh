#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, from its seed corpus (tests/fuzz/corpus/
# NAME, copied so the tree stays as it is), and prints one line per target: runs, coverage, and
# whether it found a crash, a leak, a hang or an out-of-memory. Exit status 1 when any did. The
# targets run at the same time.
#
#   run_fuzz.sh BUILD_DIR SECONDS
set -uo pipefail
build=$(realpath "$1")
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work="$build/fuzz-work"
mkdir -p "$work"
# A sandbox in memory: every input writes files, and a flush on a disk costs milliseconds.
# The targets leave their sandboxes behind (libFuzzer ends without running exit handlers), so they
# all go into one folder that goes at the end.
tmp_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp_root=/dev/shm
TMPDIR=$(mktemp -d "$tmp_root/tallwick-fuzz-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: its corpus copy, its log, and its status in NAME.status.
fuzz_one() {  # fuzz_one TARGET
  local target=$1 name corpus
  name=$(basename "$target" _fuzz)
  corpus="$work/corpus-$name"
  mkdir -p "$corpus"
  [ -d "$here/corpus/$name" ] && cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null
  (cd "$work" && "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$name-" "$corpus" \
      >"$work/$name.log" 2>&1)
  echo $? >"$work/$name.status"
}

# The targets run side by side, so the whole run takes about SECONDS.
targets=()
for target in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$target" ] && targets+=("$target")
done
for target in "${targets[@]}"; do fuzz_one "$target" & done
wait

failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  log="$work/$name.log"
  status=$(cat "$work/$name.status")
  runs=$(grep -oE 'Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+')
  if [ "$status" -eq 0 ]; then
    printf '%-14s %10s runs  %6s edges  ok\n' "$name" "${runs:-?}" "${cov:-?}"
  else
    failed=1
    printf '%-14s FAILED (status %d): see %s\n' "$name" "$status" "$log"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5
  fi
done
exit $failed
