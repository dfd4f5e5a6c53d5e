// Makes a results file of a Google Benchmark run (its --benchmark_out JSON):
// the command, the date, the machine, the load beside it, every repetition
// as the benchmark reported it, and per benchmark the median and the 95th
// percentile over the repetitions (each repetition is the mean of its
// iterations). Where a benchmark has a cairo twin (NameCairo), how many
// times ours is faster, median against median. scripts/measure.sh runs it.
//
//   node scripts/benchmark-results.mjs --in RUN.json --out FILE --command TEXT
//        --load TEXT [--load-average-at-start TEXT] [--made-by TEXT]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { readable } from './results-json.mjs';

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
for (const needed of ['--in', '--out', '--command', '--load']) {
  if (option(needed) === undefined) {
    console.error(`benchmark-results: ${needed} is needed`);
    process.exit(2);
  }
}

const run = JSON.parse(readFileSync(option('--in'), 'utf8'));
// Nearest rank.
const quantile = (values, q) => {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.max(1, Math.ceil(q * s.length)) - 1];
};
const round = (v) => Number(v.toPrecision(4));

const byName = new Map();
for (const b of run.benchmarks) {
  if (b.run_type !== 'iteration') continue;
  if (b.error_occurred) throw new Error(`${b.name}: ${b.error_message}`);
  if (!byName.has(b.run_name)) byName.set(b.run_name, []);
  byName.get(b.run_name).push(b);
}
const measures = (b) => Object.keys(b).filter((k) => typeof b[k] === 'number'
  && !['family_index', 'per_family_instance_index', 'repetitions', 'repetition_index', 'threads',
    'iterations'].includes(k));
const summary = {};
for (const [name, reps] of byName) {
  const s = { repetitions: reps.length, iterations_each: reps[0].iterations, time_unit: reps[0].time_unit };
  for (const m of measures(reps[0])) {
    const values = reps.map((b) => b[m]);
    s[m] = { median: round(quantile(values, 0.5)), p95: round(quantile(values, 0.95)) };
  }
  summary[name] = s;
}
const cairo_over_ours = {};
for (const name of byName.keys()) {
  const twin = summary[name + 'Cairo'];
  if (!twin) continue;
  cairo_over_ours[name] = {
    cpu_time: round(twin.cpu_time.median / summary[name].cpu_time.median),
    real_time: round(twin.real_time.median / summary[name].real_time.median),
  };
}


const results = {
  command: option('--command'),
  made_by: option('--made-by') ?? null,
  date: run.context?.date ?? new Date().toISOString(),
  machine: {
    cpu_model: os.cpus()[0].model,
    cores: os.cpus().length,
    memory_gib: Math.round(os.totalmem() / 2 ** 30),
    os: `${os.type()} ${os.release()}`,
    load_average_at_start: option('--load-average-at-start') ?? null,
    load_average_at_end: readFileSync('/proc/loadavg', 'utf8').trim(),
  },
  load: option('--load'),
  notes: ['summary: median and 95th percentile (nearest rank) over the repetitions, each the mean ' +
    'of its iterations; times in time_unit; cairo_over_ours: cairo\'s median time over ours.'],
  summary,
  cairo_over_ours,
  google_benchmark: run,
};
mkdirSync(path.dirname(path.resolve(option('--out'))), { recursive: true });
writeFileSync(option('--out'), readable(results) + '\n');
