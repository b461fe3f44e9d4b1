// The subset construction for language questions.
//
// The same construction as the one that builds the DFA window's automaton
// (automata/ToDfa.cpp), on the same integer form of the NFA and the same
// store of sets (automata/SubsetStore.h), with three differences:
//   - no state limit: the 1000-state cap is for pictures, and an answer
//     about a language needs its whole automaton; a budget on states and on
//     set members stops only a construction that would exhaust memory;
//   - the empty set is a set like any other: reached, it becomes the dead
//     state, so the result is complete (every state moves on every symbol);
//   - no names are made: a state is its number, the transitions are one
//     dense table, and the symbols are taken in sorted order.
// States are numbered in breadth-first order of discovery from the start
// set, each state's successors taken symbol by symbol in sorted order.
//
// One step moves a whole set on every symbol in one pass over its members'
// moves; a stamp per (symbol, target) slot keeps each target once, so a
// successor set holds distinct members, as the store requires.  Cost: for
// each DFA state the sum of its members' out-degrees plus its successor
// sets' sizes; memory: the sets' runs and states * symbols table entries.
#include "language/LanguageSubsets.h"

#include <algorithm>

#include "automata/construct/SubsetStore.h"

bool CLanguageSubsets::Construct(const CIntegerNfa& nfa, const std::vector<char>& finals, const CString& symbols,
                                 const CLanguageLimits& limits, CLanguageDfa& dfa, CString& reason) {
  const int nfaSymbols = std::min(nfa.Symbols(), static_cast<int>(symbols.size()));
  // The sorted alphabet, each symbol with its first index in the NFA's order
  // (a repeated symbol's later indexes have no moves of their own).
  CString alphabet = CLanguageDfa::UnitedAlphabet(symbols.substr(0, static_cast<std::size_t>(nfaSymbols)), "");
  std::vector<int> nfaIndex;
  for (char c : alphabet) {
    nfaIndex.push_back(static_cast<int>(symbols.find(c)));
  }
  const int k = static_cast<int>(alphabet.size());

  CSubsetStore sets(finals);
  std::vector<char> final;
  std::vector<int> next;
  long long members = 0;
  {
    const int start = nfa.StartId();
    sets.Take(&start, start >= 0 ? 1 : 0);
    final.push_back(sets.Final() ? 1 : 0);
    sets.Add();
    members = start >= 0 ? 1 : 0;
  }

  // Symbol c's successor set is built in buffer[FirstSlot(c) .. write[c]);
  // stamp[slot] is the number (plus one) of the last set whose move reached it.
  std::vector<int> buffer(static_cast<std::size_t>(nfa.Slots()));
  std::vector<int> stamp(static_cast<std::size_t>(nfa.Slots()), 0);
  std::vector<int*> write(static_cast<std::size_t>(nfa.Symbols()));
  // Invariant: the sets below i have their row of `next` filled, and every
  // set their rows name is stored in `sets`.
  for (int i = 0; i < sets.Count(); ++i) {
    for (int c = 0; c < nfa.Symbols(); ++c) {
      write[static_cast<std::size_t>(c)] = buffer.data() + nfa.FirstSlot(c);
    }
    const int current = i + 1;
    sets.ForEachRun(i, [&](int low, int high) {
      const CIntegerNfa::Move* const end = nfa.MovesBegin(high);
      for (const CIntegerNfa::Move* move = nfa.MovesBegin(low); move != end; ++move) {
        int& seen = stamp[static_cast<std::size_t>(move->slot)];
        if (seen != current) {
          seen = current;
          *write[static_cast<std::size_t>(move->symbol)]++ = move->to;
        }
      }
    });
    for (int s = 0; s < k; ++s) {
      const int c = nfaIndex[static_cast<std::size_t>(s)];
      const int* begin = buffer.data() + nfa.FirstSlot(c);
      const auto size = static_cast<std::size_t>(write[static_cast<std::size_t>(c)] - begin);
      sets.Take(begin, size);
      int at = sets.Find();
      if (at < 0) {
        members += static_cast<long long>(size);
        if (sets.Count() >= limits.maxStates) {
          reason = "The automaton of this language needs more than " + std::to_string(limits.maxStates) +
                   " states; it is not built.";
          return false;
        }
        if (members > limits.maxMembers || static_cast<long long>(sets.Count() + 1) * k > limits.maxMembers) {
          reason = "The automaton of this language is too large to build (its sets or its table would exceed " +
                   std::to_string(limits.maxMembers) + " entries).";
          return false;
        }
        at = sets.Count();
        final.push_back(sets.Final() ? 1 : 0);
        sets.Add();
      }
      next.push_back(at);
    }
  }
  dfa.m_alphabet = alphabet;
  dfa.m_nStates = sets.Count();
  dfa.m_start = 0;
  dfa.m_final = std::move(final);
  dfa.m_next = std::move(next);
  return true;
}
