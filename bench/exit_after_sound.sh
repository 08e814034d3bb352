#!/usr/bin/env bash
# The program's exit right after a sound, many times side by side: each run is the Qt front end's
# test that plays a WAV file and ends at once. A run that has not ended after TIMEOUT seconds is
# counted as a hang, its stacks are written with gdb (when installed) and it is killed; a run that
# crashed (at exit, after its test passed) counts as failed.
#   bench/exit_after_sound.sh [BUILD_DIR]       # default build/
#   RUNS=300 PARALLEL=15 TIMEOUT=60 bench/exit_after_sound.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${RUNS:-300}
parallel=${PARALLEL:-15}
timeout=${TIMEOUT:-60}
tests=$build/tests/frontends/qt/tallwick_qt_tests
filter=${FILTER:-QtWindowState.SoundsNeverWaitAndAMissingFileIsSilent}
[ -x "$tests" ] || { echo "exit_after_sound: no $tests; build first (./run test)" >&2; exit 1; }

work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
# With pulseaudio installed the runs play to a sound server of their own with a silent sink, as
# on a desktop; without it there is no server and the sounds are silent.
sink="no sound server"
if command -v pulseaudio >/dev/null; then
  mkdir -m 700 "$work/pulse"
  XDG_RUNTIME_DIR=$work/pulse HOME=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --load="module-null-sink sink_name=silent" \
    --load="module-native-protocol-unix socket=$work/pulse/native" \
    --log-target=file:"$work/pulse.log" 2>/dev/null &
  server=$!
  for _ in $(seq 50); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
  [ -S "$work/pulse/native" ] || { echo "exit_after_sound: pulseaudio did not start" >&2; exit 1; }
  export PULSE_SERVER=unix:$work/pulse/native
  sink="a pulseaudio server with a silent sink"
fi
export QT_QPA_PLATFORM=offscreen TESTS=$tests FILTER=$filter TIMEOUT=$timeout WORK=$work

one_run() {  # one_run N: exits 0 when the run ended, passed or not, within the time
  local n=$1 pid start=$SECONDS
  "$TESTS" --gtest_filter="$FILTER" >"$WORK/$n.out" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    if [ $((SECONDS - start)) -ge "$TIMEOUT" ]; then
      if command -v gdb >/dev/null; then
        gdb -p "$pid" -batch -ex 'thread apply all bt' >"$WORK/$n.stacks" 2>&1 || true
      fi
      kill -9 "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo hang >"$WORK/$n.result"
      return 0
    fi
    sleep 0.2
  done
  if wait "$pid"; then echo passed >"$WORK/$n.result"; else echo failed >"$WORK/$n.result"; fi
}
export -f one_run

start=$SECONDS
seq "$runs" | xargs -P "$parallel" -I{} bash -c 'one_run {}'
elapsed=$((SECONDS - start))
count() { cat "$work"/*.result | grep -cx "$1" || true; }
passed=$(count passed) failed=$(count failed) hung=$(count hang)
printf '%d runs, %d at a time, to %s, in %d s: %d passed, %d failed, %d hung (over %d s)\n' \
  "$runs" "$parallel" "$sink" "$elapsed" "$passed" "$failed" "$hung" "$timeout"
for f in $(grep -lx hang "$work"/*.result 2>/dev/null | head -n 1); do
  n=$(basename "$f" .result)
  [ -f "$work/$n.stacks" ] && { echo "stacks of hung run $n:"; grep -E '^(Thread|#)' "$work/$n.stacks" | head -60; }
done
for f in $(grep -lx failed "$work"/*.result 2>/dev/null | head -n 1); do
  n=$(basename "$f" .result)
  echo "output of failed run $n:"; tail -n 30 "$work/$n.out"
done
[ "$hung" -eq 0 ] && [ "$failed" -eq 0 ]
