// Small nondeterministic automata: trimming, simulation, reversal.
//
// A minimal DFA can be exponentially larger than an NFA of the same
// language: "the k-th letter from the end is a" needs 2^k states
// deterministically and k + 1 with a guess.  No cheap method finds the
// smallest NFA (that problem is PSPACE-hard), so Orvex tries the
// reductions the literature recommends and keeps what they give:
//
// - Trimming: states no initial state reaches, or that reach no final
//   state, are dropped.
// - Simulation (Dill, Hu and Wong-Toi; Ilie, Navarro and Yu, "On NFA
//   reductions"): q simulates p when q is final if p is, and every move
//   p -a-> p' is matched by a move q -a-> q' where q' simulates p'.  Then
//   every string accepted from p is accepted from q.  States that simulate
//   each other accept the same strings and are merged (the quotient keeps
//   the language); afterwards, of two moves p -a-> s and p -a-> t where t
//   simulates s, the one into s adds nothing and is dropped (by induction
//   on the length of a string, every string is still accepted from every
//   state; an initial state simulated by another initial state is dropped
//   the same way).  Backward simulation is the same on the reversed
//   automaton.  The two are repeated until neither changes anything, so the
//   result never has more states or moves than the input.
// - The reversed construction (Brzozowski's half): the minimal DFA of the
//   reversed language, turned round, accepts the language and has as many
//   states as that DFA, k + 2 for the k-th letter from the end.
//
// Cost: trimming and reversal are linear.  The simulation relation is
// computed by refining a state-by-state table to its greatest fixed point,
// O(n^2 × moves) per sweep and at most n^2 sweeps; above kMaxSimulated
// states it is skipped (the automaton is only trimmed).  The reversed
// construction is a subset construction, bounded by the language layer's
// budget.
#include "conversion/LetterNfa.h"

#include <algorithm>

#include "language/LanguageBuilder.h"
#include "language/LanguageMinimizer.h"

