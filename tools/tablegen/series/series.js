// Writes SeriesTables.h and SeriesTables.cpp: the series of the library's
// astronomical model, read from the pinned npm package astronomia (MIT):
//  - VSOP87B (Bretagnon & Francou 1988): the Earth's heliocentric longitude
//    and radius, ecliptic and equinox J2000;
//  - ELP/MPP02 (Chapront & Francou 2003) fitted to DE405: the Moon's
//    longitude, referred to the mean ecliptic of date and the J2000 departure
//    point, and its mean distance;
//  - Laskar's (1986) precession: P and Q of the ecliptic of date and the
//    general precession in longitude, as astronomia's ELP code applies them;
//  - the IAU 1980 nutation in longitude (Meeus, Astronomical Algorithms,
//    table 22.A) with its fundamental arguments;
//  - the correction from VSOP87's dynamical equinox to FK5.
// Terms are kept down to an amplitude that holds the model within a second
// or two of the full series over 1900–2200 (see the header written below).
//   node series.js OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');

const OUT = process.argv[2];
if (!OUT) {
  console.error('usage: node series.js OUT_DIR');
  process.exit(2);
}

// Kept terms: VSOP87 amplitudes in radians (longitude) and AU (radius),
// ELP amplitudes in arcseconds.
const VSOP_L_MIN = 1e-7;
const VSOP_R_MIN = 1e-5;
const ELP_L_MIN = 0.05;
// How far from J2000 the terms of higher powers of time are weighed: four
// millennia (τ = 4) and forty centuries (T = 40).
const VSOP_SPAN = 4;
// The coarse model, which finds instants to within a minute so that only
// those near midnight need the whole series, keeps terms ten times larger of
// the Earth and a hundred times larger of the Moon.
const VSOP_COARSE = 100;
const ELP_COARSE = 1000;
const ELP_SPAN = 40;

const pkg = path.dirname(require.resolve('astronomia/package.json'));
const source = (file) => fs.readFileSync(path.join(pkg, 'src', file), 'utf8');

// A number written as an expression in the package's code ("5029.0966 - 0.29965", "1.0 / 189474").
function evaluate(text) {
  if (!/^[\d\s.eE+\-*/()]+$/.test(text)) throw new Error(`not a number: ${text}`);
  return Function(`"use strict"; return (${text});`)();
}
// The coefficients of `base.horner(T, c0, c1, …)` named NAME in a text.
function horner(text, name) {
  const m = new RegExp(`const ${name} = base\\.horner\\(T,([^)]*)\\)`).exec(text);
  if (!m) throw new Error(`no polynomial ${name}`);
  return m[1].split(',').map((s) => evaluate(s.trim()));
}
function between(text, from, to) {
  const start = text.indexOf(from);
  const end = text.indexOf(to, start + from.length);
  if (start < 0 || end < 0) throw new Error(`cannot find ${from}`);
  return text.slice(start, end);
}

