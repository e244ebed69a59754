#!/usr/bin/env bash
# The Debian packages as a user gets them: built with scripts/package.sh,
# installed with apt-get, used from /usr (the command, the window under a
# virtual X server, the README's library example, the Python package, the
# manual pages, bash completion, the desktop and AppStream data), then
# removed, leaving nothing.
# Needs root (apt-get); the packages are removed again whatever happens.
#   tests/package/package_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "package_test: needs root for apt-get" >&2; exit 1; }

"$root/scripts/package.sh" >/dev/null
debs=("$root"/build-deb/tavrel_*.deb "$root"/build-deb/libtavrel-dev_*.deb "$root"/build-deb/python3-tavrel_*.deb)
work=$(mktemp -d)

# What a distribution's checker says of them: no error and no warning.
lintian --tag-display-limit 0 "${debs[@]}" >"$work/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$work/lintian.log" >&2; then rm -rf "$work"; echo "package_test: lintian reports the lines above" >&2; exit 1; fi
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  contents=$(dpkg-deb -c "$deb")
  for f in copyright changelog.gz; do
    grep -q "/usr/share/doc/$name/$f\$" <<<"$contents" || { rm -rf "$work"; echo "package_test: $name lacks $f" >&2; exit 1; }
  done
done
# Everything the packages hold, to check it is gone after the removal.
for deb in "${debs[@]}"; do dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep -v '/$' >>"$work/files"; done

remove() { DEBIAN_FRONTEND=noninteractive apt-get remove -y --purge tavrel libtavrel-dev python3-tavrel >/dev/null 2>&1 || true; }
cleanup() { remove; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

DEBIAN_FRONTEND=noninteractive apt-get install -y "${debs[@]}" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }

# Away from the tree, with a PATH that holds only the system's folders and
# a home of its own, so that nothing of the build can stand in.
cd "$work"
export HOME=$work PATH=/usr/sbin:/usr/bin:/sbin:/bin
[ "$(command -v tavrel)" = /usr/bin/tavrel ] || fail "tavrel is not /usr/bin/tavrel"
[ "$(command -v tavrel-wnl)" = /usr/bin/tavrel-wnl ] || fail "tavrel-wnl is not /usr/bin/tavrel-wnl"

# The command.
tavrel cal 2 2024 | grep -q '2024年2月' || fail "tavrel cal printed no month"
[ "$(tavrel convert 2024-02-10)" = "2024-02-10 星期六 甲辰年（龙）正月初一 春节" ] || fail "tavrel convert is wrong"
[ "$(tavrel --version)" = "tavrel $(dpkg-query -W -f='${Version}' tavrel)" ] || fail "--version is not the package's version"

# The window, found by its title under a virtual X server.
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  tavrel-wnl & pid=$!
  win=$(timeout 20 xdotool search --sync --name "^Tavrel万年历$" | head -1)
  kill $pid; wait $pid 2>/dev/null || true
  [ -n "$win" ]' || fail "the window did not open"

# The README's library example against the installed package.
mkdir consumer
awk '/^## Library/ {s=1} s && /^```cpp/ {c=1; next} c && /^```/ {exit} c {print}' "$root/README.md" >consumer/main.cpp
expected=$(awk '/^## Library/ {s=1} s && /^```text/ {c=1; next} c && /^```/ {exit} c {print}' "$root/README.md")
cp "$root/tests/install/consumer/CMakeLists.txt" consumer/
cmake -S consumer -B consumer/build >/dev/null && cmake --build consumer/build >/dev/null || fail "find_package build failed"
[ "$(consumer/build/consumer)" = "$expected" ] || fail "the find_package build printed something else"
# shellcheck disable=SC2046
g++ -std=c++20 -o consumer/pc consumer/main.cpp $(pkg-config --cflags --libs tavrel) || fail "pkg-config build failed"
[ "$(consumer/pc)" = "$expected" ] || fail "the pkg-config build printed something else"

# The Python package, from Debian's python3 and its numpy.
/usr/bin/python3 -c '
import datetime as dt, numpy as np, tavrel
assert tavrel.__file__.startswith("/usr/lib/python3/dist-packages/tavrel/"), tavrel.__file__
assert str(tavrel.to_lunar(dt.date(2024, 2, 10))) == "甲辰年正月初一"
assert tavrel.to_gregorian(np.array([2024]), 1, 1)[0] == np.datetime64("2024-02-10")
assert tavrel.status_of(dt.date(2026, 2, 14)).holiday == "春节"
' || fail "the Python package does not answer"

# Manual pages, found by man and clean of warnings.
[ "$(man -w tavrel)" = /usr/share/man/man1/tavrel.1.gz ] || fail "man does not find tavrel(1)"
for page in tavrel tavrel-wnl; do
  warnings=$(MANWIDTH=80 man --warnings "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
done
MANWIDTH=80 man tavrel 2>/dev/null | grep -q 'anniversary NAME DATE' || fail "tavrel(1) does not tell of ics"
MANWIDTH=80 man tavrel 2>/dev/null | grep -q 'tavrel workdays \[OPTION\]... DATE +N|-N' || fail "tavrel(1) does not tell of workdays"

# Completion, loaded the way bash-completion loads it.
completions=$(bash -c '
  source /usr/share/bash-completion/bash_completion
  _completion_loader tavrel
  COMP_WORDS=(tavrel con); COMP_CWORD=1; COMP_LINE="tavrel con"; COMP_POINT=${#COMP_LINE}
  _tavrel; echo "${COMPREPLY[*]}"
  COMP_WORDS=(tavrel ics --al); COMP_CWORD=2; COMP_LINE="tavrel ics --al"; COMP_POINT=${#COMP_LINE}
  _tavrel; echo "${COMPREPLY[*]}"
  COMP_WORDS=(tavrel work); COMP_CWORD=1; COMP_LINE="tavrel work"; COMP_POINT=${#COMP_LINE}
  _tavrel; echo "${COMPREPLY[*]}"
  COMP_WORDS=(tavrel workday --hol); COMP_CWORD=2; COMP_LINE="tavrel workday --hol"; COMP_POINT=${#COMP_LINE}
  _tavrel; echo "${COMPREPLY[*]}"')
[ "$completions" = $'convert\n--also-leap\nworkday workdays\n--holidays' ] || fail "completion gave: $completions"

# Desktop entry and AppStream data, as installed.
desktop-file-validate /usr/share/applications/tavrel-wnl.desktop || fail "the desktop entry does not validate"
[ -z "$(desktop-file-validate /usr/share/applications/tavrel-wnl.desktop)" ] || fail "the desktop entry has hints"
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.tavrel.wnl.metainfo.xml >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "AppStream data does not validate"; }
grep -q '^✔ Validation was successful.$' "$work/as.log" || { cat "$work/as.log" >&2; fail "AppStream data has remarks"; }

# Removed, nothing of them is left.
remove
left=$(while read -r f; do [ -e "$f" ] && echo "$f"; done <"$work/files" || true)
[ -e /usr/lib/python3/dist-packages/tavrel ] && left+=" /usr/lib/python3/dist-packages/tavrel"
[ -z "$left" ] || fail "left after removal: $left"
dpkg-query -W tavrel libtavrel-dev python3-tavrel >/dev/null 2>&1 && fail "the packages are still known to dpkg"
echo "package_test: 1 passed, 0 failed"
