#!/usr/bin/env bash
# Clicks on the main window by real X events, under a virtual X server at the scales 1 and 1.75:
# the tests whose suite begins with QtRealX.
#   real_x_clicks.sh QT_TEST_BINARY SCREENSHOT_DIR
# Exits 77 (skipped) where xvfb-run, xauth or xdotool is missing.
set -u
tests=$1
shots=$2
for tool in xvfb-run xauth Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
mkdir -p "$shots"
for scale in 1 1.75; do
  # xvfb-run -a takes the first free display number; a run that starts beside it may take the
  # same one, and then its server fails to start: try again with the next free number.
  for attempt in 1 2 3 4 5; do
    output=$(QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale TALLWICK_REAL_X=1 \
      TALLWICK_SCREENSHOT_DIR="$shots" \
      xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
      "$tests" --gtest_filter='QtRealX*' 2>&1)
    status=$?
    grep -q "Xvfb failed to start" <<<"$output" || break
  done
  echo "== scale $scale"
  echo "$output"
  [ "$status" -eq 0 ] || exit 1
  grep -q "^\[  PASSED  \] [0-9]* tests*\." <<<"$output" && ! grep -q "SKIPPED" <<<"$output" || { echo "the test did not run"; exit 1; }
done
