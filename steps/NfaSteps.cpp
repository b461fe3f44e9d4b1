// Recording the grammar-to-NFA construction.
//
// The steps come from the construction's own walk (NfaWalk.h), through a
// third sink beside those of BuildNfa and BuildDfa, so their order is the
// construction's by definition: the variables' states, then the first pass
// (empty and all-terminal right sides), the start state, then the second
// pass (right sides ending in a variable).  The sink builds the NFA with
// the automaton's public adding operations and, since every addition lands
// at the end of the states, the final names or the table, a step is just
// where each of those three lists stood before and after it: six integers,
// whatever the size of the grammar.  Texts are made only when asked for.
//
// Guarantee: applying every step gives the records BuildNfa makes (tests
// compare the text forms on random grammars).  Cost: that of BuildNfa's
// additions plus a constant per production.
#include "steps/NfaSteps.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "automata/construct/NfaWalk.h"

class CNfaStepSink {
 public:
  struct Node {
    int at;              // the position of the state read from, -1 for none
    std::uint64_t hash;  // its name's NameHash
  };

  explicit CNfaStepSink(CNfaSteps& steps) : m_steps(steps), m_nfa(steps.m_nfa) { Open(CNfaSteps::STEP_VARIABLES, -1); }

  void AddSymbol(char symbol) { m_nfa.AddSymbol(symbol); }
  void AddState(const CString& name) { m_nfa.AddState(name); }
  void SetFinal(const CString& name) { m_nfa.SetFinalState(name); }
  void SetStart(const CString& name) {
    Open(CNfaSteps::STEP_START, -1);
    m_nfa.SetStartState(name);
  }
  void Production(int index) { Open(CNfaSteps::STEP_PRODUCTION, index); }

  Node Begin(const CString& from, const CString& /*right*/) {
    const int at = m_nfa.FindState(from);
    return {at, at < 0 ? 0 : CAutomaton::NameHash(from)};
  }
  Node Step(const Node& current, const CString& right, int k) {
    CString rest = right.substr(static_cast<std::size_t>(k));
    const std::uint64_t hash = CAutomaton::NameHash(rest);
    const int at = m_nfa.AddState(std::move(rest), hash);
    m_nfa.AddTransition(Name(current.at), current.hash, right[k - 1], Name(at), hash);
    return {at, hash};
  }
  void Last(const Node& current, char symbol, const CString& last) {
    m_nfa.AddTransition(Name(current.at), current.hash, symbol, last, CAutomaton::NameHash(last));
  }

  // Closes the last step.
  void Finish() { Close(); }

 private:
  CNfaSteps& m_steps;
  CNfa& m_nfa;
  bool m_bOpen = false;

  const CString& Name(int at) const { return m_nfa.m_states[static_cast<std::size_t>(at)].m_strName; }
  void Close() {
    if (m_bOpen) {
      CNfaSteps::Step& step = m_steps.m_steps.back();
      step.endState = m_nfa.m_nStates;
      step.endFinal = m_nfa.m_nFinals;
      step.endTransition = m_nfa.m_transitions.m_nCount;
    }
  }
  void Open(CNfaSteps::Kind kind, int production) {
    Close();
    CNfaSteps::Step step;
    step.kind = kind;
    step.production = production;
    step.firstState = m_nfa.m_nStates;
    step.firstFinal = m_nfa.m_nFinals;
    step.firstTransition = m_nfa.m_transitions.m_nCount;
    m_steps.m_steps.push_back(step);
    m_bOpen = true;
  }
};

CNfaSteps CNfaSteps::Record(const CGrammar& grammar) {
  CNfaSteps steps;
  if (!nfa_walk::Builds(grammar)) {
    return steps;
  }
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  for (int i = 0; i < productions; ++i) {
    steps.m_productions.push_back(grammar.m_productions[i].GetText());
  }
  const int letters = nfa_walk::Letters(grammar);
  steps.m_nfa.Reserve(std::clamp(grammar.m_nVariables, 0, MAX_SYMBOLS) + 1 + letters, letters);
  CNfaStepSink sink(steps);
  nfa_walk::WalkNfa(grammar, sink);
  sink.Finish();
  return steps;
}

