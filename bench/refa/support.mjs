// What the refa scripts share: a pattern's NFA and minimal DFA as refa
// builds them, and CPU timing over batches of runs.  The scripts import it
// from beside themselves, so copy the whole folder into a scratch folder:
//   cp bench/refa/*.mjs DIR && cd DIR && npm install refa@0.12.1 && node SCRIPT.mjs
import { DFA, JS, NFA } from "refa";

// The NFA of a JavaScript pattern (without flags).
export function nfaOf(pattern) {
  const { expression } = JS.Parser.fromLiteral(new RegExp(pattern)).parse();
  return NFA.fromRegex(expression, { maxCharacter: 0xffff });
}

// Its minimal DFA: parse, NFA, DFA, minimise.
export function minimalDfa(pattern) {
  const dfa = DFA.fromFA(nfaOf(pattern));
  dfa.minimize();
  return dfa;
}

// The process's CPU time so far (user + system), in microseconds.
export function cpuMicros() {
  const { user, system } = process.cpuUsage();
  return user + system;
}

// [median, least, batches]: CPU microseconds per call of `work`, over
// batches of at least `batchMicros` each, for at least `seconds` and
// `batches` batches, after warm-up runs for the JIT.
export function timeCpu(work, { seconds = 2, batches = 7, batchMicros = 20000 } = {}) {
  const start = cpuMicros();
  work();
  const once = Math.max(cpuMicros() - start, 1);
  for (let warm = 0; warm < Math.min(20, Math.ceil(200000 / once)); ++warm) work();
  const perBatch = Math.max(1, Math.ceil(batchMicros / once));
  const times = [];
  const deadline = performance.now() + seconds * 1000;
  while (times.length < batches || performance.now() < deadline) {
    const begin = cpuMicros();
    for (let run = 0; run < perBatch; ++run) work();
    times.push((cpuMicros() - begin) / perBatch);
  }
  times.sort((x, y) => x - y);
  return [times[Math.floor(times.length / 2)], times[0], times.length];
}
