// The run commands of the automaton windows.  The window keeps the automaton
// it was last drawn with (the command that draws it hands it over), so a run
// always moves on the picture the student sees, even after the working
// grammar has changed; a new drawing ends the run.
#include "app/AutomatonDlg.h"

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "diagrams/ClassicGeometry.h"
#include "winlib/Menu.h"

CAutomatonDlg::CAutomatonDlg(int templateId, CWnd* pParent) : CDialog(templateId, pParent) {}

void CAutomatonDlg::KeepForRuns(const CNfa& nfa) { Keep(std::make_shared<CRunAutomaton>(nfa)); }

void CAutomatonDlg::KeepForRuns(const CDfa& dfa) { Keep(std::make_shared<CRunAutomaton>(dfa)); }

void CAutomatonDlg::Keep(std::shared_ptr<const CRunAutomaton> automaton) {
  std::vector<CString> names;
  std::vector<bool> finals;
  names.reserve(static_cast<std::size_t>(automaton->GetStateCount()));
  for (int i = 0; i < automaton->GetStateCount(); ++i) {
    names.push_back(automaton->GetStateName(i));
    finals.push_back(automaton->IsFinal(i));
  }
  m_run.Keep(std::move(automaton), std::make_unique<CClassicGeometry>(std::move(names), std::move(finals)));
}

bool CAutomatonDlg::OnInitDialog() {
  // A new window shows a new picture: no run of the old one carries over.
  m_run.Forget();
  return CDialog::OnInitDialog();
}

void CAutomatonDlg::OnRunString() {
  if (!m_run.CanRun()) {
    return;
  }
  CMainDlg* owner = DiagramOwner(*this);
  if (owner == nullptr) {
    return;
  }
  CStringDlg& strings = owner->m_dlgString;
  if (strings.m_bAccepted) {
    m_run.Start(strings.GetAcceptedString());
    return;
  }
  // Nothing accepted yet: ask, and run the string once it passes.
  strings.m_onAccepted = [this]() {
    if (IsWindow() && m_run.CanRun()) {
      CMainDlg* main = DiagramOwner(*this);
      if (main != nullptr) {
        m_run.Start(main->m_dlgString.GetAcceptedString());
      }
    }
  };
  owner->OnStringAccept();
}

bool CAutomatonDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (nChar == 'R' && nModifiers == MOD_CONTROL) {
    OnRunString();
    return true;
  }
  if (!m_run.IsActive() || nModifiers != 0) {
    return false;
  }
  switch (nChar) {
    case VK_RIGHT:
    case VK_SPACE:
      m_run.Step();
      return true;
    case VK_LEFT:
      m_run.Back();
      return true;
    case VK_HOME:
      m_run.Restart();
      return true;
    case VK_END:
      m_run.RunToEnd();
      return true;
    case VK_ESCAPE:
      m_run.End();
      return true;
    default:
      return false;
  }
}

void CAutomatonDlg::OnContextMenu(CPoint point) {
  if (point.x == -1 && point.y == -1) {  // asked from the keyboard: the window's middle
    CRect client;
    GetClientRect(&client);
    point = CPoint{client.Width() / 2, client.Height() / 2};
    ClientToScreen(&point);
  }
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(m_run.CanRun() ? MF_STRING : MF_GRAYED, ID_RUN_STRING, "&Run String...\tCtrl+R");
  if (m_run.IsActive()) {
    const CStringRun& run = *m_run.GetRun();
    const bool atEnd = m_run.GetStep() == run.GetLastStep();
    const bool atStart = m_run.GetStep() == 0;
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(atEnd ? MF_GRAYED : MF_STRING, ID_RUN_STEP, "&Step\tRight");
    menu.AppendMenu(atStart ? MF_GRAYED : MF_STRING, ID_RUN_BACK, "&Back\tLeft");
    menu.AppendMenu(atStart ? MF_GRAYED : MF_STRING, ID_RUN_RESTART, "Re&start\tHome");
    menu.AppendMenu(atEnd ? MF_GRAYED : MF_STRING, ID_RUN_TO_END, "Run to &End\tEnd");
    menu.AppendMenu(MF_STRING, ID_RUN_CLOSE, "&Close Run\tEsc");
  }
  menu.TrackPopupMenu(0, point.x, point.y, this);
}

bool CAutomatonDlg::OnCommand(int id) {
  static const CCommandEntry<CAutomatonDlg> kCommands[] = {
      {ID_RUN_STRING, &CAutomatonDlg::OnRunString}, {ID_RUN_STEP, &CAutomatonDlg::OnRunStep},
      {ID_RUN_BACK, &CAutomatonDlg::OnRunBack},     {ID_RUN_RESTART, &CAutomatonDlg::OnRunRestart},
      {ID_RUN_TO_END, &CAutomatonDlg::OnRunToEnd},  {ID_RUN_CLOSE, &CAutomatonDlg::OnRunClose},
  };
  return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id);
}
