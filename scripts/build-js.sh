#!/usr/bin/env bash
# Builds the npm package `tavrel`: the library compiled to WebAssembly with
# Debian's Emscripten, put together in build-js/package/ and packed as
# build-js/tavrel-X.Y.Z.tgz.
#   scripts/build-js.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh js
# Debian's Emscripten finds its own JavaScript tools (acorn) among Debian's
# node modules, where a Node installed from elsewhere does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-js -DCMAKE_BUILD_TYPE=Release -DBUILD_UI=OFF -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-js -j2 --target tavrel_web tavrel_node
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
node js/assemble.mjs build-js/js build-js/package "$version"
rm -f "build-js/tavrel-$version.tgz"
(cd build-js/package && npm pack --silent --pack-destination ..)
echo "build-js/tavrel-$version.tgz: $(gzip -dc "build-js/tavrel-$version.tgz" | wc -c) bytes, $(wc -c <"build-js/tavrel-$version.tgz") gzipped"