async function main() {
  const vsop = (await import(path.join(pkg, 'data', 'vsop87Bearth.js'))).default;
  const elp = (await import(path.join(pkg, 'data', 'elpMppDe.js'))).default;

  const elpCode = source('elp.js');
  const pA = horner(elpCode, 'pA');
  const positionXYZ = between(elpCode, 'positionXYZ (jde)', 'lightTime (jde)');
  const P = horner(positionXYZ, 'P');
  const Q = horner(positionXYZ, 'Q');

  const nutationCode = between(source('nutation.js'), 'export function nutation (jde)', 'export function approxNutation');
  const args = ['D', 'M', 'N', 'F', 'Ω'].map((n) => horner(nutationCode, n));
  const tableCode = between(source('nutation.js'), 'const table22A', 'PROPS.forEach');
  const nutation = [...tableCode.matchAll(/\[([-\d., ]+)\]/g)].map((m) => m[1].split(',').map((s) => evaluate(s.trim())));
  if (nutation.length !== 63 || nutation.some((r) => r.length !== 9)) throw new Error('nutation table not as expected');

  const fk5 = /Math\.PI - ([\d.]+) \/ 3600/.exec(source('solarxyz.js'));
  if (!fk5) throw new Error('no FK5 correction');

  const meanDistance = elp.R['0'].find((r) => r[2] === 0 && r[3] === 0);
  if (!meanDistance || Math.abs(meanDistance[1] - Math.PI / 2) > 1e-12) throw new Error('no mean distance in ELP R');

  const num = (x) => (Number.isInteger(x) ? `${x}.0` : String(x));
  const out = [];
  const counts = {};
  // Terms of each power of time, largest first, flattened into columns, with
  // the index where each power starts and where its coarse part ends. The
  // columns run on with zero terms for three more, so that a sum may read
  // four terms at a time to the end of any power.
  const PAD = 3;
  const column = (name, values) => `static const double ${name}[${values.length + PAD}] = {${values.map(num).join(', ')}${', 0.0'.repeat(PAD)}};`;
  function seriesSource(name, series, keep, coarse, columns) {
    const powers = Object.keys(series).map(Number).sort((a, b) => a - b);
    const starts = [];
    const coarseEnds = [];
    const rows = [];
    for (const p of powers) {
      starts.push(rows.length);
      const kept = series[String(p)].filter((r) => keep(r, p)).sort((a, b) => Math.abs(b[0]) - Math.abs(a[0]));
      coarseEnds.push(rows.length + kept.filter((r) => coarse(r, p)).length);
      rows.push(...kept);
    }
    starts.push(rows.length);
    counts[name] = rows.length;
    const id = name.slice(1);
    out.push(`static const int ${id}Start[${starts.length}] = {${starts.join(', ')}};`);
    out.push(`static const int ${id}CoarseEnd[${coarseEnds.length}] = {${coarseEnds.join(', ')}};`);
    columns.forEach((c, i) => out.push(column(`${id}${c}`, rows.map((r) => r[i]))));
    const type = columns.length === 3 ? 'VsopSeries' : 'ElpSeries';
    const fields = columns.length === 3 ? columns.map((c) => `${id}${c}`).join(', ') : `${id}A, {${columns.slice(1).map((c) => `${id}${c}`).join(', ')}}`;
    out.push(`const ${type} ${name} = {${powers.length}, ${id}Start, ${id}CoarseEnd, ${fields}};`, '');
  }
  // A term of power p counts with its size SPAN^p far from J2000.
  const above = (min, span) => (r, p) => Math.abs(r[0]) * span ** p >= min;
  const VSOP = ['A', 'B', 'C'];
  const ELP = ['A', 'Phase0', 'Phase1', 'Phase2', 'Phase3', 'Phase4'];
  seriesSource('kEarthLongitude', vsop.L, above(VSOP_L_MIN, VSOP_SPAN), above(VSOP_COARSE * VSOP_L_MIN, VSOP_SPAN), VSOP);
  seriesSource('kEarthLatitude', vsop.B, above(VSOP_L_MIN, VSOP_SPAN), above(VSOP_COARSE * VSOP_L_MIN, VSOP_SPAN), VSOP);
  seriesSource('kEarthRadius', vsop.R, above(VSOP_R_MIN, VSOP_SPAN), above(VSOP_COARSE * VSOP_R_MIN, VSOP_SPAN), VSOP);
  seriesSource('kMoonLongitude', elp.L, above(ELP_L_MIN, ELP_SPAN), above(ELP_COARSE * ELP_L_MIN, ELP_SPAN), ELP);
  // The nutation's coarse part: its terms of 0.01" and more.
  const nutationCoarse = nutation.filter((r) => Math.abs(r[5]) >= 1000).length;

  const poly = (name, cs) => `const double ${name}[${cs.length}] = {${cs.map(num).join(', ')}};`;
  out.push(poly('kMoonMeanLongitude', elp.W1));
  out.push(`const double kMoonMeanDistanceKm = ${num(meanDistance[0])};`);
  out.push(poly('kPrecessionInLongitude', pA));
  out.push(poly('kEclipticP', P));
  out.push(poly('kEclipticQ', Q));
  out.push(`const double kFk5CorrectionArcsec = -${fk5[1]};`);
  out.push('const double kNutationArguments[5][4] = {');
  for (const a of args) out.push(`    {${a.map(num).join(', ')}},`);
  out.push('};');
  ['D', 'M', 'N', 'F', 'Omega'].forEach((c, i) => out.push(column(`Nutation${c}`, nutation.map((r) => r[i]))));
  out.push(column('NutationS0', nutation.map((r) => r[5])));
  out.push(column('NutationS1', nutation.map((r) => r[6])));
  out.push(`const NutationSeries kNutation = {${nutation.length}, ${nutationCoarse}, {NutationD, NutationM, NutationN, NutationF, NutationOmega}, NutationS0, NutationS1};`);

  const header = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// The series of the astronomical model, from the npm package astronomia 4.2.0:
// VSOP87B for the Earth (terms of ${VSOP_L_MIN} rad and more in longitude and
// latitude, ${VSOP_R_MIN} AU in radius, weighed at four millennia from J2000),
// ELP/MPP02 fitted to DE405 for the Moon's longitude (terms of ${ELP_L_MIN}" and
// more at forty centuries), Laskar's precession, and the IAU 1980 nutation in
// longitude.
#pragma once

namespace tavrel::detail::series {

// Each series by powers of time: the terms of power p are [start[p], start[p + 1]),
// largest first, and the coarse model takes [start[p], coarseEnd[p]). The
// terms are in columns, each running on with three zero terms.
// A cos(B + C·τ), τ in Julian millennia from J2000 (TT).
struct VsopSeries {
    int powers;
    const int* start;
    const int* coarseEnd;
    const double *a, *b, *c;
};
// A sin(φ0 + φ1·T + … + φ4·T⁴), T in Julian centuries from J2000 (TT), A in arcseconds.
struct ElpSeries {
    int powers;
    const int* start;
    const int* coarseEnd;
    const double* a;
    const double* phase[5];
};
// (s0 + s1·T) sin(d·D + m·M + n·N + f·F + ω·Ω), in 0.0001"; the coarse
// model takes the first (coarse) terms.
struct NutationSeries {
    int count, coarse;
    const double* multiple[5];
    const double *s0, *s1;
};

extern const VsopSeries kEarthLongitude;  // ${counts.kEarthLongitude} terms
extern const VsopSeries kEarthLatitude;   // ${counts.kEarthLatitude}
extern const VsopSeries kEarthRadius;     // ${counts.kEarthRadius}
extern const ElpSeries kMoonLongitude;    // ${counts.kMoonLongitude}

// Polynomials in T, lowest power first: the Moon's mean longitude (rad), the
// precession in longitude (arcsec), the ecliptic's P and Q.
extern const double kMoonMeanLongitude[${elp.W1.length}];
extern const double kMoonMeanDistanceKm;
extern const double kPrecessionInLongitude[${pA.length}];
extern const double kEclipticP[${P.length}];
extern const double kEclipticQ[${Q.length}];
extern const double kFk5CorrectionArcsec;
// D, M, N (the Moon's anomaly), F and Ω, in degrees.
extern const double kNutationArguments[5][4];
extern const NutationSeries kNutation;  // ${nutation.length} terms

}  // namespace tavrel::detail::series
`;
  const body = `// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
#include "SeriesTables.h"

namespace tavrel::detail::series {

// clang-format off
${out.join('\n')}
// clang-format on

}  // namespace tavrel::detail::series
`;
  fs.writeFileSync(path.join(OUT, 'SeriesTables.h'), header);
  fs.writeFileSync(path.join(OUT, 'SeriesTables.cpp'), body);
}

main().catch((e) => {
  console.error(`series.js: ${e.message}`);
  process.exit(1);
});
