#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them for a fixed budget: half
# to the engine and library over a seed corpus of edge values, a quarter to
# the command's argument and date parsers, a quarter to the export with names
# of arbitrary bytes. A crash input is kept in tests/fuzz/regressions/ (or
# regressions-cli/, regressions-ics/), where the regular test suite replays it
# from then on.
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
cmake --build build-fuzz -j2 --target engine_fuzz cli_fuzz ics_fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tests/engine_fuzz_tool seeds "$work/seeds" >/dev/null

engine_budget=$((budget / 2))
cli_budget=$((budget / 4))
ics_budget=$((budget - engine_budget - cli_budget))

# Runs one target: NAME BUDGET REGRESSIONS CORPUS…
fuzz() {
  local name=$1 seconds=$2 regressions=$3
  shift 3
  mkdir -p "$work/corpus-$name"
  set +e
  "build-fuzz/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$regressions/" "$work/corpus-$name" "$@" "$regressions" 2>"$work/log-$name"
  local status=$?
  set -e
  grep -E '^stat::number_of_executed_units' "$work/log-$name" | sed "s/^/$name: /" || true
  if [ $status -ne 0 ]; then
    tail -40 "$work/log-$name" >&2
    echo "fuzz: $name broke; the input is kept in $regressions/" >&2
    exit 1
  fi
}

fuzz engine_fuzz "$engine_budget" tests/fuzz/regressions "$work/seeds"
fuzz cli_fuzz "$cli_budget" tests/fuzz/regressions-cli tests/fuzz/cli-seeds
fuzz ics_fuzz "$ics_budget" tests/fuzz/regressions-ics tests/fuzz/ics-seeds
echo "fuzz: no crash in ${budget} s"
