// refa's conversion of the 1000-character expressions that bench_expression's
// BM_ExpressionToMinimalDfa converts (text -> parse -> automaton -> DFA ->
// minimal DFA), for comparison with its CPU column.  Node finds the package
// beside the script, so copy the folder's scripts into a scratch folder and run it there:
//   cp bench/refa/*.mjs DIR && cd DIR && npm install refa@0.12.1 && node expressions.mjs
// (PRINT=1 prints the expressions in Orvex's notation instead, one a line,
// to check them against the C++ generator.)
//
// The expressions are generated as bench/expression.cpp generates them: the
// random ones with a Mersenne Twister equal to std::mt19937, so the seeded
// texts are the same characters.  Each is translated into a JavaScript
// pattern (union '+' as '|', groups '(?:...)', '@' the empty group, spaces
// dropped, and a run of stars such as 'a**' written as one, since a
// JavaScript pattern may not repeat a quantifier; x** and x* are the same
// language) and given to refa as a RegExp literal; the time covers the
// RegExp, refa's parse, NFA.fromRegex, DFA.fromFA and minimize, as Orvex's
// covers its parse, position automaton, subsets and refinement.
//
// Timing: CPU time (process.cpuUsage, user + system) over batches of runs
// long enough for the clock's resolution, after warm-up runs for the JIT;
// the median of the batches' per-run times, with the least beside it.
import { minimalDfa, timeCpu } from "./support.mjs";

// std::mt19937: the 32-bit Mersenne Twister with the standard's seeding.
class Mt19937 {
  constructor(seed) {
    this.state = new Uint32Array(624);
    this.state[0] = seed >>> 0;
    for (let i = 1; i < 624; ++i) {
      const previous = this.state[i - 1] ^ (this.state[i - 1] >>> 30);
      // 1812433253 * previous + i, modulo 2^32, without losing bits in doubles.
      this.state[i] = (Math.imul(1812433253, previous) + i) >>> 0;
    }
    this.index = 624;
  }

  next() {
    if (this.index >= 624) {
      for (let i = 0; i < 624; ++i) {
        const y = (this.state[i] & 0x80000000) | (this.state[(i + 1) % 624] & 0x7fffffff);
        let value = this.state[(i + 397) % 624] ^ (y >>> 1);
        if (y & 1) value ^= 0x9908b0df;
        this.state[i] = value >>> 0;
      }
      this.index = 0;
    }
    let y = this.state[this.index++];
    y ^= y >>> 11;
    y ^= (y << 7) & 0x9d2c5680;
    y ^= (y << 15) & 0xefc60000;
    y ^= y >>> 18;
    return y >>> 0;
  }
}

const letter = (i) => String.fromCharCode(97 + i);

// A star over one union of 499 letters.
function starOverLongUnion() {
  let text = "(";
  for (let i = 0; i < 499; ++i) text += (i > 0 ? "+" : "") + letter(i % 26);
  return text + ")*";
}

// ((((a*b)*c)*d)* ... nested as deep as 1000 characters allow.
function nestedStars() {
  let text = "a*";
  for (let i = 1; text.length + 4 <= 1000; ++i) text = "(" + text + letter(i % 26) + ")*";
  return text;
}

// (a+b) 200 times.
function longConcatenation() {
  return "(a+b)".repeat(200);
}

// (a+b)*a(a+b)^8 repeated in a union up to 1000 characters.
function kthFromEnd() {
  const one = "(a+b)*a" + "(a+b)".repeat(8);
  let text = one;
  while (text.length + one.length + 1 <= 1000) text += "+" + one;
  return text;
}

// A seeded random expression of exactly 1000 characters over a-d, step for
// step as the C++ generator makes it.
function randomExpression(seed) {
  const random = new Mt19937(seed);
  let text = "";
  let open = 0;
  let operand = false;
  while (text.length + open < 996) {
    const pick = random.next() % 10;
    if (!operand || pick < 4) {
      if (pick === 0 && open < 50) {
        text += "(";
        ++open;
        operand = false;
        continue;
      }
      text += letter(random.next() % 4);
      operand = true;
    } else if (pick < 6) {
      text += "*";
    } else if (pick < 8) {
      text += "+";
      operand = false;
    } else if (open > 0) {
      text += ")";
      --open;
    }
  }
  if (!operand) text += "a";
  text += ")".repeat(open);
  while (text.length < 1000) {
    text = "(" + text + ")";
    if (text.length > 1000) {
      text = text.substring(1, text.length - 1);
      text += " ".repeat(1000 - text.length);
    }
  }
  return text;
}

const family = [
  ["star_over_union", starOverLongUnion()],
  ["nested_stars", nestedStars()],
  ["long_concatenation", longConcatenation()],
  ["kth_from_end", kthFromEnd()],
  ["random_1", randomExpression(1)],
  ["random_2", randomExpression(2)],
];

// Orvex's notation to a JavaScript pattern.
function toPattern(text) {
  let out = "";
  for (const c of text) {
    if (c === " " || c === "\t") continue;
    if (c === "+") out += "|";
    else if (c === "(") out += "(?:";
    else if (c === "@") out += "(?:)";
    else if (c === "\u2205") out += "[]";
    else if (c === "*" && out.endsWith("*")) continue;
    else out += c; // a-z, '*', ')'
  }
  return out;
}

if (process.env.PRINT) {
  for (const [, text] of family) console.log(text);
} else {
  console.log("| case | characters | refa minimal states | refa CPU ms (median) | least | batches |");
  console.log("|---|---|---|---|---|---|");
  for (const [name, text] of family) {
    const pattern = toPattern(text);
    const states = minimalDfa(pattern).countNodes();
    const [median, least, count] = timeCpu(() => minimalDfa(pattern));
    console.log(
      `| ${name} | ${text.length} | ${states} | ${(median / 1000).toFixed(3)} | ${(least / 1000).toFixed(3)} | ${count} |`,
    );
  }
}
