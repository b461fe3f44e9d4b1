// Step mode's state machine: off, or on at a position 0 ... n, with or
// without practice.
//
// The construction is recorded once, when step mode starts (the model keeps
// every step), from the owner's grammar; its finished records must be the
// window's automaton, or the window was drawn for another grammar and step
// mode is refused.  Only the construction played back is recorded: table
// filling starts from the DFA the grammar builds, not from a recorded
// subset construction.  Each move draws the window's picture anew from the
// records after k steps: for the NFA and the DFA the finished automaton's
// picture with only the part built drawn (DrawBuiltPart), for minimisation
// the DFA with the classes merged so far.  The panel is made anew with it.
// The picture shown before is kept as drawn and put back on leaving, so a
// layered picture comes back without Graphviz being asked again.
//
// Cost per move: the records after k steps (the model's Apply, linear in
// the automaton) and one whole classic drawing.
#include "app/automata/DiagramSteps.h"

#include <algorithm>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/FillingTable.h"
#include "diagrams/StepPicture.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "winlib/ScrollDialog.h"

namespace {

const char* const kStepKeys = "Right or Space: next step   Left: back   Home: first   End: last   Esc: leave";
const char* const kPracticeKeys =
    "Enter: answer   Right or Space: show next   End: show all   Left: back   Home: first   Esc: leave";

// Whether two automata hold the same records (names in order, start,
// finals, alphabet and transitions): enough to tell that the steps were
// recorded for the automaton the window shows.
bool SameRecords(const CAutomaton& a, const CAutomaton& b) {
  if (a.m_nStates != b.m_nStates || a.m_strStart != b.m_strStart || a.m_nSymbols != b.m_nSymbols ||
      a.m_nFinals != b.m_nFinals || a.m_transitions.m_nCount != b.m_transitions.m_nCount) {
    return false;
  }
  for (int i = 0; i < a.m_nStates; ++i) {
    const CState& s = a.m_states[static_cast<std::size_t>(i)];
    const CState& t = b.m_states[static_cast<std::size_t>(i)];
    if (s.m_strName != t.m_strName || s.m_bFinal != t.m_bFinal) return false;
  }
  for (int c = 0; c < a.m_nSymbols; ++c) {
    if (a.m_symbols[static_cast<std::size_t>(c)] != b.m_symbols[static_cast<std::size_t>(c)]) return false;
  }
  return true;
}

}  // namespace

bool CDiagramSteps::Start(Kind kind, const CGrammar& grammar, const CAutomaton& shown, const CDiagramScheme& scheme,
                          bool practice, CString& reason) {
  if (practice && kind == KIND_NFA) {
    reason = "Try It Yourself is offered in the DFA windows: the subset construction and minimisation.";
    return false;
  }
  std::unique_ptr<CStepRecord> record;
  CSubsetSteps* subset = nullptr;
  CFillingSteps* filling = nullptr;
  bool same = false;
  if (kind == KIND_NFA) {
    auto nfaSteps = std::make_unique<CNfaSteps>(CNfaSteps::Record(grammar));
    same = SameRecords(nfaSteps->Nfa(), shown);
    record = std::move(nfaSteps);
  } else if (kind == KIND_SUBSET) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    auto subsetSteps = std::make_unique<CSubsetSteps>(CSubsetSteps::Record(std::move(nfa)));
    CDfa dfa;
    subsetSteps->Apply(subsetSteps->Count(), dfa);
    same = !subsetSteps->IsTruncated() && SameRecords(dfa, shown);
    subset = subsetSteps.get();
    record = std::move(subsetSteps);
  } else {
    CDfa dfa;
    const bool whole = grammar.BuildDfa(dfa) && !dfa.m_bTruncated;
    auto fillingSteps = std::make_unique<CFillingSteps>(CFillingSteps::Record(dfa));
    CDfa minimal;
    fillingSteps->Apply(fillingSteps->Count(), minimal);
    same = whole && SameRecords(minimal, shown);
    filling = fillingSteps.get();
    record = std::move(fillingSteps);
  }
  if (!same) {
    reason = "The window shows the automaton of an earlier grammar; show it again to build it step by step.";
    return false;
  }
  if (practice && filling != nullptr && filling->States() > kMaxFillingTableStates) {
    reason =
        "Try It Yourself on minimisation is answered by clicking pairs in the table, which is drawn for at "
        "most " +
        std::to_string(kMaxFillingTableStates) + " states; this table has " + std::to_string(filling->States()) +
        ".  Build Step by Step (Ctrl+B) shows every round instead.";
    return false;
  }
  Forget();
  m_saved = m_window.GetKeptPicture();
  m_pFinished = std::make_unique<CAutomaton>(shown);
  m_pRecord = std::move(record);
  m_pSubset = subset;
  m_pFilling = filling;
  m_kind = kind;
  m_scheme = scheme;
  const int count = m_pRecord->Count();
  m_nCount = count;
  m_nPosition = 0;
  m_bActive = true;
  m_bPractice = practice;
  m_firstTry.assign(static_cast<std::size_t>(count), -1);
  m_strVerdict.clear();
  m_window.SetOverlayPicture({});
  ShowPicture();
  ShowPanel();
  m_window.ScrollTo(CPoint{0, 0});
  return true;
}

