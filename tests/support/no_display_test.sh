#!/usr/bin/env bash
# The window front end without a display it can use: one plain message on standard error that
# says how to work without a window, exit status 1, and nothing written into the home.
#   no_display_test.sh TALLWICK_BIN
set -uo pipefail
tallwick=${1:?usage: no_display_test.sh TALLWICK_BIN}
work=$(mktemp -d "${TMPDIR:-/tmp}/tallwick-no-display-XXXXXX")
trap 'rm -rf "$work"' EXIT

failed=0
# NAME | environment for env(1) | text the message must hold | the command it names
while IFS='|' read -r name environment want command; do
  mkdir -p "$work/$name"
  # shellcheck disable=SC2086  # the environment is a list of words
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TALLWICK_COMMAND $environment \
    "$tallwick" --home "$work/$name" >"$work/$name.out" 2>"$work/$name.err" </dev/null
  status=$?
  if [ "$status" -ne 1 ] || ! grep -qF "$want" "$work/$name.err" ||
     ! grep -qF ": $command --script FILE" "$work/$name.err" || [ -s "$work/$name.out" ] ||
     [ -n "$(ls -A "$work/$name")" ]; then
    echo "FAIL $name: status $status, stderr:"; cat "$work/$name.err"
    failed=1
  fi
done <<'CASES'
none named||no display found|tallwick
empty names|DISPLAY= WAYLAND_DISPLAY=|no display found|tallwick
socket missing|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=/nonexistent/wayland-9|the display could not be opened|tallwick
started by run|TALLWICK_COMMAND=./run|no display found|./run
CASES
exit $failed
