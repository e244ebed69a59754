#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
# CI sets TAVREL_WERROR=ON: a warning fails its build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${TAVREL_WERROR:-OFF}"
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
# The npm package: the library as WebAssembly, packed, installed and tested
# under Node's own test runner against the command.
scripts/build-js.sh
js/test/package_test.sh build/cli/tavrel
web/test/page_test.sh
