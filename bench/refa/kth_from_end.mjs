// The language "the k-th symbol from the end is a" over a and b, taken from a
// regular expression to its minimal DFA by refa, for comparison with
// bench_automata's BM_KthFromEndMinimalDfa (grammar -> NFA -> DFA -> minimal
// DFA).  Node finds the package beside the script, so copy it into a scratch
// folder and run it there:
//   cp bench/refa/*.mjs DIR && cd DIR && npm install refa@0.12.1 && node kth_from_end.mjs
// Prints, per k, the minimal DFA's state count and the CPU time of one whole
// construction in microseconds (process.cpuUsage over batches of runs; the
// least of the batches, as a loaded machine only adds to it), comparable
// with the benchmark's CPU column.  The wall-clock median is printed beside.
import { cpuMicros, minimalDfa } from "./support.mjs";

function construct(k) {
  return minimalDfa(`[ab]*a[ab]{${k - 1}}`);
}

for (let k = 4; k <= 9; ++k) {
  let states = 0;
  for (let warm = 0; warm < 50; ++warm) {
    states = construct(k).countNodes();
  }
  const wall = [];
  let bestCpu = Infinity;
  const deadline = performance.now() + 2000;
  while (performance.now() < deadline || wall.length < 10) {
    // A batch long enough for the CPU clock's resolution.
    const batch = 20;
    const cpuBegin = cpuMicros();
    const wallBegin = performance.now();
    for (let run = 0; run < batch; ++run) {
      construct(k);
    }
    bestCpu = Math.min(bestCpu, (cpuMicros() - cpuBegin) / batch);
    wall.push(((performance.now() - wallBegin) * 1000) / batch);
  }
  wall.sort((x, y) => x - y);
  const median = wall[Math.floor(wall.length / 2)];
  console.log(`k=${k} states=${states} cpu_us=${bestCpu.toFixed(1)} median_wall_us=${median.toFixed(1)} batches=${wall.length}`);
}
