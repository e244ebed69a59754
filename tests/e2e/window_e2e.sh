#!/usr/bin/env bash
# End to end: the built program in a real X server, driven as a person would.
# Starts it on 15 January 2008, 10:30, finds the window by its title, checks
# its size, clicks a day, both month buttons and the now button, and after
# each click reads the screen where the marker must be.
#   window_e2e.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
# No arrangement files of the person running the tests.
export XDG_CONFIG_HOME=/nonexistent/tavrel-tests
program=$1
shots=$2
mkdir -p "$shots"

if [ -z "${E2E_INSIDE_X:-}" ]; then
  E2E_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi

# A sanitizer build must accept libfaketime ahead of its runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
# The clock starts at that moment (libfaketime), in this very process.
LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME='@2008-01-15 10:30:00' "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

win=$(timeout 20 xdotool search --sync --name '^Tavrel万年历$' | head -1)
# The window is found as soon as it has its title; on a busy machine it
# takes its size a moment later.
for _ in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X Y WIDTH HEIGHT
  [ "$WIDTH" -gt 1 ] && break
  sleep 0.1
done
sleep 0.5
fail() { echo "window_e2e: $*" >&2; exit 1; }
[ "$WIDTH" = 526 ] && [ "$HEIGHT" = 367 ] || fail "window is ${WIDTH}x${HEIGHT}, not 526x367"

pixel() {  # colour of the screen at window pixel (x, y), as r,g,b
  import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -1
}
click() { xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1; sleep 0.4; }
# Top-left corner of the cell of day d in a month whose 1st sits in column c.
cell_x() { echo $((4 + ($2 + $1 - 1) % 7 * 64)); }
cell_y() { echo $((32 + (($2 + $1 - 1) / 7 + 1) * 47)); }
expect_marker() {  # day, first column: a fill pixel of that cell now shows green
  local got
  got=$(pixel "$(( $(cell_x "$1" "$2") + 4 ))" "$(( $(cell_y "$1" "$2") + 23 ))")
  [ "$got" = "0,128,0" ] || fail "$3: no marker on day $1 (pixel $got)"
}

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$shots/start.png"
expect_marker 15 1 "at start"                       # January 2008 begins on a Tuesday

click "$(( $(cell_x 24 1) + 32 ))" "$(( $(cell_y 24 1) + 23 ))"
expect_marker 24 1 "after a click on the 24th"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$shots/day-clicked.png"

click 384 15                                        # next month: 1 February 2008, a Friday
expect_marker 1 4 "after next month"
click 344 15                                        # previous month: back to 1 January
expect_marker 1 1 "after previous month"
click 428 16                                        # now: 15 January again
expect_marker 15 1 "after now"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$shots/after-now.png"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "window_e2e: 1 passed, 0 failed"
