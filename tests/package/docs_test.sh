#!/usr/bin/env bash
# The manual pages, bash completion, desktop entry and AppStream data of a
# build: every option that a --help names is in the manual page and in the
# completion, both pages render without a warning, and the desktop entry and
# AppStream data validate without a remark.
#   docs_test.sh TAVREL_BINARY BUILD_DIR SOURCE_DIR
set -euo pipefail
tavrel=$1 build=$2 src=$3
page=$build/cli/tavrel.1
status=0
fail() { echo "docs_test: $*" >&2; status=1; }

for p in "$page" "$src/packaging/man/tavrel-wnl.1"; do
  warnings=$(MANWIDTH=80 man --warnings -l "$p" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$p") warns: $warnings"
done
# groff itself, with every warning on, says nothing of the page.
warnings=$(groff -man -ww -z -k -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff -ww warns of tavrel.1: $warnings"
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | sed 's/‐//g')
# What the page says beyond the help: its environment and its files.
for word in ENVIRONMENT TAVREL_CALENDAR TAVREL_LANG LC_ALL LC_MESSAGES LANG NO_COLOR XDG_CONFIG_HOME FILES holidays/*.txt; do
  grep -qF -- "$word" <<<"$rendered" || fail "tavrel(1) lacks $word"
done
completion=$(cat "$build/cli/tavrel.bash")
for command in "" cal convert terms moon pillars almanac pick workday workdays holidays ics; do
  # shellcheck disable=SC2086
  help=$("$tavrel" $command --help)
  for option in $(grep -oE '(^|[ ,])--?[a-zA-Z0-9][a-zA-Z0-9-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    case $option in -[0-9][0-9]* | -N) continue ;; esac  # years and dates such as -0849-01-21; -N working days
    grep -qF -- "$option" <<<"$rendered" || fail "tavrel(1) lacks '$option' of 'tavrel $command --help'"
    case $option in
      -h | -V | -l | -j | -m | -f | -t | -o) ;;  # short forms: the long ones are completed
      *) grep -qF -- "$option" <<<"$completion" || fail "the completion lacks '$option' of 'tavrel $command'" ;;
    esac
  done
done

# The completion as bash runs it: commands, options, values, and the
# activities with the everyday words for them, zones and places.
complete_line() {
  bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
           COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
           _tavrel; printf "%s\n" "${COMPREPLY[@]}"' _ "$build/cli/tavrel.bash" "$@"
}
PATH="$(dirname "$tavrel"):$PATH"
for want in "convert|tavrel conv" "--json|tavrel convert --j" "korean|tavrel --calendar ko" \
            "搬家|tavrel pick 搬" "嫁娶|tavrel pick 嫁" "almanac|tavrel ics alm" "always|tavrel cal --color=al" \
            "Asia/Tokyo|tavrel bazi --tz Asia/Tok" "乌鲁木齐市|tavrel bazi --place 乌鲁" "Chengdu|tavrel pillars --place Chengd"; do
  # shellcheck disable=SC2086
  got=$(complete_line ${want#*|})
  grep -qxF -- "${want%%|*}" <<<"$got" || fail "completing '${want#*|}' offers no '${want%%|*}': $got"
done

# The manual page fits a terminal of 80 columns, wide characters taking two,
# and the completion offers the options added to the command table.
wide=$(MANWIDTH=80 man -l "$build/cli/tavrel.1" 2>/dev/null | python3 -c '
import sys, unicodedata
for line in sys.stdin:
    line = line.rstrip("\n")
    if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line) > 80: print(line)')
[ -z "$wide" ] || fail "manual page lines wider than 80 columns: $wide"
got=$(complete_line tavrel holidays --from-n)
grep -qxF -- "--from-notice=" <<<"$got" || grep -qxF -- "--from-notice" <<<"$got" || fail "completing 'tavrel holidays --from-n' offers: $got"

desktop=$(desktop-file-validate "$src/packaging/tavrel-wnl.desktop" 2>&1) || true
[ -z "$desktop" ] || fail "desktop entry: $desktop"
result=$(appstreamcli validate --no-net --pedantic "$build/packaging/org.tavrel.wnl.metainfo.xml" 2>&1) || true
[ "$result" = "✔ Validation was successful." ] || fail "AppStream: $result"
[ $status -eq 0 ] && echo "docs_test: manual pages, completion, desktop entry and AppStream data agree and validate"
exit $status
