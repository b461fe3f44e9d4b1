// CAutomatonDlg: the NFA and DFA windows.  Besides the shared diagram
// actions, each keeps a copy of the automaton it shows, so it can draw it
// again in the other layout and save it as a Graphviz DOT file:
//
//   Classic Layout                    (the states in one row; the default)
//   Layered Layout (Graphviz)         (dot, left to right, curved edges)
//   Save as DOT...        Ctrl+Shift+S
//
// The layout chosen is remembered for the session and used by every
// automaton window opened later.  When Graphviz fails, the user is told and
// the classic picture stays.
#pragma once

#include <memory>
#include <vector>

#include "app/DiagramDlg.h"
#include "automata/Automaton.h"
#include "diagrams/AutomatonDiagram.h"

class CAutomatonDlg : public CDiagramDlg {
 public:
  enum Layout { Classic, Layered };

  CAutomatonDlg(int templateId, CWnd* pParent, const CDiagramScheme& scheme)
      : CDiagramDlg(templateId, pParent), m_scheme(scheme) {}

  // Called by the owner once it has drawn `automaton` into the shown
  // window: keeps a copy and, when the session's layout is the layered one,
  // draws it that way.
  void ShowAutomaton(const CAutomaton& automaton);
  // The automaton shown (null before ShowAutomaton).
  const CAutomaton* GetAutomaton() const { return m_pAutomaton.get(); }

  // Draws the kept automaton in `layout` and makes it the session's layout;
  // false (after telling the user, the picture unchanged) when the layered
  // layout fails.
  bool SetLayout(Layout layout);
  static Layout GetSessionLayout() { return s_layout; }
  static void SetSessionLayout(Layout layout) { s_layout = layout; }
  // The layout of the picture shown.
  Layout GetShownLayout() const { return m_shownLayout; }

  // Saves the automaton as DOT to `path`; false, with the reason, on failure.
  bool SaveDotAs(const CString& path, CString& reason) const;
  bool SaveDot();  // asks for the name; tells the user of a failure

  std::vector<CDiagramMenuEntry> GetMenuEntries() override;
  bool OnCommand(int id) override;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;
  bool DestroyWindow() override;

 protected:
  CString GetPictureName() const override;

 private:
  bool DrawLayered();
  void DrawClassic();

  CDiagramScheme m_scheme;
  std::unique_ptr<CAutomaton> m_pAutomaton;  // a copy of the automaton shown
  Layout m_shownLayout = Classic;
  static Layout s_layout;  // the session's choice
};
