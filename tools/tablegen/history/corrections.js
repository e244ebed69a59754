// Reads corrections.txt: where lunar-javascript's months are not the
// calendar as issued. Shared by the generator and the peer test.
'use strict';
const fs = require('fs');
const path = require('path');
const { Solar } = require('lunar-javascript');

// The Julian day number of a date written as the package writes it
// ("-0721-02-14", Julian before 1582-10-15).
function jdOf(ymd) {
  const m = /^(-?\d+)-(\d\d)-(\d\d)$/.exec(ymd);
  if (!m) throw new Error(`not a date: ${ymd}`);
  return Math.round(Solar.fromYmd(Number(m[1]), Number(m[2]), Number(m[3])).getJulianDay());
}

const kinds = new Set(['rule', 'start', 'name', 'one-name']);
const entries = fs
  .readFileSync(path.join(__dirname, 'corrections.txt'), 'utf8')
  .split('\n')
  .filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => {
    const [kind, fromText, toText, ...rest] = line.trim().split(/\s+/);
    if (!kinds.has(kind) || !toText) throw new Error(`corrections.txt: ${line}`);
    return { kind, fromText, toText, from: jdOf(fromText), to: jdOf(toText), rest: rest.join(' ') };
  });

module.exports = { entries, jdOf };
