// What the package's tests share: the package as built (TAVREL_PACKAGE, a
// folder) and the command it is checked against (TAVREL_CLI).
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const packageDir = process.env.TAVREL_PACKAGE;
export const cli = process.env.TAVREL_CLI;
if (!packageDir || !cli) throw new Error('set TAVREL_PACKAGE (the built package folder) and TAVREL_CLI (the tavrel binary)');

export const tavrel = await import(pathToFileURL(path.join(packageDir, 'index.mjs')).href);

// The command's JSON lines for arguments and standard input.
export function command(args, input) {
  const r = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 1 << 30 });
  if (r.status !== 0) throw new Error(`tavrel ${args.join(' ')}: ${r.stderr}`);
  return r.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// "YYYY-MM-DD" of every day from one day number to another, as the command
// writes dates (Gregorian here: the range lies after 1582).
export function isoDays(from, to) {
  const out = [];
  for (let n = from; n <= to; ++n) out.push(new Date(n * 864e5).toISOString().slice(0, 10));
  return out;
}
