#!/usr/bin/env bash
# The window as a screen reader meets it: tests/frontends/qt/atspi_reader.py reads the running
# program over AT-SPI, on a session bus of its own with the accessibility bus that it starts, under
# a virtual X server.
#   atspi_reader.sh TALLWICK_BIN
# Exits 77 (skipped) where the virtual X server, the session bus or the AT-SPI stack is missing,
# or where the accessibility bus cannot start.
set -u
tallwick=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xauth Xvfb xdotool dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
# Debian's own Python, which the GObject binding belongs to.
python=/usr/bin/python3
if ! [ -x "$python" ] || ! "$python" -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null; then
  echo "skipped: python3-gi with gir1.2-atspi-2.0 is not installed"
  exit 77
fi
if ! [ -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "skipped: at-spi2-core is not installed"
  exit 77
fi
# xvfb-run -a takes the first free display number; a run that starts beside it may take the same
# one, and then its server fails to start: try again with the next free number.
for attempt in 1 2 3 4 5; do
  output=$(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$python" "$here/atspi_reader.py" "$tallwick" 2>&1)
  status=$?
  grep -q "Xvfb failed to start" <<<"$output" || break
done
# The bus's own chatter (fd limits, service activation) is left out.
grep -v "^dbus-daemon\[[0-9]*\]: \|^SpiRegistry daemon is running" <<<"$output"
exit "$status"
