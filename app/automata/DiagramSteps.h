// A construction shown step by step on an automaton window: the NFA from
// the grammar one production at a time, or the subset construction one
// (DFA state, symbol) pair at a time.  The window's picture becomes the part
// built so far, drawn where the finished picture has it; a panel in client
// pixels says what the step did ("Step k of n"), with the subset table
// below.  Minimisation plays table filling: its rounds of marked pairs (the
// triangular table is the window's companion, CFillingTableDlg), then one
// merge of equivalent states per step.  Practice mode asks instead: the
// student gives the NFA set the current pair reaches, or picks the pairs the
// current round marks, and is told right or wrong, with a hint; a score
// counts the answers right at the first try.
//
// Position k (0 ... n) is the number of steps taken: 0 shows what exists
// before the first step, n the finished picture, which is the window's own
// picture call for call.  Leaving puts back exactly the picture the window
// showed before (whichever layout drew it).
//
// The window holds one record (steps/StepRecord.h) and asks it for the
// texts, the pictures and the questions; only the answers differ in kind (a
// set typed for the subset construction, pairs picked in the table for
// table filling), and for them the record is also held by its own type.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "automata/Automaton.h"
#include "diagrams/StepPanel.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "grammar/Grammar.h"
#include "steps/FillingSteps.h"
#include "steps/NfaSteps.h"
#include "steps/PairAnswer.h"
#include "steps/SetAnswer.h"
#include "steps/StepRecord.h"
#include "steps/SubsetSteps.h"

class CScrollDialog;

class CDiagramSteps {
 public:
  enum Kind { KIND_NFA, KIND_SUBSET, KIND_FILLING };

  explicit CDiagramSteps(CScrollDialog& window) : m_window(window) {}

  // Records the construction of `shown` (the window's automaton, of kind
  // `kind`) from `grammar` and enters step mode at position 0 (practice mode
  // when `practice`), drawing in `scheme`.  False, with the reason and
  // nothing changed, when the records are no construction of `shown` (the
  // grammar has changed since it was drawn) or practice is not offered for
  // this kind (or this size: the table of pairs is drawn for at most
  // kMaxFillingTableStates states).
  bool Start(Kind kind, const CGrammar& grammar, const CAutomaton& shown, const CDiagramScheme& scheme, bool practice,
             CString& reason);
  // Leaves step mode and puts back the window's picture; nothing when off.
  void End();
  // Leaves step mode without drawing anything (the window is about to show
  // another picture, or to close).
  void Forget();

  bool IsActive() const { return m_bActive; }
  bool IsPractising() const { return m_bActive && m_bPractice; }
  Kind GetKind() const { return m_kind; }
  int GetPosition() const { return m_nPosition; }
  int GetCount() const { return m_nCount; }

  void Next() { GoTo(m_nPosition + 1); }
  void Back() { GoTo(m_nPosition - 1); }
  void First() { GoTo(0); }
  void Last() { GoTo(m_nCount); }
  // Draws the panel again for the view now shown (scroll, zoom, resize).
  void Refresh();

  // Practice: the question of the current step ("Your turn: q0 = {S} on a
  // reaches which NFA set?  Write it as S,A or {S, A}; {} for none."); empty
  // when the step asks none or there is no practice.
  CString GetQuestion() const;
  // Judges `answer` to the current step.  Right: the step is taken.
  // Wrong: the hint is shown and the step stays.  Malformed: the hint is
  // shown and nothing else changes (no score either).
  CSetAnswer::Verdict Answer(const CString& answer);
  // "Right at the first try: 2 of 3 answered".
  CString GetScoreText() const;
  int GetRightFirstTime() const;
  int GetAnswered() const;
  // The panel's verdict line (empty when none).
  const CString& GetVerdict() const { return m_strVerdict; }
  // The panel as last drawn.
  const CStepPanel& GetPanel() const { return m_panel; }

  // Table filling: the recorded rounds and merges (null for the other
  // kinds), the rounds shown at the current position, and the round the
  // current step asks for in practice (-1 when it asks for none).
  const CFillingSteps* GetFilling() const { return m_pFilling; }
  int GetRoundsShown() const;
  int GetRoundAsked() const;
  // Practice of table filling: the pairs picked for the round asked, each
  // (lower, higher).  TogglePair picks or drops a pair; a pair that is no
  // pair of the table, or was marked in an earlier round, is refused with a
  // hint and changes nothing.  CheckPairs judges the picks: right takes the
  // round, wrong shows the hint and keeps the picks.
  const std::vector<std::pair<int, int>>& GetPicked() const { return m_picked; }
  bool TogglePair(int p, int q);
  CPairAnswer::Verdict CheckPairs();

  // Called after every change of step mode: a move, an answer, the end.
  std::function<void()> m_onChange;

 private:
  void GoTo(int position);
  void ShowPicture();
  void ShowPanel();
  // Shows `text` as the verdict, in the colour of a wrong answer.
  void SayWrong(const CString& text);
  // Settles an answer to the step at the current position: one that could
  // not be judged changes nothing but the verdict (`unjudged` and the hint);
  // a judged one is counted at its first try.  True when it is right: the
  // caller then takes the step with TakeAnsweredStep.
  bool Settle(bool judged, bool right, const CString& unjudged, const CString& hint);
  // Takes the answered step and says `right` in the colour of a right answer.
  void TakeAnsweredStep(const CString& right);
  void MakePanel();
  void Changed() {
    if (m_onChange) m_onChange();
  }

  CScrollDialog& m_window;
  bool m_bActive = false;
  bool m_bPractice = false;
  Kind m_kind = KIND_NFA;
  int m_nPosition = 0;
  int m_nCount = 0;
  CDiagramScheme m_scheme;
  std::unique_ptr<CAutomaton> m_pFinished;  // the window's automaton, laid out for every step
  std::vector<CDrawOp> m_saved;             // the window's picture before step mode
  std::unique_ptr<CStepRecord> m_pRecord;   // the construction played back
  // The record again by its own type, for the answers; null for the others.
  CSubsetSteps* m_pSubset = nullptr;
  CFillingSteps* m_pFilling = nullptr;
  // Practice: per step, -1 not answered yet, 0 wrong at the first try, 1 right.
  std::vector<signed char> m_firstTry;
  std::vector<std::pair<int, int>> m_picked;
  CString m_strVerdict;
  COLORREF m_verdictColour = RGB(0, 0, 0);
  CStepPanel m_panel;
};
