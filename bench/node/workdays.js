// The peer of the library's working-day benchmarks: chinese-days in Node on
// the same queries, printed as nanoseconds a query in JSON:
//   is_workday  every day of 2004-2026 in turn;
//   between     the working days over 4096 spans of 2004-2026, span k
//               between days (7919 k) mod D and (104729 k + 3) mod D;
//   add         250 working days on from every day of 2004-2026 in turn.
'use strict';
const cd = require('chinese-days');

const first = Date.UTC(2004, 0, 1), dayMs = 86400000;
const D = (Date.UTC(2026, 11, 31) - first) / dayMs + 1;
const dates = Array.from({ length: D }, (_, i) => new Date(first + i * dayMs).toISOString().slice(0, 10));

// Nanoseconds a call of f(i), over at least `seconds` of calls.
function measure(f, seconds) {
  let calls = 0, sink = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < BigInt(Math.round(seconds * 1e9))) {
    for (let k = 0; k < 64; ++k) sink += f(calls++) ? 1 : 0;
    elapsed = process.hrtime.bigint() - start;
  }
  if (sink < 0) console.log(sink);
  return Number(elapsed) / calls;
}

const spans = [];
for (let k = 0; k < 4096; ++k) {
  let a = (7919 * k) % D, b = (104729 * k + 3) % D;
  if (b < a) [a, b] = [b, a];
  spans.push([dates[a], dates[b]]);
}

// Warm up the JIT first.
measure((i) => cd.isWorkday(dates[i % D]), 0.5);
const result = {
  is_workday: measure((i) => cd.isWorkday(dates[i % D]), 2),
  between: measure((i) => cd.getWorkdaysInRange(spans[i % 4096][0], spans[i % 4096][1]).length, 5),
  add: measure((i) => cd.findWorkday(250, dates[i % D]), 3),
};
console.log(JSON.stringify(result));
