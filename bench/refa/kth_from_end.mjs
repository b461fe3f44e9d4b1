// The language "the k-th symbol from the end is a" over a and b, taken from a
// regular expression to its minimal DFA by refa, for comparison with
// bench_automata's BM_KthFromEndMinimalDfa (grammar -> NFA -> DFA -> minimal
// DFA).  Run from a folder where refa is installed:
//   npm install refa@0.12.1 && node /path/to/bench/refa/kth_from_end.mjs
// Prints, per k, the minimal DFA's state count and the median time of one
// whole construction in microseconds.
import { DFA, JS, NFA } from "refa";

function construct(k) {
  const { expression } = JS.Parser.fromLiteral(new RegExp(`[ab]*a[ab]{${k - 1}}`)).parse();
  const nfa = NFA.fromRegex(expression, { maxCharacter: 0xffff });
  const dfa = DFA.fromFA(nfa);
  dfa.minimize();
  return dfa;
}

for (let k = 4; k <= 9; ++k) {
  let states = 0;
  for (let warm = 0; warm < 20; ++warm) {
    states = construct(k).countNodes();
  }
  const times = [];
  const deadline = performance.now() + 1000;
  while (performance.now() < deadline || times.length < 10) {
    const begin = performance.now();
    construct(k);
    times.push(performance.now() - begin);
  }
  times.sort((x, y) => x - y);
  const median = times[Math.floor(times.length / 2)] * 1000;
  console.log(`k=${k} states=${states} median_us=${median.toFixed(1)} runs=${times.length}`);
}
