// The automaton windows' step mode: Build Step by Step and Try It Yourself
// in the right-click menu and on the keyboard.
//
// The NFA window plays the grammar-to-NFA construction, the DFA window the
// subset construction or, when it shows the minimised DFA, minimisation by
// table filling.  The construction is recorded from the owner's working
// grammar, which is the grammar the window was drawn for: every change of
// the grammar rebuilds the window (CMainDlg::RebuildAutomatonWindows), and
// the new picture ends step mode.  Practice is offered where there is an
// answer to give: the subset construction's NFA sets and the rounds of
// table filling.
#include "app/automata/AutomatonDlg.h"
#include "app/automata/DiagramOwner.h"
#include "app/automata/FillingTableDlg.h"
#include "app/automata/StepAnswerDlg.h"
#include "diagrams/classic/LabelContrast.h"

namespace {

const char* const kCaption = "Build Step by Step";

}  // namespace

bool CAutomatonDlg::StartSteps(bool practice) {
  const CGrammar* grammar = DiagramOwnerGrammar(*this);
  if (!m_pAutomaton || grammar == nullptr || !IsWindow()) return false;
  const CDiagramSteps::Kind kind = GetStepKind();
  m_run.End();
  m_steps.End();
  m_scheme.m_bHighContrastLabels = GetHighContrastLabels();
  CString reason;
  bool started = false;
  {
    CWaitCursor wait;
    started = m_steps.Start(kind, *grammar, *m_pAutomaton, m_scheme, practice, reason);
  }
  if (!started) {
    MessageBox(reason, kCaption, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void CAutomatonDlg::AnswerStep() {
  if (!m_steps.IsPractising()) return;
  if (m_steps.GetFilling() != nullptr) {
    m_steps.CheckPairs();
    return;
  }
  const CString question = m_steps.GetQuestion();
  if (question.empty()) return;
  CStepAnswerDlg dialog(this);
  dialog.m_strQuestion = question;
  if (dialog.DoModal() != IDOK) return;
  m_steps.Answer(dialog.m_strAnswer);
}

bool CAutomatonDlg::StepEntry(CDiagramMenuEntry& entry) const {
  const bool on = m_steps.IsActive();
  const bool practice = m_steps.IsPractising();
  const bool atStart = on && m_steps.GetPosition() == 0;
  const bool atEnd = on && m_steps.GetPosition() == m_steps.GetCount();
  switch (entry.id) {
    case ID_STEPS_BUILD:
      entry.enabled = m_pAutomaton != nullptr;
      entry.checked = on && !practice;
      return true;
    case ID_STEPS_PRACTICE:
      entry.enabled = m_pAutomaton != nullptr && GetStepKind() != CDiagramSteps::KIND_NFA;
      entry.checked = practice;
      return true;
    case ID_STEPS_NEXT:
    case ID_STEPS_LAST: entry.enabled = !atEnd; return on && !practice;
    case ID_STEPS_ANSWER:
    case ID_STEPS_SHOW_NEXT:
    case ID_STEPS_SHOW_ALL: entry.enabled = !atEnd; return practice;
    case ID_STEPS_BACK:
    case ID_STEPS_FIRST: entry.enabled = !atStart; return on;
    case ID_STEPS_CLOSE: return on;
    default: return false;
  }
}

bool CAutomatonDlg::OnStepCommand(int id) {
  switch (id) {
    case ID_STEPS_BUILD: StartSteps(false); return true;
    case ID_STEPS_PRACTICE: StartSteps(true); return true;
    case ID_STEPS_NEXT: m_steps.Next(); return true;
    case ID_STEPS_BACK: m_steps.Back(); return true;
    case ID_STEPS_FIRST: m_steps.First(); return true;
    case ID_STEPS_LAST: m_steps.Last(); return true;
    case ID_STEPS_ANSWER: AnswerStep(); return true;
    // In practice Show Next and Show All take the steps unscored: Next and Last.
    case ID_STEPS_SHOW_NEXT: m_steps.Next(); return true;
    case ID_STEPS_SHOW_ALL: m_steps.Last(); return true;
    case ID_STEPS_CLOSE: m_steps.End(); return true;
    default: return false;
  }
}

bool CAutomatonDlg::OnStepKey(unsigned nChar, unsigned nModifiers) {
  if (nModifiers == MOD_CONTROL && (nChar == 'B' || nChar == 'T')) {
    if (nChar == 'B' || GetStepKind() != CDiagramSteps::KIND_NFA) StartSteps(nChar == 'T');
    return true;
  }
  if (!m_steps.IsActive() || nModifiers != 0) return false;
  const bool practice = m_steps.IsPractising();
  switch (nChar) {
    case VK_RIGHT:
    case VK_SPACE: OnStepCommand(practice ? ID_STEPS_SHOW_NEXT : ID_STEPS_NEXT); return true;
    case VK_LEFT: m_steps.Back(); return true;
    case VK_HOME: m_steps.First(); return true;
    case VK_END: OnStepCommand(practice ? ID_STEPS_SHOW_ALL : ID_STEPS_LAST); return true;
    case VK_ESCAPE: m_steps.End(); return true;
    case VK_RETURN:
      if (!practice) return false;
      AnswerStep();
      return true;
    default: return false;
  }
}

void CAutomatonDlg::SyncFillingTable() {
  const CFillingSteps* filling = m_steps.IsActive() ? m_steps.GetFilling() : nullptr;
  if (filling == nullptr || !IsWindow()) {
    // Hidden, not destroyed: this may run inside one of its own handlers.
    if (m_pFillingTable && m_pFillingTable->IsWindow()) m_pFillingTable->ShowWindow(SW_HIDE);
    return;
  }
  if (!m_pFillingTable) m_pFillingTable = std::make_unique<CFillingTableDlg>();
  CFillingTableDlg& table = *m_pFillingTable;
  const bool opening = !table.IsWindow();
  if (opening) {
    table.Create(this);
    table.m_onPair = [this](int p, int q) { m_steps.TogglePair(p, q); };
    table.m_onKey = [this](unsigned nChar, unsigned nModifiers) { return OnStepKey(nChar, nModifiers); };
  }
  if (!table.IsWindowVisible()) table.ShowWindow(SW_SHOW);
  const int rounds = m_steps.GetRoundsShown();
  const CString title = rounds == 0 ? CString("Pairs of states: no round marked yet")
                        : rounds == filling->Rounds()
                            ? CString("After every round: = marks the pairs of equivalent states")
                            : "After round " + std::to_string(rounds - 1) + ": pink marks its pairs";
  table.ShowTable(*filling, rounds, m_steps.GetPicked(), title);
  if (opening) table.FitBeside(*this);  // its size follows the table drawn
}
