#!/usr/bin/env bash
# The packed tarball installed into an empty folder with no network, used
# from CommonJS and from an ES module; then the package's own tests against
# the command.
#   js/test/package_test.sh TAVREL_BINARY
set -euo pipefail
tavrel=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
tarball="$root/build-js/tavrel-$version.tgz"
[ -f "$tarball" ] || { echo "no $tarball: run scripts/build-js.sh" >&2; exit 1; }
size=$(wc -c <"$tarball")
# 345 KB before the era names (1,032 eras of China and Korea, their 2,154
# names in both scripts and each regime's own months) added 80 KB; Japan's
# calendar (its months of 593-1899 and 1900-2200) and its 370 eras 25 KB more;
# the reader of the State Council's notices (readNotice, built for size) 35 KB.
[ "$size" -lt $((520 * 1024)) ] || { echo "the package is $size bytes gzipped, over 520 KB" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
npm install --offline --no-audit --no-fund --silent "$tarball"
got=$(node -e "const l = require('tavrel').toLunar('2024-02-10'); console.log(l.year, l.month, l.day, l.leap, l.text)")
[ "$got" = "2024 1 1 false 甲辰年（龙）正月初一" ] || { echo "require: $got" >&2; exit 1; }
got=$(node --input-type=module -e "import { toLunar } from 'tavrel'; import t from 'tavrel'; console.log(toLunar('2024-02-10').text, t.toLunar('2024-02-10', { lang: 'en' }).text)")
[ "$got" = "甲辰年（龙）正月初一 First Month 1, Year of the Dragon (jia-chen)" ] || { echo "import: $got" >&2; exit 1; }
echo "package: $tarball ($size bytes) installs offline and loads from require() and import"

TAVREL_PACKAGE="$root/build-js/package" TAVREL_CLI=$tavrel node --test "$root"/js/test/*.test.mjs
