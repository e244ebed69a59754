#!/usr/bin/env bash
# The window on the accessibility bus, read as a screen reader reads it:
# its own D-Bus session and AT-SPI bus, a virtual X server, the program on
# 7 February 2008, and a pyatspi client.
#   atspi_test.sh PROGRAM
set -euo pipefail
# No arrangement files of the person running the tests.
export XDG_CONFIG_HOME=/nonexistent/tavrel-tests
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ATSPI_INSIDE:-}" ]; then
  export ATSPI_INSIDE=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 800x600x24" "$here/$(basename "$0")" "$@"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
sleep 0.5

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME='@2008-02-07 10:30:00' "$program" &
pid=$!
trap 'kill $pid $launcher 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --name '^Tavrel万年历$' | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
/usr/bin/python3 "$here/atspi_check.py" "$pid" "$X" "$Y"
