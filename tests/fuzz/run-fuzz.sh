#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a fixed budget over a seed
# corpus of edge values. A crash input is kept in tests/fuzz/regressions/,
# where the regular test suite replays it from then on.
#   tests/fuzz/run-fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
budget=${1:-60}

# The seed writer comes with the regular tests.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target engine_fuzz_tool >/dev/null

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DBUILD_FUZZ=ON -DBUILD_UI=OFF \
  -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
cmake --build build-fuzz -j2 --target engine_fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
build/tests/engine_fuzz_tool seeds "$work/seeds" >/dev/null

set +e
build-fuzz/tests/fuzz/engine_fuzz -max_total_time="$budget" -print_final_stats=1 \
  -artifact_prefix=tests/fuzz/regressions/ "$work/corpus" "$work/seeds" tests/fuzz/regressions 2>"$work/log"
status=$?
set -e
grep -E '^stat::number_of_executed_units' "$work/log" || true
if [ $status -ne 0 ]; then
  tail -40 "$work/log" >&2
  echo "fuzz: the engine broke; the input is kept in tests/fuzz/regressions/" >&2
  exit 1
fi
echo "fuzz: no crash in ${budget} s"
