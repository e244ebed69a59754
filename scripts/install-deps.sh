#!/usr/bin/env bash
# Installs the Debian packages a job needs, only those that are missing.
#   scripts/install-deps.sh run    build and start the calendar
#   scripts/install-deps.sh test   build and run every test, the benchmarks and the table check
#   scripts/install-deps.sh package  build the Debian packages
#   scripts/install-deps.sh python   build and install the Python package
#   scripts/install-deps.sh js       build the npm package (WebAssembly)
set -euo pipefail

run_pkgs=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-arphic-uming
          libcctz-dev tzdata)
test_pkgs=("${run_pkgs[@]}" libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
           libswe-dev swe-basic-data unicode-cldr-core xvfb xauth imagemagick x11-utils xdotool faketime
           clang libclang-rt-14-dev libfuzzer-14-dev tmux ncal hyperfine bc python3-icalendar khal emscripten chromium
           python3-pyatspi at-spi2-core dbus time opencc)

# The Python package: Debian's python3 with its numpy and pybind11.
python_pkgs=(build-essential python3-dev python3-pybind11 python3-numpy python3-setuptools python3-venv python3-pytest)

# Packages: dpkg-shlibdeps finds the programs' dependencies.
package_pkgs=("${run_pkgs[@]}" dpkg-dev file lintian)

case "${1:-}" in
  run) wanted=("${run_pkgs[@]}") ;;
  test) wanted=("${test_pkgs[@]}" "${package_pkgs[@]}" "${python_pkgs[@]}" python3-lunardate appstream
                desktop-file-utils man-db bash-completion) ;;
  package) wanted=("${package_pkgs[@]}" "${python_pkgs[@]}") ;;
  python) wanted=("${python_pkgs[@]}") ;;
  js) wanted=(cmake emscripten) ;;
  *) echo "usage: $0 run|test|package|python|js" >&2; exit 2 ;;
esac
# Node.js runs the leap-month generator and the iCalendar checks; a machine
# that has it keeps its own.
if { [ "$1" = test ] || [ "$1" = js ]; } && ! command -v node >/dev/null 2>&1; then wanted+=(nodejs npm); fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
