// The alphabetic widths of refa's toRegex on the minimal DFAs of the
// textbook expressions whose Orvex widths the conversion tests compute
// (tests/conversion/RoundTripTest.cpp, kTextbook; SHOW_WIDTHS=1 prints
// Orvex's table).  Node finds the package beside the script, so copy it into
// a scratch folder and run it there:
//   cp bench/refa/*.mjs DIR && cd DIR && npm install refa@0.12.1 && node widths.mjs
//
// Each expression is turned into a JavaScript pattern (union '|', groups
// '(?:...)', '@' the empty group, '∅' the empty class), built into refa's
// NFA, determinised, minimised and written back by toRegex.  Two widths per
// expression, since refa writes character classes and counted quantifiers:
// - "as written": the letters of refa's pattern, a class [ab] counting as
//   its 2 letters (written a+b in the textbooks);
// - "textbook": the width once the quantifiers are spelt out in the
//   textbooks' notation, x+ as xx*, x{2,} as xxx*, x{n} and x{m,n} as that
//   many copies of x (the optional ones as (@+x)), x? as (@+x).
// The last line gives the totals, comparable with the test's totals.
import { JS } from "refa";

import { minimalDfa } from "./support.mjs";

// Kept in the order of kTextbook; "(0+1)" is left out, as Orvex refuses it
// (digits are no terminals) and its test skips it.
const kTextbook = [
  "(a+b)*abb", "a*b*", "(ab)*", "(a+b)*", "a(a+b)*b", "(a+b)*a(a+b)", "(a+b)*a(a+b)(a+b)",
  "(a+b)*(aa+bb)(a+b)*", "a*ba*ba*", "(b*ab*a)*b*", "(a+ba)*(@+b)", "ab+ba", "(aa)*", "(aaa)*+(aa)*",
  "(a+b)*b(a+b)*", "@", "\u2205", "a(ba)*", "(a+b)*aba", "(a*ba*b)*a*", "a*+b*", "(ab+ba)*", "a(b+c)*a",
  "(a+bc)*", "a*b+b*a", "(aab)*b", "(a+b)(a+b)(a+b)", "c*(a+bc*)*", "(a+b)*abab(a+b)*",
];

function toPattern(text) {
  let out = "";
  for (const c of text) {
    if (c === " ") continue;
    if (c === "+" || c === "|" || c === "\u222A") out += "|";
    else if (c === "(") out += "(?:";
    else if (c === "@" || c === "\u03B5" || c === "\u03BB") out += "(?:)";
    else if (c === "\u2205") out += "[]";
    else out += c;  // a-z, '*', ')'
  }
  return out;
}

// The letters of a class: the characters of its ranges.
function classSize(characters) {
  let n = 0;
  for (const r of characters.ranges) n += r.max - r.min + 1;
  return n;
}

// [as written, textbook] widths of a node's subtree.
function widths(node) {
  switch (node.type) {
    case "CharacterClass": {
      const n = classSize(node.characters);
      return [n, n];
    }
    case "Concatenation":
      return node.elements.reduce(
        (acc, e) => {
          const [w, t] = widths(e);
          return [acc[0] + w, acc[1] + t];
        },
        [0, 0],
      );
    case "Alternation":
    case "Expression":
      return node.alternatives.reduce(
        (acc, e) => {
          const [w, t] = widths(e);
          return [acc[0] + w, acc[1] + t];
        },
        [0, 0],
      );
    case "Quantifier": {
      const [w, t] = node.alternatives.reduce(
        (acc, e) => {
          const [a, b] = widths(e);
          return [acc[0] + a, acc[1] + b];
        },
        [0, 0],
      );
      const copies = Number.isFinite(node.max) ? node.max : node.min > 0 ? node.min + 1 : 1;
      return [w, t * copies];
    }
    default:
      return [0, 0];  // assertions and unknowns do not occur here
  }
}

let written = 0;
let textbook = 0;
for (const text of kTextbook) {
  const dfa = minimalDfa(toPattern(text));
  const regex = dfa.toRegex();
  const [w, t] = widths(regex);
  written += w;
  textbook += t;
  console.log(`${text}  ->  /${JS.toLiteral(regex).source}/  (${w} as written, ${t} textbook)`);
}
console.log(`total ${written} as written, ${textbook} textbook`);
