// refa's equivalence and counterexample on the pairs that bench_language's
// BM_Compare* benchmarks compare (languages whose minimal DFAs have about
// 1000 states), for comparison with their CPU column.  Node finds the
// package beside the script, so copy it into a scratch folder and run it
// there:
//   cp bench/refa/*.mjs DIR && cd DIR && npm install refa@0.12.1 && node compare.mjs
//
// The same languages, built the way refa builds languages:
//   - "the 10th symbol from the end is a (or b)": right-linear as the
//     pattern [ab]*a[ab]{9}; left-linear as the mirror pattern
//     [ab]{9}a[ab]* turned into an NFA and reversed (a left-linear grammar
//     reads its string backwards, so its automaton is also a reversal);
//   - counters mod 1000 over a: (a^1000)* as a star over four chains of 250
//     letters, or over eight chains of 125, and the second with the way out
//     of 124 letters from the last chain's start, (a^1000)* (a^875 a^124)?.
//     The chains are written out letter by letter, as the grammars are.
// Each comparison starts from the pattern texts and ends with the answer, as
// Orvex's starts from the grammars: parse, NFA, DFA and minimal DFA of both
// sides, then the answer.  Two ways to the answer are timed:
//   - "product": the shortest word of L1 \ L2 and of L2 \ L1 (each the
//     intersection with the other's complement, searched breadth first by
//     getIntersectionWords), the shorter of the two being the
//     counterexample; equivalence when both are empty.  This is the same
//     work as Orvex's product search;
//   - "isomorphism first": minimal DFAs of equal languages are isomorphic,
//     so structurallyEqual answers "equivalent" without a product, and the
//     product search runs only on different languages.
// The figures are CPU time (process.cpuUsage, user + system) over batches of
// runs, after warm-up runs for the JIT: the median of the batches' per-run
// times, the least beside it.
import { DFA, getIntersectionWords } from "refa";

import { nfaOf, timeCpu } from "./support.mjs";

// Languages as functions building their NFA, so each timed run builds anew.
const kthRight = (mark) => () => nfaOf(`[ab]*${mark}[ab]{9}`);
const kthLeft = (mark) => () => {
  const nfa = nfaOf(`[ab]{9}${mark}[ab]*`);
  nfa.reverse();
  return nfa;
};
const a = (n) => "a".repeat(n);
const counter = (chains, tail) => () => {
  const length = 1000 / chains;
  let pattern = `(?:${a(length).repeat(chains)})*`;
  if (tail > 0) pattern += `(?:${a(length).repeat(chains - 1)}${a(tail)})?`;
  return nfaOf(pattern);
};

const pairs = [
  ["kth_from_end, right vs left (equivalent)", "BM_CompareKthFromEndRightLeft", kthRight("a"), kthLeft("a"), true],
  ["kth_from_end, a vs b, right (different)", "BM_CompareKthFromEndAB", kthRight("a"), kthRight("b"), false],
  ["kth_from_end, a vs b, left (different)", "BM_CompareKthFromEndLeftLeft", kthLeft("a"), kthLeft("b"), false],
  ["counters, 4×250 vs 8×125 (equivalent)", "BM_CompareCountersEquivalent", counter(4, 0), counter(8, 0), true],
  ["counters, with a^999 (different)", "BM_CompareCountersDifferent", counter(4, 0), counter(8, 124), false],
];

function minimal(build) {
  const dfa = DFA.fromFA(build());
  dfa.minimize();
  return dfa;
}

function firstOf(iterable) {
  for (const item of iterable) return item;
  return undefined;
}

// The shortest word in one language and not the other, or undefined.
function counterexample(first, second) {
  const notFirst = first.copy();
  notFirst.complement();
  const notSecond = second.copy();
  notSecond.complement();
  const left = firstOf(getIntersectionWords(first, notSecond));
  const right = firstOf(getIntersectionWords(notFirst, second));
  if (left === undefined) return right;
  if (right === undefined) return left;
  return right.length < left.length ? right : left;
}

function compareByProduct(buildFirst, buildSecond) {
  const first = minimal(buildFirst);
  const second = minimal(buildSecond);
  const word = counterexample(first, second);
  return { equivalent: word === undefined, word, states: [first.countNodes(), second.countNodes()] };
}

function compareIsomorphismFirst(buildFirst, buildSecond) {
  const first = minimal(buildFirst);
  const second = minimal(buildSecond);
  if (first.structurallyEqual(second)) return { equivalent: true };
  const word = counterexample(first, second);
  return { equivalent: word === undefined, word };
}

const ms = (micros) => (micros / 1000).toFixed(3);

console.log(
  "| pair | Orvex benchmark | minimal states | counterexample length | product ms (median) | least | isomorphism first ms (median) | least |",
);
console.log("|---|---|---|---|---|---|---|---|");
for (const [name, benchmark, buildFirst, buildSecond, expected] of pairs) {
  const answer = compareByProduct(buildFirst, buildSecond);
  const check = compareIsomorphismFirst(buildFirst, buildSecond);
  if (answer.equivalent !== expected || check.equivalent !== expected) {
    throw new Error(`${name}: unexpected answer`);
  }
  const [productMedian, productLeast] = timeCpu(() => compareByProduct(buildFirst, buildSecond));
  const [isoMedian, isoLeast] = timeCpu(() => compareIsomorphismFirst(buildFirst, buildSecond));
  const length = answer.word === undefined ? "-" : String(answer.word.length);
  console.log(
    `| ${name} | ${benchmark} | ${answer.states.join(" / ")} | ${length} | ${ms(productMedian)} | ${ms(productLeast)} | ${ms(isoMedian)} | ${ms(isoLeast)} |`,
  );
}
