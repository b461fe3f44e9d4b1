// CAutomatonDlg: the NFA and DFA windows.  Besides the shared diagram
// actions, each keeps a copy of the automaton it shows, so it can draw it
// again in the other layout, save it as a Graphviz DOT file and run strings
// on it.  Its right-click menu adds, below the view entries:
//
//   Save as DOT...        Ctrl+Shift+S
//   Classic Layout                    (the states in one row; the default)
//   Layered Layout (Graphviz)         (dot, left to right; Esc cancels a long one)
//   Run String...         Ctrl+R
//   and while a run is on: Step (Right or Space), Back (Left), Restart
//   (Home), Run to End (End), Close Run (Esc).
//
// The layout chosen is remembered for the session and used by every
// automaton window opened later.  When Graphviz fails, the user is told and
// the classic picture stays.  "Run String..." runs the last accepted
// string, or opens String Acception when none has been accepted and runs
// the string once it is.  A run goes on across a change of layout, scrolls
// the view to its states when none of them is in sight, and keeps its texts
// at the window's edges however the view is scrolled or zoomed.  Esc ends a
// run, never the window.
//
// Below them, "Build Step by Step" (Ctrl+B) and "Try It Yourself" (Ctrl+T)
// play the automaton's construction back (CDiagramSteps), with the run's
// keys: Next Step (Right or Space), Previous Step (Left), First Step (Home),
// Last Step (End), Leave Steps (Esc); in practice Answer... (Enter), Show
// Next and Show All take their places.  A run and step mode never meet:
// each ends the other.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/automata/DiagramDlg.h"
#include "app/automata/DiagramRun.h"
#include "app/automata/DiagramSteps.h"
#include "app/res/ResourceIds.h"
#include "automata/Automaton.h"
#include "automata/run/RunAutomaton.h"
#include "diagrams/classic/AutomatonDiagram.h"

class CFillingTableDlg;
class CLayeredGeometry;

class CAutomatonDlg : public CDiagramDlg {
 public:
  enum Layout { Classic, Layered };

  CAutomatonDlg(int templateId, CWnd* pParent, const CDiagramScheme& scheme);
  ~CAutomatonDlg() override;

  // Called by the owner once it has drawn the automaton into the shown
  // window: takes it over (the owner's is left empty) for the other layout,
  // DOT files and runs and, when the session's layout is the layered one,
  // draws it that way.
  void ShowAutomaton(CNfa&& nfa) { TakeOver(std::move(nfa), false); }
  void ShowAutomaton(CDfa&& dfa) { TakeOver(std::move(dfa), true); }
  // The automaton shown (null before ShowAutomaton).
  const CAutomaton* GetAutomaton() const { return m_pAutomaton.get(); }

  CDiagramRun& GetDiagramRun() { return m_run; }
  CDiagramSteps& GetDiagramSteps() { return m_steps; }
  // "Build Step by Step" (practice false) and "Try It Yourself": enters
  // step mode; false (after telling the user why) when it cannot.
  bool StartSteps(bool practice);
  // The construction step mode plays in this window: the NFA window's by
  // default; the DFA window says which of its two it shows.
  virtual CDiagramSteps::Kind GetStepKind() const { return CDiagramSteps::KIND_NFA; }
  // Practice: asks for the answer to the current step (the subset
  // construction) or judges the pairs picked (table filling).
  void AnswerStep();
  // The table-filling window of step mode in the minimised DFA window (null
  // before the first).
  CFillingTableDlg* GetFillingTable() const { return m_pFillingTable.get(); }
  // A string can be run on the automaton shown.
  bool CanRunStrings() const { return m_pAutomaton != nullptr; }
  // "Run String...": runs the last accepted string, or asks for one.
  void OnRunString();
  // Runs `input` at once (the empty string too), as Run String would run an
  // accepted string; false when no automaton is shown.
  bool RunInput(const CString& input);

  // Draws the kept automaton in `layout` and makes it the session's layout;
  // false (after telling the user, the picture unchanged) when the layered
  // layout fails.
  bool SetLayout(Layout layout);
  static Layout GetSessionLayout() { return s_layout; }
  static void SetSessionLayout(Layout layout) { s_layout = layout; }
  // The layout of the picture shown.
  Layout GetShownLayout() const { return m_shownLayout; }

  // "High-Contrast Labels": the session's choice (the classic shades while
  // off) of edge labels darkened to 3:1 on their background.  Setting it
  // redraws the owner's open NFA and DFA windows in the layout they show.
  static bool GetSessionHighContrast();
  void SetHighContrast(bool on);
  // Draws the kept automaton again in the layout shown, with the session's
  // label colours.
  void Redraw();

  // Saves the automaton as DOT to `path`, whose name must end in .gv or
  // .dot (a bare name chosen in the dialog gets .gv); false, with the
  // reason, on failure.
  bool SaveDotAs(const CString& path, CString& reason) const;
  bool SaveDot();  // asks for the name; tells the user of a failure

  std::vector<CDiagramMenuEntry> GetMenuEntries() override;
  // The entries an automaton window adds below CDiagramDlg::MenuItems(),
  // with those of a run, all enabled: the list its menu is made from.
  static std::vector<CDiagramMenuEntry> OwnMenuItems();
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;
  bool DestroyWindow() override;
  void OnViewChanged() override {
    m_run.Refresh();
    m_steps.Refresh();
  }

 protected:
  CString GetPictureName() const override;

 private:
  bool DrawLayered();
  // Frames the layered picture just drawn: centred when small, else
  // scrolled to `start` (a state's position; -1 for none).
  void ShowLayeredFraming(int start);
  void DrawClassic();
  void TakeOver(CAutomaton&& automaton, bool finalByFlag);
  // Makes the automaton shown ready for runs, the first time one is asked
  // for; false when there is none.
  bool PrepareRuns();
  // Where the shown layout put the states of the automaton kept for runs.
  std::unique_ptr<CDiagramGeometry> MakeGeometry() const;

  CDiagramScheme m_scheme;
  std::unique_ptr<CAutomaton> m_pAutomaton;  // the automaton shown, taken over from the owner
  bool m_bFinalByFlag = false;               // it is a DFA: its states' own flags mark the final ones
  Layout m_shownLayout = Classic;
  // Where the layered picture shown put the states and edges (null while
  // the classic one is shown).
  std::unique_ptr<CLayeredGeometry> m_pLayered;
  // The same automaton, ready for runs: made when the first run is asked for
  // (most windows never run a string, and the largest NFA takes milliseconds).
  std::shared_ptr<const CRunAutomaton> m_pRunAutomaton;
  CDiagramRun m_run{*this};
  CDiagramSteps m_steps{*this};
  // Whether the menu entry belongs to step mode, and whether it is shown now
  // (enabled as it stands).
  static bool IsStepEntry(int id) { return id >= ID_STEPS_BUILD && id <= ID_STEPS_SHOW_ALL; }
  bool StepEntry(CDiagramMenuEntry& entry) const;
  bool OnStepCommand(int id);
  bool OnStepKey(unsigned nChar, unsigned nModifiers);
  // Shows the table-filling window beside this one, up to date, while step
  // mode plays table filling; hides it otherwise.
  void SyncFillingTable();
  std::unique_ptr<CFillingTableDlg> m_pFillingTable;
  static Layout s_layout;  // the session's choice
};
