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
rendered=$(MANWIDTH=200 man -l "$page" 2>/dev/null | sed 's/‐//g')
completion=$(cat "$src/packaging/completion/tavrel")
for command in "" cal convert terms moon pillars workday workdays holidays ics; do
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

desktop=$(desktop-file-validate "$src/packaging/tavrel-wnl.desktop" 2>&1) || true
[ -z "$desktop" ] || fail "desktop entry: $desktop"
result=$(appstreamcli validate --no-net --pedantic "$build/packaging/org.tavrel.wnl.metainfo.xml" 2>&1) || true
[ "$result" = "✔ Validation was successful." ] || fail "AppStream: $result"
[ $status -eq 0 ] && echo "docs_test: manual pages, completion, desktop entry and AppStream data agree and validate"
exit $status
