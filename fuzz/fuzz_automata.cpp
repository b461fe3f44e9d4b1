// Fuzzer for the road from a grammar to its automata: the grammar built from
// the bytes (FuzzOracle.h: one production per line, its letters as the
// symbols, the first variable as the start), then BuildNfa, ToDfa and
// Minimize, and the derivation search.  On every string of length 0 to 5 over
// the grammar's first four terminals they must all give the answer of the
// independent reference:
//   - the derivation search, for the empty string both as "" and as "@" (the
//     substring run's spelling): one CDerivationSearch reused for every
//     string, as the substring run uses it, and a fresh one through Derives
//     for the strings up to length 2; every derivation replays to its string;
//   - the NFA, run as sets of states on its transition table (a right-linear
//     or undecided grammar; a left-linear one gets no NFA at all), and Move,
//     asked one step from each state, reaches what the table says;
//   - the DFA, run through Successor, when the subset construction finished;
//     it must be deterministic, with every transition between its states;
//   - the DFA made straight from the grammar (BuildDfa), the same text as
//     the subset construction's on the NFA, truncation included;
//   - the minimised DFA, which has no more states than the DFA.
// A broken promise aborts; the sanitizers watch memory and undefined
// behaviour, and the fuzzer's -timeout catches a run that takes too long.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "FuzzOracle.h"
#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "derivation/DerivationSearch.h"
#include "tests/reference/NfaMoves.h"

namespace {

using fuzz_oracle::Require;

constexpr int kLongest = 5;
constexpr int kAlphabet = 4;

// Every string of length 0 .. kLongest over the first kAlphabet terminals.
std::vector<CString> ShortStrings(const CGrammar& g) {
  const CString terminals(g.m_terminals, std::min(g.GetTerminalCount(), kAlphabet));
  std::vector<CString> strings{CString()};
  for (std::size_t from = 0; from < strings.size(); ++from) {
    if (static_cast<int>(strings[from].size()) < kLongest) {
      for (char t : terminals) {
        strings.push_back(strings[from] + t);
      }
    }
  }
  return strings;
}

// The NFA run on its transition table: the set of current state names.
class CNfaRun {
 public:
  explicit CNfaRun(const CNfa& nfa) : m_nfa(nfa) {
    for (const CTransition& t : nfa.m_transitions.m_items) {
      auto& targets = m_moves[{t.m_strFrom, t.m_chSymbol}];
      targets.insert(t.m_strTargets.begin(), t.m_strTargets.begin() + t.m_nTargets);
    }
  }

  std::set<CString> Start() const {
    std::set<CString> set;
    if (m_nfa.FindState(m_nfa.m_strStart) >= 0) {
      set.insert(m_nfa.m_strStart);
    }
    return set;
  }

  std::set<CString> Step(const std::set<CString>& from, char symbol) const {
    std::set<CString> to;
    for (const CString& name : from) {
      const auto found = m_moves.find({name, symbol});
      if (found != m_moves.end()) {
        to.insert(found->second.begin(), found->second.end());
      }
    }
    return to;
  }

  bool Accepts(const CString& text) const {
    std::set<CString> set = Start();
    for (char symbol : text) {
      set = Step(set, symbol);
    }
    return std::any_of(set.begin(), set.end(), [&](const CString& name) { return m_nfa.IsFinalState(name); });
  }