namespace {

constexpr int kMaxSimulated = 300;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

CLetterNfa CLetterNfa::OfPositions(const CGlushkovAutomaton& positions) {
  CLetterNfa nfa;
  nfa.m_symbols = positions.Alphabet();
  nfa.m_nStates = positions.Positions() + 1;
  nfa.m_initial.assign(At(nfa.m_nStates), 0);
  nfa.m_initial[0] = 1;
  nfa.m_final = positions.Finals();
  for (const CGlushkovAutomaton::Move& m : positions.Moves()) {
    for (const char c : positions.Letters(m.to)) {
      nfa.m_moves.push_back({m.from, static_cast<int>(nfa.m_symbols.find(c)), m.to});
    }
  }
  nfa.Normalize();
  return nfa;
}

CLetterNfa CLetterNfa::OfDfa(const CLanguageDfa& dfa, const CString& terminals) {
  CLetterNfa nfa;
  std::vector<int> column;
  for (const char c : terminals) {
    const int index = dfa.SymbolIndex(c);
    if (index >= 0 && nfa.m_symbols.find(c) == CString::npos) {
      nfa.m_symbols += c;
      column.push_back(index);
    }
  }
  nfa.m_nStates = dfa.m_nStates;
  nfa.m_initial.assign(At(dfa.m_nStates), 0);
  nfa.m_final.assign(dfa.m_final.begin(), dfa.m_final.end());
  if (dfa.m_nStates > 0) {
    nfa.m_initial[At(dfa.m_start)] = 1;
  }
  for (int p = 0; p < dfa.m_nStates; ++p) {
    for (std::size_t c = 0; c < column.size(); ++c) {
      nfa.m_moves.push_back({p, static_cast<int>(c), dfa.Next(p, column[c])});
    }
  }
  return nfa.Trimmed();
}

void CLetterNfa::Normalize() {
  std::sort(m_moves.begin(), m_moves.end());
  m_moves.erase(std::unique(m_moves.begin(), m_moves.end()), m_moves.end());
}

CLetterNfa CLetterNfa::Reversed() const {
  CLetterNfa r = *this;
  std::swap(r.m_initial, r.m_final);
  for (Move& m : r.m_moves) {
    std::swap(m.from, m.to);
  }
  r.Normalize();
  return r;
}

CLetterNfa CLetterNfa::Trimmed() const {
  // Backwards from the final states: the states that reach one.
  std::vector<std::vector<int>> in(At(m_nStates));
  std::vector<std::vector<const Move*>> out(At(m_nStates));
  for (const Move& m : m_moves) {
    in[At(m.to)].push_back(m.from);
    out[At(m.from)].push_back(&m);
  }
  std::vector<char> live(At(m_nStates), 0);
  std::vector<int> pending;
  for (int p = 0; p < m_nStates; ++p) {
    if (m_final[At(p)]) {
      live[At(p)] = 1;
      pending.push_back(p);
    }
  }
  while (!pending.empty()) {
    const int q = pending.back();
    pending.pop_back();
    for (const int p : in[At(q)]) {
      if (!live[At(p)]) {
        live[At(p)] = 1;
        pending.push_back(p);
      }
    }
  }
  // Forwards, breadth-first from the initial states, over live states.
  for (std::vector<const Move*>& moves : out) {
    std::sort(moves.begin(), moves.end(), [](const Move* a, const Move* b) { return *a < *b; });
  }
  std::vector<int> number(At(m_nStates), -1);
  std::vector<int> order;
  for (int p = 0; p < m_nStates; ++p) {
    if (m_initial[At(p)] && live[At(p)]) {
      number[At(p)] = static_cast<int>(order.size());
      order.push_back(p);
    }
  }
  for (std::size_t done = 0; done < order.size(); ++done) {
    for (const Move* m : out[At(order[done])]) {
      if (live[At(m->to)] && number[At(m->to)] < 0) {
        number[At(m->to)] = static_cast<int>(order.size());
        order.push_back(m->to);
      }
    }
  }
  CLetterNfa t;
  t.m_symbols = m_symbols;
  t.m_nStates = static_cast<int>(order.size());
  for (const int p : order) {
    t.m_initial.push_back(m_initial[At(p)]);
    t.m_final.push_back(m_final[At(p)]);
  }
  for (const Move& m : m_moves) {
    if (number[At(m.from)] >= 0 && number[At(m.to)] >= 0) {
      t.m_moves.push_back({number[At(m.from)], m.symbol, number[At(m.to)]});
    }
  }
  t.Normalize();
  return t;
}

CLetterNfa CLetterNfa::SingleStart() const {
  const CLetterNfa t = Trimmed();
  if (std::count(t.m_initial.begin(), t.m_initial.end(), 1) <= 1) {
    return t;
  }
  // A new state that starts with the moves of every initial state.
  CLetterNfa s = t;
  const int start = s.m_nStates++;
  s.m_initial.assign(At(s.m_nStates), 0);
  s.m_initial[At(start)] = 1;
  s.m_final.push_back(0);
  for (int p = 0; p < t.m_nStates; ++p) {
    if (t.m_initial[At(p)]) {
      s.m_final[At(start)] |= t.m_final[At(p)];
    }
  }
  for (const Move& m : t.m_moves) {
    if (t.m_initial[At(m.from)]) {
      s.m_moves.push_back({start, m.symbol, m.to});
    }
  }
  return s.Trimmed();
}

bool CLetterNfa::MinimalDfa(CLanguageDfa& dfa, CString& reason) const {
  CLetterNfa s = SingleStart();
  if (s.m_nStates == 0) {  // the empty language: one state that rejects
    s.m_nStates = 1;
    s.m_initial.assign(1, 1);
    s.m_final.assign(1, 0);
  }
  std::vector<CIntegerNfa::NumberedMove> moves;
  moves.reserve(s.m_moves.size());
  for (const Move& m : s.m_moves) {
    moves.push_back({m.from, m.symbol, m.to});
  }
  CLanguageDfa built;
  if (!CLanguageBuilder::FromMoves(s.m_nStates, s.m_symbols, 0, std::move(moves), s.m_final, built, reason)) {
    return false;
  }
  dfa = CLanguageMinimizer::Minimize(built);
  return true;
}

bool CLetterNfa::ReversedConstruction(CLetterNfa& result) const {
  CLanguageDfa dfa;
  CString reason;
  if (!Reversed().MinimalDfa(dfa, reason)) {
    return false;
  }
  result = OfDfa(dfa, m_symbols).Reversed().Trimmed();
  return true;
}

CLetterNfa CLetterNfa::SimulationReduced() const {
  const int n = m_nStates;
  if (n > kMaxSimulated || n < 2) {
    return *this;
  }
  const int k = static_cast<int>(m_symbols.size());
  // succ[p * k + a]: the states p moves to on a.
  std::vector<std::vector<int>> succ(At(n) * At(k));
  for (const Move& m : m_moves) {
    succ[At(m.from) * At(k) + At(m.symbol)].push_back(m.to);
  }
  // sim[p * n + q]: q simulates p.  Refined to the greatest fixed point.
  std::vector<char> sim(At(n) * At(n), 0);
  for (int p = 0; p < n; ++p) {
    for (int q = 0; q < n; ++q) {
      sim[At(p) * At(n) + At(q)] = !m_final[At(p)] || m_final[At(q)];
    }
  }
  const auto simulates = [&](int p, int q) { return sim[At(p) * At(n) + At(q)] != 0; };
  for (bool changed = true; changed;) {
    changed = false;
    for (int p = 0; p < n; ++p) {
      for (int q = 0; q < n; ++q) {
        if (p == q || !simulates(p, q)) {
          continue;
        }
        bool matched = true;
        for (int a = 0; a < k && matched; ++a) {
          for (const int p2 : succ[At(p) * At(k) + At(a)]) {
            const std::vector<int>& options = succ[At(q) * At(k) + At(a)];
            if (std::none_of(options.begin(), options.end(), [&](int q2) { return simulates(p2, q2); })) {
              matched = false;
              break;
            }
          }
        }
        if (!matched) {
          sim[At(p) * At(n) + At(q)] = 0;
          changed = true;
        }
      }
    }
  }
  // Classes of states that simulate each other, named by their first state.
  std::vector<int> block(At(n), -1);
  std::vector<int> first;  // per block, its first state
  for (int p = 0; p < n; ++p) {
    for (int b = 0; b < static_cast<int>(first.size()) && block[At(p)] < 0; ++b) {
      const int q = first[At(b)];
      if (simulates(p, q) && simulates(q, p)) {
        block[At(p)] = b;
      }
    }
    if (block[At(p)] < 0) {
      block[At(p)] = static_cast<int>(first.size());
      first.push_back(p);
    }
  }
  const int blocks = static_cast<int>(first.size());
  const auto above = [&](int s, int t) { return s != t && simulates(first[At(s)], first[At(t)]); };
  CLetterNfa r;
  r.m_symbols = m_symbols;
  r.m_nStates = blocks;
  r.m_initial.assign(At(blocks), 0);
  r.m_final.assign(At(blocks), 0);
  for (int p = 0; p < n; ++p) {
    r.m_initial[At(block[At(p)])] |= m_initial[At(p)];
    r.m_final[At(block[At(p)])] = m_final[At(p)];
  }
  std::vector<Move> merged;
  for (const Move& m : m_moves) {
    merged.push_back({block[At(m.from)], m.symbol, block[At(m.to)]});
  }
  std::sort(merged.begin(), merged.end());
  merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
  // Drop p -a-> s when p -a-> t and t simulates s (classes are singletons
  // now, so "simulates" is strict between distinct blocks).
  for (std::size_t i = 0; i < merged.size(); ++i) {
    const Move& m = merged[i];
    bool dominated = false;
    for (std::size_t j = i; j-- > 0 && merged[j].from == m.from && merged[j].symbol == m.symbol && !dominated;) {
      dominated = above(m.to, merged[j].to);
    }
    for (std::size_t j = i + 1;
         j < merged.size() && merged[j].from == m.from && merged[j].symbol == m.symbol && !dominated; ++j) {
      dominated = above(m.to, merged[j].to);
    }
    if (!dominated) {
      r.m_moves.push_back(m);
    }
  }
  std::vector<char> initial = r.m_initial;
  for (int s = 0; s < blocks; ++s) {
    for (int t = 0; t < blocks && initial[At(s)]; ++t) {
      if (r.m_initial[At(t)] && above(s, t)) {
        initial[At(s)] = 0;
      }
    }
  }
  r.m_initial = initial;
  return r.Trimmed();
}

CLetterNfa CLetterNfa::Reduced() const {
  CLetterNfa a = Trimmed();
  for (;;) {
    const int states = a.m_nStates;
    const std::size_t moves = a.m_moves.size();
    a = a.SimulationReduced();
    a = a.Reversed().SimulationReduced().Reversed().Trimmed();
    if (a.m_nStates == states && a.m_moves.size() == moves) {
      return a;
    }
  }
}

std::vector<CLetterNfa> CLetterNfa::SmallForms(const CLanguageDfa* minimal) const {
  std::vector<CLetterNfa> forms;
  CLanguageDfa built;
  CString reason;
  if (minimal != nullptr) {
    forms.push_back(OfDfa(*minimal, m_symbols).Reduced());
  } else if (MinimalDfa(built, reason)) {
    forms.push_back(OfDfa(built, m_symbols).Reduced());
  }
  CLetterNfa reversed;
  if (ReversedConstruction(reversed)) {
    forms.push_back(reversed.Reduced());
  }
  forms.push_back(Reduced());
  return forms;
}