namespace {

// "a, b, c" of the names at the given positions.
template <typename NameAt>
CString JoinNames(int first, int end, NameAt nameAt) {
  CString text;
  for (int i = first; i < end; ++i) {
    text += (i == first ? "" : ", ") + nameAt(i);
  }
  return text;
}

bool IsVariableName(const CString& name) { return name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z'; }

}  // namespace

CString CNfaSteps::Text(int i) const {
  if (i < 0 || i >= Count()) {
    return "";
  }
  const Step& step = m_steps[static_cast<std::size_t>(i)];
  const auto stateName = [&](int at) { return m_nfa.m_states[static_cast<std::size_t>(at)].m_strName; };
  const auto finalName = [&](int at) { return m_nfa.m_strFinals[static_cast<std::size_t>(at)]; };
  if (step.kind == STEP_VARIABLES) {
    CString symbols;
    for (int c = 0; c < m_nfa.m_nSymbols; ++c) {
      symbols += (c == 0 ? "" : ", ") + CString(1, m_nfa.m_symbols[static_cast<std::size_t>(c)]);
    }
    CString text = m_nfa.m_nSymbols == 0 ? "No symbols" : "Symbols " + symbols;
    if (step.endState == step.firstState) {
      return text + "; no variables, so no states yet";
    }
    return text + "; one state per variable: " + JoinNames(step.firstState, step.endState, stateName);
  }
  if (step.kind == STEP_START) {
    if (m_nfa.m_strStart.empty()) {
      return "No start state: no start variable is chosen and there is no state @";
    }
    if (m_nfa.m_strStart == CString(1, EMPTY_SYMBOL)) {
      return "No start variable is chosen: the start state is @";
    }
    return "Start state " + m_nfa.m_strStart;
  }

  // A production: its new states by kind, the states it makes final, its
  // new edges.
  std::vector<CString> parts;
  CString chains;
  int chainCount = 0;
  for (int at = step.firstState; at < step.endState; ++at) {
    const CString& name = stateName(at);
    if (name == CString(1, EMPTY_SYMBOL)) {
      parts.push_back("new accepting state @");
    } else if (IsVariableName(name)) {
      parts.push_back("new state " + name);
    } else {
      chains += (chainCount++ == 0 ? "" : ", ") + name;
    }
  }
  if (chainCount > 0) {
    parts.push_back((chainCount == 1 ? "new chain state " : "new chain states ") + chains);
  }
  for (int f = step.firstFinal; f < step.endFinal; ++f) {
    if (finalName(f) != CString(1, EMPTY_SYMBOL)) {
      parts.push_back(finalName(f) + " becomes final");
    }
  }
  if (step.endTransition > step.firstTransition) {
    CString edges;
    for (int e = step.firstTransition; e < step.endTransition; ++e) {
      const CTransition& edge = m_nfa.m_transitions.m_items[static_cast<std::size_t>(e)];
      edges += (e == step.firstTransition ? "" : ", ") + edge.m_strFrom + " -" + CString(1, edge.m_chSymbol) + "-> " +
               edge.GetTarget(0);
    }
    parts.push_back((step.endTransition - step.firstTransition == 1 ? "edge " : "edges ") + edges);
  }
  const CString production = step.production >= 0 && step.production < static_cast<int>(m_productions.size())
                                 ? m_productions[static_cast<std::size_t>(step.production)]
                                 : CString("?");
  if (parts.empty()) {
    return production + ": adds nothing new (its states, final flags and edges exist already)";
  }
  CString text = production + ": ";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    text += (p == 0 ? "" : "; ") + parts[p];
  }
  return text;
}

void CNfaSteps::Apply(int count, CNfa& nfa) const {
  count = std::clamp(count, 0, Count());
  for (int i = 0; i < count; ++i) {
    const Step& step = m_steps[static_cast<std::size_t>(i)];
    if (step.kind == STEP_VARIABLES) {
      for (int c = 0; c < m_nfa.m_nSymbols; ++c) {
        nfa.AddSymbol(m_nfa.m_symbols[static_cast<std::size_t>(c)]);
      }
    }
    if (step.kind == STEP_START && !m_nfa.m_strStart.empty()) {
      nfa.SetStartState(m_nfa.m_strStart);
    }
    for (int at = step.firstState; at < step.endState; ++at) {
      nfa.AddState(m_nfa.m_states[static_cast<std::size_t>(at)].m_strName);
    }
    for (int f = step.firstFinal; f < step.endFinal; ++f) {
      nfa.SetFinalState(m_nfa.m_strFinals[static_cast<std::size_t>(f)]);
    }
    for (int e = step.firstTransition; e < step.endTransition; ++e) {
      const CTransition& edge = m_nfa.m_transitions.m_items[static_cast<std::size_t>(e)];
      nfa.AddTransition(edge.m_strFrom, edge.m_chSymbol, edge.m_nTargets, edge.m_strTargets.data());
    }
  }
}

CString CNfaSteps::BuiltText() const { return "nothing built yet; Right or Space takes the first step."; }

void CNfaSteps::BuiltAfter(int count, CAutomaton& built) const { ApplyInto<CNfa>(*this, count, built); }