 private:
  const CNfa& m_nfa;
  std::map<std::pair<CString, char>, std::set<CString>> m_moves;
};

// Move, the NFA's own step (which builds an index per call, so it is asked
// only one step from every state), reaches the states of the table run.
void CheckMoves(const CNfa& nfa, const CNfaRun& run, const CString& symbols) {
  for (const CState& state : nfa.m_states) {
    for (char symbol : symbols) {
      std::vector<CString> set{state.m_strName};
      int count = 1;
      const bool final = NfaMove(nfa, symbol, count, set);
      Require(count >= 0 && static_cast<std::size_t>(count) <= set.size());
      const std::set<CString> reached(set.begin(), set.begin() + count);
      Require(reached == run.Step({state.m_strName}, symbol));
      Require(final ==
              std::any_of(reached.begin(), reached.end(), [&](const CString& name) { return nfa.IsFinalState(name); }));
    }
  }
}

// At most one transition per (state, symbol), each with one target, all
// between states of the DFA.
void RequireDeterministic(const CDfa& dfa) {
  std::set<std::pair<CString, char>> seen;
  for (const CTransition& t : dfa.m_transitions.m_items) {
    Require(t.m_nTargets == 1);
    Require(dfa.FindState(t.m_strFrom) >= 0 && dfa.FindState(t.m_strTargets[0]) >= 0);
    Require(seen.emplace(t.m_strFrom, t.m_chSymbol).second);
  }
}

bool DfaAccepts(const CDfa& dfa, const CString& text) {
  int position = dfa.FindState(dfa.m_strStart);
  for (char symbol : text) {
    if (position < 0) {
      return false;
    }
    position = dfa.Successor(position, symbol);
  }
  return position >= 0 && dfa.m_states[static_cast<std::size_t>(position)].m_bFinal;
}

// What a search answered on `text` agrees with the reference, and the path
// it wrote replays to `text`.
void CheckDerivation(const CGrammar& g, bool derived, int depth, const std::vector<int>& path, const CString& text,
                     bool expected) {
  Require(derived == expected);
  if (derived) {
    CString produced;
    Require(fuzz_oracle::Replay(g, g.GetStart(), fuzz_oracle::StepsOf(g, depth, path), produced));
    Require(produced == text);
  }
}

// Asks the reused search and, for short strings, Derives, spelling `text` as
// `asked`.
void CheckSearches(const CGrammar& g, CDerivationSearch& search, const CString& asked, const CString& text,
                   bool expected) {
  int depth = 0;
  std::vector<int> path;
  // The search runs before its depth is read (argument order is unspecified).
  const bool derived = search.DeriveFrom(asked, depth, path, g.GetStart());
  CheckDerivation(g, derived, depth, path, text, expected);
  if (text.size() <= 2) {
    int freshDepth = 0;
    std::vector<int> freshPath;
    const bool freshDerived = g.Derives(asked, freshDepth, freshPath);
    CheckDerivation(g, freshDerived, freshDepth, freshPath, text, expected);
    Require(!expected ||
            (freshDepth == depth && std::equal(path.begin(), path.begin() + depth + 1, freshPath.begin())));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CGrammar g = fuzz_oracle::GrammarOf(fuzz_oracle::Lines(data, size));
  fuzz_oracle::CReference reference(g);

  CNfa nfa;
  g.BuildNfa(nfa);
  const bool hasNfa = g.GetLinearity() != LIN_LEFT;
  Require(hasNfa || nfa.m_nStates == 0);
  const CNfaRun nfaRun(nfa);
  if (hasNfa && nfa.m_nStates <= 64) {
    CheckMoves(nfa, nfaRun, CString(nfa.m_symbols.begin(), nfa.m_symbols.end()));
  }
  CDfa dfa;
  const bool hasDfa = hasNfa && nfa.ToDfa(dfa);
  CDfa minimal;
  if (hasDfa) {
    Require(!dfa.m_bTruncated && dfa.m_nStates <= MAX_DFA_STATES);
    RequireDeterministic(dfa);
    minimal = dfa;
    minimal.Minimize();
    RequireDeterministic(minimal);
    Require(minimal.m_nStates <= dfa.m_nStates);
  } else if (hasNfa) {
    Require(dfa.m_bTruncated);
  }
  // The DFA made straight from the grammar is the same one, cut short alike.
  if (hasNfa) {
    CDfa direct;
    Require(g.BuildDfa(direct) == hasDfa && ToText(direct) == ToText(dfa));
  }

  // The NFA starts in "@" when no start variable is chosen; the grammar then
  // derives nothing, so the comparison needs a start variable.
  if (g.GetStart() == EMPTY_SYMBOL) {
    return 0;
  }
  CDerivationSearch search(g);
  for (const CString& text : ShortStrings(g)) {
    const bool expected = reference.Derives(g.GetStart(), text);
    CheckSearches(g, search, text, text, expected);
    if (text.empty()) {
      CheckSearches(g, search, CString(1, EMPTY_SYMBOL), text, expected);
    }
    if (hasNfa) {
      Require(nfaRun.Accepts(text) == expected);
    }
    if (hasDfa) {
      Require(DfaAccepts(dfa, text) == expected);
      Require(DfaAccepts(minimal, text) == expected);
    }
  }
  return 0;
}