void CDiagramSteps::Forget() {
  const bool had = m_bActive;
  m_bActive = false;
  m_bPractice = false;
  m_pSubset = nullptr;
  m_pFilling = nullptr;
  m_pRecord.reset();
  m_pFinished.reset();
  m_nPosition = 0;
  m_nCount = 0;
  m_firstTry.clear();
  m_picked.clear();
  m_strVerdict.clear();
  m_panel = CStepPanel();
  if (had) {
    m_window.SetViewPanel({});
    Changed();
  }
}

void CDiagramSteps::End() {
  if (!m_bActive) return;
  std::vector<CDrawOp> saved = std::move(m_saved);
  m_saved.clear();
  Forget();
  if (m_window.IsWindow()) {
    const CRect shown = m_window.GetVisiblePicture();
    {
      CPaintDC dc(&m_window);
      dc.Play(saved);
    }
    m_window.ScrollTo(CPoint{shown.left, shown.top});
  }
}

void CDiagramSteps::GoTo(int position) {
  if (!m_bActive) return;
  position = std::clamp(position, 0, m_nCount);
  if (position == m_nPosition) return;
  m_nPosition = position;
  m_strVerdict.clear();
  m_picked.clear();
  ShowPicture();
  ShowPanel();
}

void CDiagramSteps::Refresh() {
  if (m_bActive) ShowPanel();
}

void CDiagramSteps::ShowPicture() {
  if (!m_window.IsWindow()) return;
  if (!m_pRecord) return;
  CAutomaton built;
  m_pRecord->BuiltAfter(m_nPosition, built);
  const CRect shown = m_window.GetVisiblePicture();
  CRect client;
  m_window.GetClientRect(&client);
  {
    CPaintDC dc(&m_window);
    if (m_kind == KIND_FILLING) {
      // Merging renames and removes states: each picture is the DFA of its
      // step, laid out as the window lays out any DFA.
      DrawAutomaton(built, dc, client, m_scheme, WholePictureAffordable(built));
    } else {
      DrawBuiltPart(*m_pFinished, built, dc, client, m_scheme, WholePictureAffordable(*m_pFinished));
    }
  }
  m_window.ScrollTo(CPoint{shown.left, shown.top});
}

CString CDiagramSteps::GetQuestion() const {
  return IsPractising() && m_pRecord ? m_pRecord->Question(m_nPosition) : CString();
}

CSetAnswer::Verdict CDiagramSteps::Answer(const CString& answer) {
  CSetAnswer::Verdict verdict;
  if (!IsPractising() || !m_pSubset || m_nPosition >= m_nCount) {
    verdict.hint = "There is no step left to answer.";
    return verdict;
  }
  verdict = CSetAnswer::Judge(*m_pSubset, m_nPosition, answer);
  if (!Settle(verdict.judged, verdict.right, "That answer cannot be read: ", verdict.hint)) return verdict;
  const CSubsetSteps::Step step = m_pSubset->GetStep(m_nPosition);
  const CString reached = step.target < 0 ? CString("∅") : m_pSubset->SetText(step.target);
  TakeAnsweredStep("Right: " + reached + ".");
  return verdict;
}

void CDiagramSteps::SayWrong(const CString& text) {
  m_strVerdict = text;
  m_verdictColour = kStepWrongColor;
  ShowPanel();
}

bool CDiagramSteps::Settle(bool judged, bool right, const CString& unjudged, const CString& hint) {
  if (!judged) {
    SayWrong(unjudged + hint);
    return false;
  }
  signed char& first = m_firstTry[static_cast<std::size_t>(m_nPosition)];
  if (first < 0) first = right ? 1 : 0;
  if (!right) {
    SayWrong("Not right. " + hint);
    return false;
  }
  return true;
}

void CDiagramSteps::TakeAnsweredStep(const CString& right) {
  m_nPosition += 1;
  ShowPicture();
  m_strVerdict = right;
  m_verdictColour = kStepRightColor;
  ShowPanel();
}

int CDiagramSteps::GetRoundsShown() const { return m_pFilling ? std::min(m_nPosition, m_pFilling->Rounds()) : 0; }

int CDiagramSteps::GetRoundAsked() const {
  if (!IsPractising() || !m_pFilling || m_nPosition >= m_pFilling->Rounds()) return -1;
  return m_nPosition;
}

