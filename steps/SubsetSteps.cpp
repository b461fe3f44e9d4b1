// Recording the subset construction.
//
// The steps are the construction's own table (automata/construct/
// SubsetTable.h), asked to keep every state's set: its pairs, row by row,
// are the (state, symbol) pairs in the order the construction takes them,
// and a pair makes a state exactly when its target is the next number not
// seen yet.  So a step costs one integer (the table's entry); the sets are
// kept once per DFA state, as NFA positions; the texts are made when asked
// for.  Nothing here decides an order of its own, so the steps cannot drift
// from the construction.
//
// Replaying stores the transitions as ConstructDfa does: those that made a
// state first, in the order taken, then the others in the order taken;
// states are named by CDfa::NextStateName.  So replaying every step gives
// the DFA of ToDfa exactly (tests compare text forms on random grammars).
//
// Cost: the construction's, plus writing each DFA state's members once (as
// the table's NFA ids); a set is made into sorted NFA positions only when a
// step shows it.  The long chains' 249 sets hold three million members: kept
// as ids they cost 12 MB and no time to speak of; sorted for every state up
// front they cost ten times the construction.
#include "steps/SubsetSteps.h"

#include <algorithm>
#include <string>
#include <utility>

#include "automata/construct/IntegerNfa.h"
#include "automata/construct/SubsetTable.h"

CSubsetSteps CSubsetSteps::Record(CNfa nfa) {
  CSubsetSteps steps;
  steps.m_nfa = std::move(nfa);
  const CNfa& records = steps.m_nfa;
  const int symbols = std::clamp(records.m_nSymbols, 0, static_cast<int>(records.m_symbols.size()));
  steps.m_nSymbols = symbols;
  const CIntegerNfa form = CIntegerNfa::FromRecords(records);
  std::vector<int> columns(static_cast<std::size_t>(symbols));
  for (int c = 0; c < symbols; ++c) {
    columns[static_cast<std::size_t>(c)] = c;
  }
  CSubsetTable::Limits limits;
  limits.maxStates = MAX_DFA_STATES;
  CSubsetTable table = CSubsetTable::Build(form, form.Finals(records), columns, false, limits, true);
  steps.m_next = std::move(table.m_next);
  steps.m_final = std::move(table.m_final);
  if (!steps.m_final.empty()) {
    steps.m_final[0] = records.IsFinalState(records.m_strStart) ? 1 : 0;
  }
  steps.m_bTruncated = table.m_stop != CSubsetTable::STOP_NONE;
  // States are numbered in order of discovery, so the step that makes
  // state j is the first whose target is j.
  steps.m_madeBy.assign(static_cast<std::size_t>(table.m_nStates), -1);
  int made = 0;
  for (int i = 0; i < static_cast<int>(steps.m_next.size()); ++i) {
    if (steps.m_next[static_cast<std::size_t>(i)] == made + 1) {
      steps.m_madeBy[static_cast<std::size_t>(++made)] = i;
    }
  }

  // The sets as the table found them (NFA ids); SetOf makes positions
  // of them when a step is shown.
  steps.m_sets = std::move(table.m_members);
  steps.m_setStart = std::move(table.m_memberStart);
  steps.m_positions = form.Positions();
  return steps;
}

CSubsetSteps::Step CSubsetSteps::GetStep(int i) const {
  Step step;
  if (i < 0 || i >= Count() || m_nSymbols == 0) {
    return step;
  }
  step.from = i / m_nSymbols;
  step.symbol = i % m_nSymbols;
  step.target = m_next[static_cast<std::size_t>(i)];
  step.made = step.target > 0 && m_madeBy[static_cast<std::size_t>(step.target)] == i;
  return step;
}

CString CSubsetSteps::StateName(int state) { return "q" + std::to_string(state); }

