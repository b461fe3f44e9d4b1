// Minimisation of the compact complete DFA.
//
// The classes of equivalent states come from the partition refinement the
// DFA window's minimisation uses too (automata/minimize/EquivalenceBlocks.h);
// the form is complete already, so no dead state is added, and there is no
// limit on the states.  The blocks are then the states of the minimal DFA;
// they are numbered breadth-first from the start's block (symbols in
// alphabet order), which also leaves out any state the start does not
// reach, and makes the numbering canonical.  Cost: the refinement's
// O(n * symbols * log n), plus O(n * symbols) for the numbering.
#include "language/LanguageMinimizer.h"

#include "automata/minimize/EquivalenceBlocks.h"

CLanguageDfa CLanguageMinimizer::Minimize(const CLanguageDfa& dfa) {
  // Hopcroft 1971 partition refinement, O(k n log n).
  const int n = dfa.m_nStates;
  const int k = dfa.Symbols();
  const auto at = [](long long i) { return static_cast<std::size_t>(i); };
  if (n <= 0) {
    return dfa;
  }
  const std::vector<int> block = EquivalenceBlocks(n, k, dfa.m_next, dfa.m_final);
  // One state of each block stands for it.
  std::vector<int> representative(at(n), -1);
  for (int p = n; p-- > 0;) {
    representative[at(block[at(p)])] = p;
  }

  // The blocks as states, numbered breadth-first from the start's block.
  std::vector<int> number(at(n), -1);
  std::vector<int> order;
  number[at(block[at(dfa.m_start)])] = 0;
  order.push_back(block[at(dfa.m_start)]);
  CLanguageDfa minimal;
  minimal.m_alphabet = dfa.m_alphabet;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int state = representative[at(order[i])];
    minimal.m_final.push_back(dfa.IsFinal(state) ? 1 : 0);
    for (int c = 0; c < k; ++c) {
      const int target = block[at(dfa.Next(state, c))];
      if (number[at(target)] < 0) {
        number[at(target)] = static_cast<int>(order.size());
        order.push_back(target);
      }
      minimal.m_next.push_back(number[at(target)]);
    }
  }
  minimal.m_nStates = static_cast<int>(order.size());
  minimal.m_start = 0;
  minimal.m_bMinimal = true;
  return minimal;
}
