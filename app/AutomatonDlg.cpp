// The automaton windows' layouts and DOT files.
//
// The window keeps a copy of the automaton the owner drew, because the
// owner's automaton dies with its command; layout switches and DOT files
// read the copy.  A switch draws the whole picture anew into the window (the
// kept picture), so zoom, copy and save see the new layout at once.  The
// layered layout of a large automaton takes a moment, so the wait cursor
// shows meanwhile.
#include "app/AutomatonDlg.h"

#include "app/res/ResourceIds.h"
#include "diagrams/AutomatonDot.h"
#include "diagrams/AutomatonDrawing.h"
#include "diagrams/LayeredDiagram.h"
#include "winlib/FileIO.h"

CAutomatonDlg::Layout CAutomatonDlg::s_layout = CAutomatonDlg::Classic;

void CAutomatonDlg::ShowAutomaton(const CAutomaton& automaton) {
  m_pAutomaton = std::make_unique<CAutomaton>(automaton);
  m_shownLayout = Classic;
  if (s_layout == Layered) DrawLayered();
}

bool CAutomatonDlg::DestroyWindow() {
  m_pAutomaton.reset();
  m_shownLayout = Classic;
  return CDiagramDlg::DestroyWindow();
}

void CAutomatonDlg::DrawClassic() {
  if (!m_pAutomaton || !IsWindow()) return;
  CAutomaton copy = *m_pAutomaton;  // the drawing writes state positions
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  DrawAutomaton(copy, dc, client, m_scheme, true);
  m_shownLayout = Classic;
}

bool CAutomatonDlg::DrawLayered() {
  if (!m_pAutomaton || !IsWindow()) return false;
  CString reason;
  bool ok = false;
  {
    CWaitCursor wait;
    CDC trial;  // drawn aside first: a failure leaves the picture as it was
    ok = DrawLayeredDiagram(*m_pAutomaton, trial, m_scheme, reason);
    if (ok) {
      CPaintDC dc(this);
      dc.Play(trial.GetOps());
    }
  }
  if (!ok) {
    ReportFailure("The layered layout could not be made; the classic picture stays.", reason);
    return false;
  }
  m_shownLayout = Layered;
  ScrollTo(CPoint{0, 0});
  return true;
}

bool CAutomatonDlg::SetLayout(Layout layout) {
  if (layout == Classic) {
    s_layout = Classic;
    if (m_shownLayout != Classic) {
      DrawClassic();
      ScrollTo(CPoint{0, 0});
    }
    return true;
  }
  if (m_shownLayout == Layered) {
    s_layout = Layered;
    return true;
  }
  if (!DrawLayered()) return false;
  s_layout = Layered;
  return true;
}

bool CAutomatonDlg::SaveDotAs(const CString& path, CString& reason) const {
  if (!m_pAutomaton) {
    reason = "There is no automaton to save.";
    return false;
  }
  return WriteFileAtomically(path, AutomatonToDot(*m_pAutomaton, m_scheme), reason);
}

bool CAutomatonDlg::SaveDot() {
  return AskAndSave("Save as DOT", "gv", GetPictureName() + ".gv", "Graphviz DOT files (*.gv *.dot)|*.gv;*.dot||",
                    "The automaton", [this](const CString& path, CString& reason) { return SaveDotAs(path, reason); });
}

std::vector<CDiagramMenuEntry> CAutomatonDlg::GetMenuEntries() {
  std::vector<CDiagramMenuEntry> entries = CDiagramDlg::GetMenuEntries();
  const bool have = m_pAutomaton != nullptr;
  entries.push_back({ID_AUTOMATON_SAVE_DOT, "Save as &DOT...\tCtrl+Shift+S", false, have});
  entries.push_back({0, CString()});
  entries.push_back({ID_LAYOUT_CLASSIC, "C&lassic Layout", m_shownLayout == Classic, have});
  entries.push_back({ID_LAYOUT_LAYERED, "La&yered Layout (Graphviz)", m_shownLayout == Layered, have});
  return entries;
}

bool CAutomatonDlg::OnCommand(int id) {
  switch (id) {
    case ID_AUTOMATON_SAVE_DOT: SaveDot(); return true;
    case ID_LAYOUT_CLASSIC: SetLayout(Classic); return true;
    case ID_LAYOUT_LAYERED: SetLayout(Layered); return true;
    default: return CDiagramDlg::OnCommand(id);
  }
}

bool CAutomatonDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (nChar == 'S' && nModifiers == (MOD_CONTROL | MOD_SHIFT)) {
    if (m_pAutomaton) SaveDot();
    return true;
  }
  return CDiagramDlg::OnKeyDown(nChar, nModifiers);
}

CString CAutomatonDlg::GetPictureName() const { return GetTemplateId() == IDD_NFA ? "nfa" : "dfa"; }
