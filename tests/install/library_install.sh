#!/usr/bin/env bash
# Installs the library into a temporary prefix and builds the README's
# example against it, once through find_package and once through pkg-config,
# and runs both.
#   library_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" --component Devel >/dev/null

# The README's example: the C++ block of its "Library" section.
mkdir -p "$work/consumer"
cp "$src/tests/install/consumer/CMakeLists.txt" "$work/consumer/"
awk '/^## Library/ {s=1} s && /^```cpp/ {c=1; next} c && /^```/ {exit} c {print}' "$src/README.md" >"$work/consumer/main.cpp"
[ -s "$work/consumer/main.cpp" ] || { echo "no C++ example in the README's Library section" >&2; exit 1; }

expected=$(awk '/^## Library/ {s=1} s && /^```text/ {c=1; next} c && /^```/ {exit} c {print}' "$src/README.md")

cmake -S "$work/consumer" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
got=$("$work/cmake-build/consumer")
[ "$got" = "$expected" ] || { printf 'find_package build printed:\n%s\nthe README shows:\n%s\n' "$got" "$expected" >&2; exit 1; }

pcdir=$(dirname "$(find "$work/prefix" -name tavrel.pc)")
# shellcheck disable=SC2046
g++ -std=c++20 -o "$work/pc-consumer" "$work/consumer/main.cpp" $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs tavrel)
got=$("$work/pc-consumer")
[ "$got" = "$expected" ] || { printf 'pkg-config build printed:\n%s\n' "$got" >&2; exit 1; }
echo "library_install: find_package and pkg-config builds print the README's output"
