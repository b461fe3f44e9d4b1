// The main window's automaton and substring commands.
//
// NFA > Show, DFA > Show and DFA > Minimize share their first steps, whose
// order the user can see: a visible window of the command is closed first,
// even when the command is then refused; a left-linear grammar is refused
// before an empty one; the string dialog's terminals are refreshed even when
// the grammar then turns out to have no productions.  Each command builds its
// automaton on the spot (the DFA commands straight from the grammar, since
// they never show the NFA), creates its window, shows it and draws the
// automaton into it; the window keeps that picture, and takes the automaton
// over for its other layout, its DOT file and running strings on it.
// Left to itself, the window would draw the unminimised automaton while
// still hidden, a picture nobody sees since the command's drawing replaces
// it; the command hands over the automaton it is about to draw instead, so
// that each command builds its automaton once and draws it once.  A DFA that
// would need more than MAX_DFA_STATES states is refused before any window
// opens.
//
// String > Substrings Accepted collects the candidate substrings of the last
// accepted string, tests "@", the whole string and every candidate for a
// derivation, and fills the browser and the derivation tree window with the
// accepted strings and their whole derivations.  The collection stops at
// MAX_CANDIDATES candidates, and the user is told so.  A browser or tree
// window still open from an earlier run is closed as soon as its data is
// about to be replaced: it would otherwise page through, or draw, strings
// and derivations of the new run under the old picture.
//
// A run of a long string holds a hundred thousand candidates, as many accepted
// strings and their derivations.  Each text is kept once: the candidates in
// one arena, the browser's accepted strings as numbers of candidates in it,
// the tree window's derivations as links into the run's derivation store.
// Once the browser and the tree window are both closed nothing can show them
// again (a new run collects afresh), so they are freed then, and the process
// gives the memory back (the C library would keep it).  The automaton
// commands give back what their automata held as soon as they have drawn
// them, and the windows when they close; the heap keeps up to
// kFreeHeapKeptForReuse of it for the next command, which would otherwise
// spend a third of its time faulting the same pages in again.
#include <algorithm>
#include <string>
#include <utility>

#include "app/main/ChildWindows.h"
#include "app/main/MainDlg.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "substrings/SubstringRun.h"
#include "winlib/App.h"
#include "winlib/Wnd.h"

