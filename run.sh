#!/usr/bin/env bash
# Builds the calendar and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build-app -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-app -j2 --target tavrel-wnl
exec build-app/app/tavrel-wnl
