#!/usr/bin/env bash
# Working days in the library against chinese-days in Node, on the same
# queries over 2004-2026 (see bench/node/workdays.js): asking about a day,
# counting over a span, and 250 working days on.
#   bench/workday-bench.sh [HOLIDAYS_BENCH_BINARY]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../build/bench/holidays_bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$here/node" && npm ci --no-audit --no-fund --silent)

"$bench" --benchmark_filter='BM_IsWorkday|BM_WorkdaysBetween/whole_range:0|BM_AddWorkdays/250' \
  --benchmark_format=json >"$work/ours.json"
node "$here/node/workdays.js" >"$work/peer.json"
python3 - "$work/ours.json" "$work/peer.json" <<'PY'
import json, sys
ours = {b["name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]}
peer = json.load(open(sys.argv[2]))
for label, mine, theirs in [("is_workday, every day of 2004-2026", "BM_IsWorkday", "is_workday"),
                            ("workdays_between, spans of 2004-2026", "BM_WorkdaysBetween/whole_range:0", "between"),
                            ("add_workdays(+250), from every day", "BM_AddWorkdays/250", "add")]:
    print(f"{label}: tavrel {ours[mine]:.1f} ns, chinese-days {peer[theirs]:.0f} ns: {peer[theirs] / ours[mine]:,.0f}x faster")
PY
