#!/usr/bin/env bash
# The month page, staged beside the built npm package, in headless Chromium.
#   web/test/page_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
(cd "$root/web/test" && npm ci --no-audit --no-fund --silent)
"$root/scripts/stage-web.sh" "$root/build-js/site"
SITE="$root/build-js/site" node --test "$root/web/test/page.test.mjs"