namespace {

const char* const kInvalidOperation = "Invalid Operation";

void DestroyIfVisible(CDialog& dlg) {
  if (dlg.IsWindow() && dlg.IsWindowVisible()) {
    dlg.DestroyWindow();
  }
}

// The steps every automaton command starts with; false when it is refused.
bool PrepareAutomatonCommand(CMainDlg& main, CDialog& window) {
  DestroyIfVisible(window);
  main.TakeOverNewGrammar();
  if (main.m_grammar.m_nLinearity == LIN_LEFT) {
    main.MessageBox("This operation can not be done for left linear grammars.");
    return false;
  }
  main.RefreshStringTerminals();
  if (main.m_grammar.m_nProductions == 0) {
    main.MessageBox("You should first enter a grammar.", kInvalidOperation, MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

// Builds the DFA of the working grammar straight from the grammar (the
// NFA's records are not needed); false, after telling the user, when it is
// too big to be shown.
bool BuildShownDfa(CMainDlg& main, CDfa& dfa) {
  if (main.m_grammar.BuildDfa(dfa)) {
    return true;
  }
  main.MessageBox("The DFA of this grammar needs more than " + std::to_string(MAX_DFA_STATES) +
                      " states and cannot be shown.",
                  kInvalidOperation, MB_OK | MB_ICONERROR);
  return false;
}

// Creates the automaton window and shows it; `built` is the automaton the
// command then draws into it, so the window draws nothing of its own.
template <class Window, class Automaton>
void OpenAutomatonWindow(CMainDlg& main, Window& window, Automaton* built) {
  window.m_bDrawOnInit = true;
  window.m_pBuilt = built;
  window.Create(&main);
  window.m_pBuilt = nullptr;
  window.ShowWindow(SW_SHOW);
}

void ShowDfa(CMainDlg& main, bool minimize) {
  if (!PrepareAutomatonCommand(main, main.m_dlgDfa)) {
    return;
  }
  CDfa dfa;
  if (!BuildShownDfa(main, dfa)) {
    return;
  }
  if (minimize) {
    dfa.Minimize();
  }
  OpenAutomatonWindow(main, main.m_dlgDfa, &dfa);
  dfa.Draw(&main.m_dlgDfa);
  main.m_dlgDfa.ShowAutomaton(std::move(dfa));
}

}  // namespace

void CMainDlg::OnNfaShow() {
  if (!PrepareAutomatonCommand(*this, m_dlgNfa)) {
    return;
  }
  CNfa nfa;
  m_grammar.BuildNfa(nfa);
  OpenAutomatonWindow(*this, m_dlgNfa, &nfa);
  nfa.Draw(&m_dlgNfa);
  m_dlgNfa.ShowAutomaton(std::move(nfa));
  // The window took the NFA over; an automaton it held before (a hidden
  // window is not closed first) has just been freed.
  ReturnFreedMemory();
}

void CMainDlg::OnDfaShow() {
  ShowDfa(*this, false);
  ReturnFreedMemory();
}

void CMainDlg::OnDfaMinimize() {
  ShowDfa(*this, true);
  ReturnFreedMemory();
}

void CMainDlg::OnSubstringsAccepted() {
  TakeOverNewGrammar();
  if (m_grammar.m_nProductions == 0 || !m_dlgString.m_bAccepted) {
    MessageBox("You should first enter both a grammar and a string.", kInvalidOperation, MB_OK | MB_ICONERROR);
    return;
  }
  // The browser and the tree window show the lists about to be replaced.
  if (m_dlgSubstrings.IsWindow()) {
    m_dlgSubstrings.DestroyWindow();
  }
  if (m_dlgDerivationTree.IsWindow()) {
    m_dlgDerivationTree.DestroyWindow();
  }

  m_strString = m_dlgString.GetAcceptedString();
  m_nSubstrings = 0;
  m_strSubstrings = CTextList();
  m_substringIndex.clear();
  CSubstringTable run;
  {
    CWaitCursor wait;
    CollectSubstrings(m_strString);
    run = TestCandidateList(m_grammar, m_strString, m_strSubstrings);
  }
  // The indexes served the collection and the tests only; their memory goes
  // back.
  m_strSubstrings.DropIndex();
  std::unordered_set<CString>().swap(m_substringIndex);

  // The accepted strings refer to the candidates' texts, and the derivations
  // to the run's store: nothing is copied.
  const std::size_t accepted = run.m_accepted.size();
  m_dlgSubstrings.m_nAccepted = static_cast<int>(accepted);
  m_dlgSubstrings.m_strAccepted = std::move(run.m_accepted);
  m_dlgDerivationTree.m_nLastStep.resize(accepted);
  for (std::size_t e = 0; e < accepted; ++e) {
    m_dlgDerivationTree.m_nLastStep[e] = run.m_derivations.StepCount(e) - 1;
  }
  m_dlgDerivationTree.m_strSteps = std::move(run.m_derivations);

  if (m_bSubstringsTruncated) {
    MessageBox("The string has too many substrings: only the first " + std::to_string(MAX_CANDIDATES) +
                   " candidates were tested.",
               "Substrings Accepted", MB_OK | MB_ICONINFORMATION);
  }
  if (accepted == 0) {
    MessageBox("No substring accepted!");
    // No window shows this run: its candidates go at once.
    ReleaseClosedSubstringRun();
    return;
  }
  OpenDataWindow(m_dlgSubstrings, this);
}

void CMainDlg::CollectSubstrings(const CString& text) {
  bool truncated = false;
  CTextList candidates = CollectCandidateList(text, MAX_CANDIDATES, &truncated);
  if (m_nSubstrings <= 0 && m_strSubstrings.empty()) {
    // The collection lists each string once: nothing to compare with.
    m_strSubstrings = std::move(candidates);
    m_nSubstrings = static_cast<int>(m_strSubstrings.size());
  } else {
    for (std::size_t c = 0; c < candidates.size(); ++c) {
      AddCandidate(candidates[c]);
    }
  }
  m_bSubstringsTruncated = truncated;
}

void CMainDlg::AddCandidate(const CString& text) {
  m_nSubstrings = std::min(std::max(m_nSubstrings, 0), static_cast<int>(m_strSubstrings.size()));
  m_strSubstrings.resize(static_cast<std::size_t>(m_nSubstrings));
  if (m_substringIndex.size() != m_strSubstrings.size()) {
    m_substringIndex.clear();
    for (std::size_t c = 0; c < m_strSubstrings.size(); ++c) {
      m_substringIndex.insert(m_strSubstrings[c]);
    }
  }
  if (!m_substringIndex.insert(text).second) {
    return;
  }
  m_strSubstrings.push_back(text);
  ++m_nSubstrings;
}

void CMainDlg::ReleaseClosedSubstringRun() {
  if (m_dlgSubstrings.IsWindow() || m_dlgDerivationTree.IsWindow()) {
    return;
  }
  if (m_strSubstrings.empty() && m_dlgSubstrings.m_strAccepted.empty() && m_dlgDerivationTree.m_strSteps.empty()) {
    return;
  }
  m_strSubstrings = CTextList();
  m_nSubstrings = 0;
  std::unordered_set<CString>().swap(m_substringIndex);
  m_dlgSubstrings.m_dlgList.m_rows.SetEntries(0, nullptr, nullptr);
  m_dlgSubstrings.m_strAccepted = CTextList();
  m_dlgSubstrings.m_nAccepted = 0;
  std::vector<int>().swap(m_dlgDerivationTree.m_nLastStep);
  CDerivationList().swap(m_dlgDerivationTree.m_strSteps);
  // A run's texts lie mostly in large blocks, which go back on their own;
  // what it leaves free in the heap is the rest of a run the user has
  // closed, not room the next command will use at once.
  ReturnFreedMemory(0);
}

void CMainDlg::ShowDerivationTree(int index) {
  DestroyIfVisible(m_dlgDerivationTree);
  m_dlgDerivationTree.m_nSelected = index;
  OpenDataWindow(m_dlgDerivationTree, this);
  // Beside the browser rather than over it, when the screen has room.
  PlaceBeside(m_dlgDerivationTree, m_dlgSubstrings);
}