std::vector<int> CSubsetSteps::SetOf(int state) const {
  if (state < 0 || state >= States()) {
    return {};
  }
  std::vector<int> positions;
  positions.reserve(static_cast<std::size_t>(m_setStart[static_cast<std::size_t>(state) + 1] -
                                             m_setStart[static_cast<std::size_t>(state)]));
  for (int k = m_setStart[static_cast<std::size_t>(state)]; k < m_setStart[static_cast<std::size_t>(state) + 1]; ++k) {
    positions.push_back(m_positions[static_cast<std::size_t>(m_sets[static_cast<std::size_t>(k)])]);
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

CString CSubsetSteps::SetText(const std::vector<int>& positions) const {
  if (positions.empty()) {
    return "∅";
  }
  CString text = "{";
  for (std::size_t k = 0; k < positions.size(); ++k) {
    text += (k == 0 ? "" : ", ") + m_nfa.m_states[static_cast<std::size_t>(positions[k])].m_strName;
  }
  return text + "}";
}

CString CSubsetSteps::Text(int i) const {
  if (i < 0 || i >= Count()) {
    return "";
  }
  const Step step = GetStep(i);
  CString text = StateName(step.from) + " = " + SetText(step.from) + " on " +
                 CString(1, m_nfa.m_symbols[static_cast<std::size_t>(step.symbol)]) + " → ";
  if (step.target < 0) {
    return text + "∅: no transition";
  }
  text += SetText(step.target) + ": ";
  if (!step.made) {
    return text + StateName(step.target) + ", seen before";
  }
  text += "new state " + StateName(step.target);
  if (IsFinal(step.target)) {
    CString finals;
    int count = 0;
    for (const int at : SetOf(step.target)) {
      if (m_nfa.m_states[static_cast<std::size_t>(at)].m_bFinal) {
        finals += (count++ == 0 ? "" : ", ") + m_nfa.m_states[static_cast<std::size_t>(at)].m_strName;
      }
    }
    text += ", final because it holds " + finals;
  }
  return text;
}

std::vector<CSubsetSteps::Row> CSubsetSteps::Rows(int count) const {
  count = std::clamp(count, 0, Count());
  std::vector<Row> rows;
  if (States() > 0) {
    rows.push_back({0, std::vector<int>(static_cast<std::size_t>(m_nSymbols), CELL_PENDING)});
  }
  // Invariant: rows holds every state made by the steps before i.
  for (int i = 0; i < count; ++i) {
    const int target = m_next[static_cast<std::size_t>(i)];
    rows[static_cast<std::size_t>(i / m_nSymbols)].targets[static_cast<std::size_t>(i % m_nSymbols)] =
        target < 0 ? CELL_EMPTY : target;
    if (target == static_cast<int>(rows.size())) {
      rows.push_back({target, std::vector<int>(static_cast<std::size_t>(m_nSymbols), CELL_PENDING)});
    }
  }
  return rows;
}

void CSubsetSteps::Apply(int count, CDfa& dfa) const {
  count = std::clamp(count, 0, Count());
  dfa.m_symbols.assign(m_nfa.m_symbols.begin(), m_nfa.m_symbols.begin() + m_nSymbols);
  dfa.m_nSymbols = m_nSymbols;
  if (States() == 0) {
    return;
  }
  std::vector<CString> names{dfa.NextStateName()};
  dfa.AppendState(names[0], IsFinal(0));
  dfa.m_strStart = names[0];
  std::vector<int> making;  // the steps that made a state, in order
  std::vector<int> others;  // the other steps with a transition, in order
  for (int i = 0; i < count; ++i) {
    const int target = m_next[static_cast<std::size_t>(i)];
    if (target == static_cast<int>(names.size())) {
      names.push_back(dfa.NextStateName());
      dfa.AppendState(names.back(), IsFinal(target));
      if (IsFinal(target)) {
        dfa.m_strFinals.push_back(names.back());
        dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
      }
      making.push_back(i);
    } else if (target >= 0) {
      others.push_back(i);
    }
  }
  for (const std::vector<int>* list : {&making, &others}) {
    for (const int i : *list) {
      const CString& to = names[static_cast<std::size_t>(m_next[static_cast<std::size_t>(i)])];
      dfa.m_transitions.Add(names[static_cast<std::size_t>(i / m_nSymbols)],
                            m_nfa.m_symbols[static_cast<std::size_t>(i % m_nSymbols)], 1, &to);
    }
  }
  dfa.m_bTruncated = m_bTruncated && count == Count();
}

CString CSubsetSteps::BuiltText() const {
  return "the start state q0 = " + SetText(0) + "; Right or Space takes the first (state, symbol) pair.";
}

void CSubsetSteps::BuiltAfter(int count, CAutomaton& built) const { ApplyInto<CDfa>(*this, count, built); }

CString CSubsetSteps::Question(int i) const {
  if (i < 0 || i >= Count()) return CString();
  const Step step = GetStep(i);
  // How to write a set, in the NFA's own names: "S,A or {S, A}".
  CString bare;
  CString braced;
  for (int p = 0; p < m_nfa.m_nStates && p < 2; ++p) {
    const CString& name = m_nfa.m_states[static_cast<std::size_t>(p)].m_strName;
    bare += (p == 0 ? "" : ",") + name;
    braced += (p == 0 ? "" : ", ") + name;
  }
  return "Your turn: " + StateName(step.from) + " = " + SetText(step.from) + " on " +
         CString(1, m_nfa.m_symbols[static_cast<std::size_t>(step.symbol)]) + " reaches which NFA set?  Write it as " +
         bare + " or {" + braced + "}; {} for none.";
}
