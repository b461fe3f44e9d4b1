// What the automata and substring fuzzers share: a grammar built from the
// fuzzer's bytes through the grammar's own operations, an independent answer
// to "does this variable derive this string", and the replay of a derivation.
//
// The reference answer is deliberately naive: it walks the productions as the
// text form reads (w B cuts w off the front, B w cuts w off the end, w and "@"
// must equal what is left) and memoises every (variable, rest) it has answered.
// It shares no code with the engines it checks.  Every step of a stored
// production reads at least one terminal, so the walk ends; a production that
// would not (which no stored grammar has) breaks a promise instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "grammar/Grammar.h"

namespace fuzz_oracle {

inline void Require(bool promise) {
  if (!promise) {
    std::abort();
  }
}

// The input split at '\n'; there is always at least one line.
inline std::vector<CString> Lines(const std::uint8_t* data, std::size_t size) {
  const CString input(reinterpret_cast<const char*>(data), size);
  std::vector<CString> lines;
  CString::size_type from = 0;
  for (;;) {
    const CString::size_type end = input.find('\n', from);
    lines.push_back(input.substr(from, end == CString::npos ? CString::npos : end - from));
    if (end == CString::npos) {
      return lines;
    }
    from = end + 1;
  }
}

// A grammar whose variables and terminals are the letters of `lines` in order
// of first appearance, whose start is the first variable, and whose
// productions are those lines that pass the typed-text check and that the
// grammar then accepts: the road a production takes from the dialog into a
// grammar.  Refusals must leave the grammar as it was.
inline CGrammar GrammarOf(const std::vector<CString>& lines) {
  CGrammar g;
  for (const CString& line : lines) {
    for (char c : line) {
      g.AddVariable(c);  // refuses anything but a new capital
      g.AddTerminal(c);  // refuses anything but a new small letter
    }
  }
  if (g.GetVariableCount() > 0) {
    g.SetStart(g.GetVariable(0));
  }
  for (const CString& line : lines) {
    const int before = g.GetProductionCount();
    CString reason;
    const bool added = CheckEnteredProduction(line, reason) && g.AddProduction(line, reason);
    Require(g.GetProductionCount() == before + (added ? 1 : 0));
  }
  return g;
}

// The right side of a stored production split into the terminals it reads
// and its variable ('\0' when none): w B, B w, w or "@" (empty w).
struct Shape {
  CString word;
  char variable = '\0';
  bool variableFirst = false;
};

inline Shape ShapeOf(const CProduction& p) {
  Shape shape;
  const CString& right = p.m_strRight;
  if (right == "@") {
    return shape;
  }
  shape.word = right;
  if (!right.empty() && IsVariableSymbol(right.back())) {
    shape.variable = right.back();
    shape.word.pop_back();
  } else if (!right.empty() && IsVariableSymbol(right.front())) {
    shape.variable = right.front();
    shape.variableFirst = true;
    shape.word.erase(0, 1);
  }
  // The word is taken literally, whatever it holds: a stray character in
  // it simply never matches a string of terminals, so a malformed stored
  // production shows up as a disagreement with the engines.  A production
  // with a variable must read something, or the walk would not end.
  Require(shape.variable == '\0' || !shape.word.empty());
  return shape;
}

// The independent answer: does `variable` derive `text` (terminals only)?
class CReference {
 public:
  explicit CReference(const CGrammar& g) : m_grammar(g) {}

  bool Derives(char variable, const CString& text) {
    const auto key = std::make_pair(variable, text);
    const auto known = m_memo.find(key);
    if (known != m_memo.end()) {
      return known->second;
    }
    bool derived = false;
    for (int i = 0; i < m_grammar.GetProductionCount() && !derived; ++i) {
      const CProduction& p = m_grammar.m_productions[i];
      if (p.m_strLeft != CString(1, variable)) {
        continue;
      }
      const Shape s = ShapeOf(p);
      const std::size_t n = s.word.size();
      if (s.variable == '\0') {
        derived = text == s.word;
      } else if (text.size() >= n) {
        const std::size_t at = s.variableFirst ? text.size() - n : 0;
        if (text.compare(at, n, s.word) == 0) {
          derived = Derives(s.variable, s.variableFirst ? text.substr(0, at) : text.substr(n));
        }
      }
    }
    m_memo.emplace(key, derived);
    return derived;
  }

 private:
  const CGrammar& m_grammar;
  std::map<std::pair<char, CString>, bool> m_memo;
};

// Replays a derivation given as production texts from `start`: each step must
// rewrite the one variable of the sentential form by a production of the
// grammar.  True with `produced` set when every step applies and no variable
// is left at the end.
inline bool Replay(const CGrammar& g, char start, const std::vector<CString>& steps, CString& produced) {
  CString form(1, start);
  for (const CString& step : steps) {
    bool known = false;
    for (int i = 0; i < g.GetProductionCount() && !known; ++i) {
      known = g.GetProduction(i) == step;
    }
    CProduction p;
    p.SetFromText(step);
    CString::size_type at = CString::npos;
    int variables = 0;
    for (CString::size_type k = 0; k < form.size(); ++k) {
      if (IsVariableSymbol(form[k])) {
        at = k;
        ++variables;
      }
    }
    if (!known || variables != 1 || p.m_strLeft != CString(1, form[at])) {
      return false;
    }
    form.replace(at, 1, p.m_strRight == "@" ? CString() : p.m_strRight);
  }
  for (char c : form) {
    if (IsVariableSymbol(c)) {
      return false;
    }
  }
  produced = form;
  return true;
}

// The production texts of a path of indexes path[0 .. depth].
inline std::vector<CString> StepsOf(const CGrammar& g, int depth, const std::vector<int>& path) {
  std::vector<CString> steps;
  for (int k = 0; k <= depth; ++k) {
    Require(k < static_cast<int>(path.size()));
    const int index = path[static_cast<std::size_t>(k)];
    Require(index >= 0 && index < g.GetProductionCount());
    steps.push_back(g.GetProduction(index));
  }
  return steps;
}

}  // namespace fuzz_oracle
