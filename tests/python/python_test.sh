#!/usr/bin/env bash
# The Python package installed the way the README says (a venv over Debian's
# python3 with its numpy and pybind11, pip without build isolation), then
# its tests against the C++ library as the tavrel command tells it.
#   python_test.sh TAVREL_BINARY VENV_DIR
set -euo pipefail
tavrel=$1 venv=$2
src=$(cd "$(dirname "$0")/../.." && pwd)
/usr/bin/python3 -m venv --system-site-packages --clear "$venv"
# Nothing is downloaded: numpy, setuptools and pybind11 are Debian's. A
# build left in the source tree by an earlier run could hold an older
# binding, so the package is built afresh.
rm -rf "$src/python/build"
"$venv/bin/pip" install --quiet --no-build-isolation --no-index "$src/python"
cd "$venv"  # away from the source tree, so that the installed package is the one imported
TAVREL_CLI=$tavrel "$venv/bin/python" -m pytest -q -p no:cacheprovider "$src/python/tests"
