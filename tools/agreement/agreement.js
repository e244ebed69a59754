// Reads lunar_dump's lines on standard input and reports, per century, on
// how many dates the engine's lunar year, month and leap flag agree with the
// historical lunar dates of the lunar-javascript package.
//   lunar_dump -849 2100 5 | node tools/agreement/agreement.js
'use strict';
const path = require('path');
const readline = require('readline');
const { Solar } = require(path.join(__dirname, '../tablegen/leapmonths/node_modules/lunar-javascript'));

const perCentury = new Map();
const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const [y, m, d, ly, lm, , leap] = line.trim().split(/\s+/).map(Number);
  const theirs = Solar.fromYmd(y, m, d).getLunar();
  const same = theirs.getYear() === ly && Math.abs(theirs.getMonth()) === lm && (theirs.getMonth() < 0) === (leap === 1);
  const century = Math.floor(y / 100) * 100;
  const c = perCentury.get(century) || { same: 0, all: 0 };
  c.all++;
  if (same) c.same++;
  perCentury.set(century, c);
});
rl.on('close', () => {
  for (const [century, c] of [...perCentury].sort((a, b) => a[0] - b[0]))
    console.log(`${String(century).padStart(6)}  ${((100 * c.same) / c.all).toFixed(1).padStart(5)}%  of ${c.all}`);
});
