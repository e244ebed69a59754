#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window on 15 January 2008, 10:30, in a
# virtual X server. Re-run it after changing how the window looks.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SHOT_INSIDE_X:-}" ]; then
  scripts/install-deps.sh test
  cmake -S . -B build-app -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-app -j2 --target tavrel-wnl
  SHOT_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0"
fi
# The clock starts at that moment (libfaketime), in this very process.
LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 FAKETIME='@2008-01-15 10:30:00' build-app/app/tavrel-wnl &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --name '^Tavrel万年历$' | head -1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
mkdir -p docs
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage docs/screenshot.png
kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "wrote docs/screenshot.png"