bool CDiagramSteps::TogglePair(int p, int q) {
  const int round = GetRoundAsked();
  if (round < 0) return false;
  const int n = m_pFilling->States();
  if (p == q || p < 0 || q < 0 || p >= n || q >= n) return false;
  const std::pair<int, int> pair{std::min(p, q), std::max(p, q)};
  const int marked = m_pFilling->MarkedIn(pair.first, pair.second);
  if (marked >= 0 && marked < round) {
    SayWrong(m_pFilling->PairText(pair.first, pair.second) + " was marked in round " + std::to_string(marked) +
             " already; pick the pairs this round marks.");
    return false;
  }
  const auto at = std::find(m_picked.begin(), m_picked.end(), pair);
  if (at == m_picked.end()) {
    m_picked.push_back(pair);
  } else {
    m_picked.erase(at);
  }
  ShowPanel();
  return true;
}

CPairAnswer::Verdict CDiagramSteps::CheckPairs() {
  CPairAnswer::Verdict verdict;
  const int round = GetRoundAsked();
  if (round < 0) {
    verdict.hint = "There is no round left to answer.";
    return verdict;
  }
  verdict = CPairAnswer::Judge(*m_pFilling, round, m_picked);
  if (!Settle(verdict.judged, verdict.right, "That answer cannot be judged: ", verdict.hint)) return verdict;
  m_picked.clear();
  TakeAnsweredStep("Right: round " + std::to_string(round) + " marks " +
                   std::to_string(m_pFilling->MarkedPairs(round).size()) + " pairs.");
  return verdict;
}

int CDiagramSteps::GetRightFirstTime() const {
  return static_cast<int>(std::count(m_firstTry.begin(), m_firstTry.end(), 1));
}

int CDiagramSteps::GetAnswered() const {
  return static_cast<int>(m_firstTry.size()) - static_cast<int>(std::count(m_firstTry.begin(), m_firstTry.end(), -1));
}

CString CDiagramSteps::GetScoreText() const {
  return "Right at the first try: " + std::to_string(GetRightFirstTime()) + " of " + std::to_string(GetAnswered()) +
         " answered";
}

void CDiagramSteps::MakePanel() {
  CStepPanel panel;
  // A question is about the step to come: "Step 1 of 6" asks for the first.
  const CString question = m_nCount > 0 && IsPractising() ? GetQuestion() : CString();
  panel.m_strStep =
      "Step " + std::to_string(question.empty() ? m_nPosition : m_nPosition + 1) + " of " + std::to_string(m_nCount);
  if (m_nCount == 0) {
    panel.m_strText = "nothing to build step by step: the picture is the finished automaton.";
  } else if (!question.empty()) {
    panel.m_strText = question;
    if (m_pSubset) panel.m_strText += "  Press Enter to answer.";
    if (m_pFilling && !m_picked.empty()) {
      panel.m_strText += "  Picked: ";
      for (std::size_t k = 0; k < m_picked.size(); ++k) {
        panel.m_strText += (k == 0 ? "" : ", ") + m_pFilling->PairText(m_picked[k].first, m_picked[k].second);
      }
    }
  } else if (m_nPosition == 0) {
    panel.m_strText = m_pRecord->BuiltText();
  } else {
    panel.m_strText = m_pRecord->Text(m_nPosition - 1);
    if (m_nPosition == m_nCount) panel.m_strText += "  Done: this is the finished automaton.";
  }
  panel.m_strKeys = IsPractising() ? kPracticeKeys : kStepKeys;
  panel.m_strVerdict = m_strVerdict;
  panel.m_verdictColour = m_verdictColour;
  if (IsPractising()) panel.m_strScore = GetScoreText();
  if (m_pSubset) {
    const CNfa& nfa = m_pSubset->Nfa();
    std::vector<CString> heading{"DFA state", "NFA set"};
    for (int c = 0; c < m_pSubset->Symbols(); ++c)
      heading.push_back(CString(1, nfa.m_symbols[static_cast<std::size_t>(c)]));
    panel.m_table.push_back(heading);
    for (const CSubsetSteps::Row& row : m_pSubset->Rows(m_nPosition)) {
      std::vector<CString> cells{CSubsetSteps::StateName(row.state), m_pSubset->SetText(row.state)};
      for (int target : row.targets) {
        cells.push_back(target == CSubsetSteps::CELL_PENDING ? CString()
                        : target == CSubsetSteps::CELL_EMPTY ? CString("∅")
                                                             : CSubsetSteps::StateName(target));
      }
      panel.m_table.push_back(cells);
    }
    // The cell of the pair taken last, or in practice the one asked about.
    const int current = IsPractising() ? m_nPosition : m_nPosition - 1;
    if (current >= 0 && current < m_nCount) {
      const CSubsetSteps::Step step = m_pSubset->GetStep(current);
      panel.m_nCurrentRow = step.from + 1;
      panel.m_nCurrentColumn = step.symbol + 2;
    }
  }
  m_panel = panel;
}

void CDiagramSteps::ShowPanel() {
  if (!m_window.IsWindow()) return;
  MakePanel();
  CRect client;
  m_window.GetClientRect(&client);
  CDC panel;
  int top = 0;
  int bottom = 0;
  DrawStepPanel(panel, client, m_panel, top, bottom);
  m_window.SetViewPanel(panel.GetOps(), top, bottom);
  Changed();
}
