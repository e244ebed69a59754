// Reads the DDBC dumps in ddbc/: each table of an SQL file as rows of
// values. Shared by the generator and the era test.
'use strict';
const fs = require('fs');
const path = require('path');

function tables(file) {
  const text = fs.readFileSync(path.join(__dirname, 'ddbc', file), 'utf8');
  const result = {};
  for (const m of text.matchAll(/^INSERT INTO `(\w+)` VALUES (.*);$/gm)) {
    const rows = (result[m[1]] ||= []);
    const body = m[2];
    let i = 0;
    while (i < body.length) {
      if (body[i] !== '(') { ++i; continue; }
      const row = [];
      ++i;
      for (;;) {
        if (body[i] === "'") {
          let s = '';
          for (++i; body[i] !== "'"; ++i) s += body[i] === '\\' ? body[++i] : body[i];
          row.push(s);
          ++i;
        } else {
          const end = body.slice(i).search(/[,)]/);
          const v = body.slice(i, i + end);
          row.push(v === 'NULL' ? null : Number(v));
          i += end;
        }
        if (body[i] === ')') { ++i; break; }
        ++i;  // ','
      }
      rows.push(row);
    }
  }
  return result;
}

// A list of slips (fixes.txt here, by default): t_month id → the fields
// mended, as [column, value].
function readFixes(file = path.join(__dirname, 'fixes.txt')) {
  const columns = { year: 1, name: 3, first: 6, last: 7, start_from: 9 };
  const fixes = new Map();
  for (const l of fs.readFileSync(file, 'utf8').split('\n')) {
    if (!l.trim() || l.startsWith('#')) continue;
    const [id, field, value] = l.trim().split(/\s+/);
    if (!(field in columns)) throw new Error(`${path.basename(file)}: ${l}`);
    if (!fixes.has(Number(id))) fixes.set(Number(id), []);
    fixes.get(Number(id)).push({ field: columns[field], value: field === 'name' ? value : Number(value) });
  }
  return fixes;
}

module.exports = { tables, readFixes };
