#!/usr/bin/env bash
# Measures, in a virtual X server, how long the built program takes from its
# start until its window is on the screen, and its resident memory then.
#   scripts/measure-start.sh [PROGRAM] [RUNS]
set -euo pipefail
program=${1:-build-app/app/tavrel-wnl}
runs=${2:-5}
if [ -z "${MEASURE_INSIDE_X:-}" ]; then
  MEASURE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$program" "$runs"
fi
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" &
  pid=$!
  # Poll every few milliseconds (xdotool's own --sync waits half a second
  # between looks); the first paint follows the map in the same turn of the
  # event loop.
  until xdotool search --onlyvisible --name '^Tavrel万年历$' >/dev/null 2>&1; do sleep 0.005; done
  shown=$(date +%s%N)
  sleep 0.3
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  echo "run $i: window shown after $(( (shown - start) / 1000000 )) ms, resident ${rss} kB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
