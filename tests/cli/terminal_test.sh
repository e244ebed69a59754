#!/usr/bin/env bash
# tavrel cal in a real terminal (tmux): the columns line up as the terminal
# draws them, colour and today's highlight appear there, and nothing of them
# goes through a pipe.
#   terminal_test.sh TAVREL_BINARY
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
servers=()
cleanup() {
  for s in "${servers[@]}"; do tmux -L "$s" kill-server 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command in a fresh 100×60 terminal and captures the screen, once as
# text and once with its colour sequences. (A sanitizer build must accept
# faketime's preload.)
capture() {
  local name=$1 command=$2
  local server="tavrel-test-$$-$name"
  servers+=("$server")
  tmux -L "$server" -f /dev/null new-session -d -x 100 -y 60 \
    "env -u NO_COLOR XDG_CONFIG_HOME=/nonexistent/tavrel-tests TERM=xterm-256color LANG=C.UTF-8 ASAN_OPTIONS=verify_asan_link_order=0 $command; echo __done__; sleep 60"
  for _ in $(seq 100); do
    tmux -L "$server" capture-pane -p | grep -q __done__ && break
    sleep 0.1
  done
  tmux -L "$server" capture-pane -p >"$work/$name.txt"
  tmux -L "$server" capture-pane -p -e >"$work/$name.ansi"
}

capture terminal "faketime '2024-02-10 12:00:00' $bin cal 2 2024"
capture pipe "$bin cal 2 2024 | cat"

python3 "$here/check_pane.py" "$work/terminal.txt"
python3 "$here/check_pane.py" "$work/pipe.txt"
grep -q $'\e\\[[0-9;]*31m' "$work/terminal.ansi" || { echo "no festival colour in the terminal" >&2; exit 1; }
grep -q $'\e\\[[0-9;]*32m' "$work/terminal.ansi" || { echo "no term colour in the terminal" >&2; exit 1; }
grep -q $'\e\\[[0-9;]*7m' "$work/terminal.ansi" || { echo "today is not highlighted" >&2; exit 1; }
if grep -q $'\e\\[' "$work/pipe.ansi"; then echo "colour went through a pipe" >&2; exit 1; fi

# Every language: each label stays in its cell as the terminal draws it.
for lang in zh-Hans:2024年2月 zh-Hant:2024年2月 en:"February 2024" ko:"2024년 2월" vi:"Tháng 2 năm 2024"; do
  capture "lang-${lang%%:*}" "$bin cal --lang ${lang%%:*} 2 2024"
  python3 "$here/check_cells.py" "$work/lang-${lang%%:*}.txt" "${lang#*:}" 29
done
capture vietnamese-1985 "$bin cal --lang vi --calendar vietnamese 1 1985"
python3 "$here/check_cells.py" "$work/vietnamese-1985.txt" "Tháng 1 năm 1985" 31

# The README shows this very capture.
awk '/captured from a terminal/ {s=1} s && /^```text/ {c=1; next} c && /^```/ {exit} c {print}' \
  "$here/../../README.md" >"$work/readme.txt"
grep -v __done__ "$work/terminal.txt" | sed 's/ *$//' | sed '/^$/d' >"$work/shown.txt"
diff "$work/readme.txt" "$work/shown.txt" >&2 || { echo "the README's capture of tavrel cal is out of date" >&2; exit 1; }
echo "terminal_test: columns align in tmux, colour only on the terminal"
