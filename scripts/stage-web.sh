#!/usr/bin/env bash
# Puts the month page and the npm package's files beside it in a folder:
# the page's whole build step.
#   scripts/stage-web.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
rm -rf "$out"
mkdir -p "$out/tavrel"
cp "$root"/web/index.html "$root"/web/style.css "$root"/web/app.mjs "$out/"
cp "$root"/build-js/package/index.mjs "$root"/build-js/package/tavrel.mjs "$out/tavrel/"
