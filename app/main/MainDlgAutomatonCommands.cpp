// The main window's automaton commands.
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
// When the working grammar changes, RebuildAutomatonWindows runs the
// command of each open automaton window again, quietly: a window titled
// "for current Regular Grammar" must never show another grammar's
// automaton (a string run on it would answer for the wrong grammar).  Where
// the command would now be refused, the window is closed without a
// message: the user asked for the change, not for the automaton.
//
// The automaton commands give back what their automata held as soon as they
// have drawn them, and the windows when they close; the heap keeps up to
// kFreeHeapKeptForReuse of it for the next command, which would otherwise
// spend a third of its time faulting the same pages in again.
#include <string>
#include <utility>

#include "app/main/MainDlg.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "winlib/App.h"

namespace {

const char* const kInvalidOperation = "Invalid Operation";

void DestroyIfVisible(CDialog& dlg) {
  if (dlg.IsWindow() && dlg.IsWindowVisible()) {
    dlg.DestroyWindow();
  }
}

// Whether a refusal is told to the user (a command) or not (a rebuild).
enum class Refusals { Told, Silent };

// The steps every automaton command starts with; false when it is refused.
bool PrepareAutomatonCommand(CMainDlg& main, CDialog& window, Refusals refusals) {
  DestroyIfVisible(window);
  main.TakeOverNewGrammar();
  if (main.m_grammar.m_nLinearity == LIN_LEFT) {
    if (refusals == Refusals::Told) main.MessageBox("This operation can not be done for left linear grammars.");
    return false;
  }
  main.RefreshStringTerminals();
  if (main.m_grammar.m_nProductions == 0) {
    if (refusals == Refusals::Told) {
      main.MessageBox("You should first enter a grammar.", kInvalidOperation, MB_OK | MB_ICONERROR);
    }
    return false;
  }
  return true;
}

// Builds the DFA of `grammar` straight from the grammar (the NFA's records
// are not needed); false, after telling the user, when it is too big to be
// shown.
bool BuildShownDfa(CMainDlg& main, const CGrammar& grammar, CDfa& dfa, Refusals refusals) {
  if (grammar.BuildDfa(dfa)) {
    return true;
  }
  if (refusals == Refusals::Told) {
    main.MessageBox(
        "The DFA of this grammar needs more than " + std::to_string(MAX_DFA_STATES) + " states and cannot be shown.",
        kInvalidOperation, MB_OK | MB_ICONERROR);
  }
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

void ShowNfa(CMainDlg& main, Refusals refusals) {
  if (!PrepareAutomatonCommand(main, main.m_dlgNfa, refusals)) {
    return;
  }
  CNfa nfa;
  main.m_grammar.BuildNfa(nfa);
  OpenAutomatonWindow(main, main.m_dlgNfa, &nfa);
  nfa.Draw(&main.m_dlgNfa);
  main.m_dlgNfa.ShowAutomaton(std::move(nfa));
}

// Opens the DFA window on `dfa` and draws it there.
void OpenDfaWindow(CMainDlg& main, CDfa&& dfa, bool minimized) {
  OpenAutomatonWindow(main, main.m_dlgDfa, &dfa);
  main.m_dlgDfa.m_bMinimized = minimized;
  dfa.Draw(&main.m_dlgDfa);
  main.m_dlgDfa.ShowAutomaton(std::move(dfa));
}

void ShowDfa(CMainDlg& main, bool minimize, Refusals refusals) {
  if (!PrepareAutomatonCommand(main, main.m_dlgDfa, refusals)) {
    return;
  }
  CDfa dfa;
  if (!BuildShownDfa(main, main.m_grammar, dfa, refusals)) {
    return;
  }
  if (minimize) {
    dfa.Minimize();
  }
  OpenDfaWindow(main, std::move(dfa), minimize);
}

bool IsOpen(const CDialog& window) { return window.IsWindow() && window.IsWindowVisible(); }

}  // namespace

void CMainDlg::OnNfaShow() {
  ShowNfa(*this, Refusals::Told);
  // The window took the NFA over; an automaton it held before (a hidden
  // window is not closed first) has just been freed.
  ReturnFreedMemory();
}

void CMainDlg::OnDfaShow() {
  ShowDfa(*this, false, Refusals::Told);
  ReturnFreedMemory();
}

void CMainDlg::OnDfaMinimize() {
  ShowDfa(*this, true, Refusals::Told);
  ReturnFreedMemory();
}

bool CMainDlg::ShowDfaOfGrammar(const CGrammar& grammar) {
  DestroyIfVisible(m_dlgDfa);
  CDfa dfa;
  if (!BuildShownDfa(*this, grammar, dfa, Refusals::Told)) return false;
  OpenDfaWindow(*this, std::move(dfa), false);
  ReturnFreedMemory();
  return true;
}

void CMainDlg::RebuildAutomatonWindows() {
  const bool nfa = IsOpen(m_dlgNfa);
  const bool dfa = IsOpen(m_dlgDfa);
  if (!nfa && !dfa) return;
  if (nfa) ShowNfa(*this, Refusals::Silent);
  if (dfa) ShowDfa(*this, m_dlgDfa.m_bMinimized, Refusals::Silent);
  ReturnFreedMemory();
}
