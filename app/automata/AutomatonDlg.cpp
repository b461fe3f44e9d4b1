// The automaton windows' layouts, DOT files and string runs.
//
// The window takes over the automaton the owner drew (the owner's record
// would die with its command; taking it over costs no copy of the largest
// NFA's names); layout switches, DOT files and runs read it, so a run always
// moves on the picture the student sees, even after the working grammar has
// changed.  A switch draws the whole
// picture anew into the window (the kept picture), so zoom, copy and save
// see the new layout at once, and hands the run the new layout's geometry:
// the classic one is computed from the states alone, the layered one is
// recorded while dot's picture is drawn.  The layered layout of a large
// automaton (above kQuickLayoutStates states) runs on a worker thread
// (RunWithProgress): after 200 ms a progress window shows, and Esc there
// keeps the classic picture (the layout finishes unseen).  The layered
// picture is framed on its own terms: centred when it is smaller than the
// window, opened on the start state when larger, fitted whole by Fit to
// Window; the classic picture keeps its top-left framing.  A new drawing by
// the owner ends any run.
#include "app/automata/AutomatonDlg.h"

#include "app/automata/DiagramMemory.h"
#include "app/automata/DiagramOwner.h"
#include "app/automata/FillingTableDlg.h"
#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/classic/ClassicGeometry.h"
#include "diagrams/classic/LabelContrast.h"
#include "diagrams/graphviz/AutomatonDot.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "diagrams/graphviz/LayeredGeometry.h"
#include "winlib/App.h"
#include "winlib/FileIO.h"
#include "winlib/ProgressJob.h"

CAutomatonDlg::Layout CAutomatonDlg::s_layout = CAutomatonDlg::Classic;

CAutomatonDlg::CAutomatonDlg(int templateId, CWnd* pParent, const CDiagramScheme& scheme)
    : CDiagramDlg(templateId, pParent), m_scheme(scheme) {
  m_steps.m_onChange = [this]() { SyncFillingTable(); };
}

CAutomatonDlg::~CAutomatonDlg() = default;

void CAutomatonDlg::TakeOver(CAutomaton&& automaton, bool finalByFlag) {
  // A new picture: a run of the old one ends, and runs wait for the new one
  // until asked for; so does step mode.
  m_steps.Forget();
  m_run.Forget();
  m_pRunAutomaton.reset();
  m_pAutomaton = std::make_unique<CAutomaton>(std::move(automaton));
  m_bFinalByFlag = finalByFlag;
  m_shownLayout = Classic;
  m_pLayered.reset();
  if (s_layout == Layered) DrawLayered();
  ApplyRememberedZoom();
}

bool CAutomatonDlg::OnInitDialog() {
  // A new window shows a new picture: no run of the old one carries over.
  m_steps.Forget();
  m_run.Forget();
  m_pRunAutomaton.reset();
  return CDiagramDlg::OnInitDialog();
}

bool CAutomatonDlg::DestroyWindow() {
  const bool held = m_pAutomaton != nullptr;
  m_steps.Forget();
  m_run.Forget();
  m_pRunAutomaton.reset();
  m_pAutomaton.reset();
  m_pLayered.reset();
  m_shownLayout = Classic;
  const bool destroyed = CDiagramDlg::DestroyWindow();
  // The automaton's names may take tens of megabytes, in blocks the C
  // library would otherwise keep after the window has gone (up to
  // kFreeHeapKeptForReuse stays for the next command).
  if (held) ReturnFreedMemory();
  return destroyed;
}

bool CAutomatonDlg::PrepareRuns() {
  if (!m_pAutomaton) return false;
  if (!m_pRunAutomaton) {
    m_pRunAutomaton = std::make_shared<CRunAutomaton>(*m_pAutomaton, m_bFinalByFlag);
    m_run.Keep(m_pRunAutomaton, MakeGeometry());
  }
  return m_run.CanRun();
}

std::unique_ptr<CDiagramGeometry> CAutomatonDlg::MakeGeometry() const {
  if (!m_pRunAutomaton) return nullptr;
  if (m_shownLayout == Layered && m_pLayered) {
    return std::make_unique<CLayeredGeometry>(*m_pLayered);
  }
  std::vector<CString> names;
  std::vector<bool> finals;
  names.reserve(static_cast<std::size_t>(m_pRunAutomaton->GetStateCount()));
  for (int i = 0; i < m_pRunAutomaton->GetStateCount(); ++i) {
    names.push_back(m_pRunAutomaton->GetStateName(i));
    finals.push_back(m_pRunAutomaton->IsFinal(i));
  }
  return std::make_unique<CClassicGeometry>(std::move(names), std::move(finals));
}

void CAutomatonDlg::DrawClassic() {
  if (!m_pAutomaton || !IsWindow()) return;
  CAutomaton copy = *m_pAutomaton;  // the drawing writes state positions
  m_scheme.m_bHighContrastLabels = GetHighContrastLabels();
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  DrawAutomaton(copy, dc, client, m_scheme, true);
  if (IsCentredFraming()) SetCentredFraming(false);
  m_shownLayout = Classic;
  m_pLayered.reset();
  if (m_pRunAutomaton) m_run.SetGeometry(MakeGeometry());
}

bool CAutomatonDlg::DrawLayered() {
  if (!m_pAutomaton || !IsWindow()) return false;
  m_scheme.m_bHighContrastLabels = GetHighContrastLabels();
  // Measured here, laid out by Graphviz (on a worker thread for a large
  // automaton, with a progress window that Esc cancels), drawn here.
  CDC trial;  // drawn aside first: a failure leaves the picture as it was
  const CLayeredInput input = MeasureLayered(*m_pAutomaton, trial, m_scheme);
  auto placement = std::make_shared<CLayeredPlacement>();
  auto reason = std::make_shared<CString>();
  bool ok = false;
  if (static_cast<int>(input.m_names.size()) <= kQuickLayoutStates) {
    CWaitCursor wait;
    ok = PlaceLayered(input, *placement, *reason);
  } else {
    auto shared = std::make_shared<const CLayeredInput>(input);
    auto placed = std::make_shared<bool>(false);
    const CAutomaton* laidOut = m_pAutomaton.get();
    CWaitCursor wait;
    const JobOutcome outcome = RunWithProgress(
        this, "Laying out " + std::to_string(input.m_names.size()) + " states... Esc cancels.",
        [shared, placement, reason, placed]() { *placed = PlaceLayered(*shared, *placement, *reason); });
    // The window or its automaton may have gone while the layout ran.
    if (!IsWindow() || m_pAutomaton.get() != laidOut) return false;
    if (outcome == JobOutcome::Cancelled) {
      MessageBox("The layered layout was cancelled; the classic picture stays.", GetWindowText(),
                 MB_OK | MB_ICONINFORMATION);
      return false;
    }
    ok = *placed;
  }
  if (!ok) {
    ReportFailure("The layered layout could not be made; the classic picture stays.", *reason);
    return false;
  }
  auto geometry = std::make_unique<CLayeredGeometry>();
  DrawLayeredPlacement(*m_pAutomaton, input, *placement, trial, m_scheme, geometry.get());
  {
    CPaintDC dc(this);
    dc.Play(trial.GetOps());
  }
  m_shownLayout = Layered;
  m_pLayered = std::move(geometry);
  ShowLayeredFraming(input.m_nStart);
  if (m_pRunAutomaton) m_run.SetGeometry(MakeGeometry());
  return true;
}

void CAutomatonDlg::ShowLayeredFraming(int start) {
  // A picture smaller than the window sits in its middle; a larger one opens
  // on the start state (the left column's middle), not an empty corner.
  SetCentredFraming(true, m_scheme.m_background);
  if (start >= 0 && start < m_pLayered->GetStateCount()) {
    ScrollToCentre(m_pLayered->GetCentre(start));
  } else {
    ScrollTo(CPoint{0, 0});
  }
}

bool CAutomatonDlg::GetSessionHighContrast() { return GetHighContrastLabels(); }

void CAutomatonDlg::SetHighContrast(bool on) {
  SetHighContrastLabels(on);
  CMainDlg* owner = DiagramOwner(*this);
  if (owner == nullptr) {
    Redraw();
    return;
  }
  for (CAutomatonDlg* window :
       {static_cast<CAutomatonDlg*>(&owner->m_dlgNfa), static_cast<CAutomatonDlg*>(&owner->m_dlgDfa)}) {
    if (window->IsWindow()) window->Redraw();
  }
}

void CAutomatonDlg::Redraw() {
  if (!m_pAutomaton || !IsWindow()) return;
  m_steps.End();
  // The view stays where it was: only the label colours change.
  const CRect shown = GetVisiblePicture();
  if (m_shownLayout == Layered) {
    if (!DrawLayered()) DrawClassic();
  } else {
    DrawClassic();
  }
  ScrollTo(CPoint{shown.left, shown.top});
  m_run.Refresh();
}

bool CAutomatonDlg::SetLayout(Layout layout) {
  m_steps.End();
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
  // DOT text under a picture's name (picture.svg, picture.png) would fool
  // every program that opens it by its extension.
  const CString ext = LowerExtension(path);
  if (ext != "gv" && ext != "dot") {
    reason = "Choose a name ending in .gv or .dot.";
    return false;
  }
  return WriteFileAtomically(path, AutomatonToDot(*m_pAutomaton, m_scheme), reason);
}

bool CAutomatonDlg::SaveDot() {
  return AskAndSave("Save as DOT", "gv", GetPictureName() + ".gv", "Graphviz DOT files (*.gv *.dot)|*.gv;*.dot||",
                    "The automaton", [this](const CString& path, CString& reason) { return SaveDotAs(path, reason); });
}

void CAutomatonDlg::OnRunString() {
  if (!PrepareRuns()) return;
  m_steps.End();
  CMainDlg* owner = DiagramOwner(*this);
  if (owner == nullptr) return;
  CStringDlg& strings = owner->m_dlgString;
  if (strings.m_bAccepted) {
    m_run.Start(strings.GetAcceptedString());
    return;
  }
  // Nothing accepted yet: ask, and run the string once it passes.
  strings.m_onAccepted = [this]() {
    if (IsWindow() && m_run.CanRun()) {
      CMainDlg* main = DiagramOwner(*this);
      if (main != nullptr) m_run.Start(main->m_dlgString.GetAcceptedString());
    }
  };
  owner->OnStringAccept();
}

bool CAutomatonDlg::RunInput(const CString& input) {
  if (!PrepareRuns() || !m_run.CanRun()) return false;
  m_steps.End();
  m_run.Start(input);
  return true;
}

std::vector<CDiagramMenuEntry> CAutomatonDlg::OwnMenuItems() {
  return {
      {ID_AUTOMATON_SAVE_DOT, "Save as &DOT...\tCtrl+Shift+S"},
      {0, CString()},
      {ID_LAYOUT_CLASSIC, "C&lassic Layout"},
      {ID_LAYOUT_LAYERED, "La&yered Layout (Graphviz)"},
      {ID_VIEW_HIGH_CONTRAST, "&High-Contrast Labels"},
      // Step mode's (only those of the mode on are shown; see StepEntry).
      {0, CString()},
      {ID_STEPS_BUILD, "B&uild Step by Step\tCtrl+B"},
      {ID_STEPS_PRACTICE, "&Try It Yourself\tCtrl+T"},
      {ID_STEPS_NEXT, "&Next Step\tRight"},
      {ID_STEPS_BACK, "Pre&vious Step\tLeft"},
      {ID_STEPS_FIRST, "Fi&rst Step\tHome"},
      {ID_STEPS_LAST, "Las&t Step\tEnd"},
      {ID_STEPS_ANSWER, "&Answer...\tEnter"},
      {ID_STEPS_SHOW_NEXT, "Show &Next\tRight"},
      {ID_STEPS_SHOW_ALL, "Show A&ll\tEnd"},
      {ID_STEPS_CLOSE, "L&eave Steps\tEsc"},
      {0, CString()},
      {ID_RUN_STRING, "&Run String...\tCtrl+R"},
      // Shown only while a run is on.
      {0, CString()},
      {ID_RUN_STEP, "&Step\tRight"},
      {ID_RUN_BACK, "&Back\tLeft"},
      {ID_RUN_RESTART, "Re&start\tHome"},
      {ID_RUN_TO_END, "Run to &End\tEnd"},
      {ID_RUN_CLOSE, "&Close Run\tEsc"},
  };
}

std::vector<CDiagramMenuEntry> CAutomatonDlg::GetMenuEntries() {
  std::vector<CDiagramMenuEntry> entries = CDiagramDlg::GetMenuEntries();
  const bool have = m_pAutomaton != nullptr;
  const bool running = m_run.IsActive();
  const bool atEnd = running && m_run.GetStep() == m_run.GetRun()->GetLastStep();
  const bool atStart = running && m_run.GetStep() == 0;
  for (CDiagramMenuEntry entry : OwnMenuItems()) {
    if (IsStepEntry(entry.id)) {
      if (StepEntry(entry)) entries.push_back(entry);
      continue;
    }
    switch (entry.id) {
      case ID_AUTOMATON_SAVE_DOT: entry.enabled = have; break;
      case ID_LAYOUT_CLASSIC:
        entry.enabled = have;
        entry.checked = m_shownLayout == Classic;
        break;
      case ID_LAYOUT_LAYERED:
        entry.enabled = have;
        entry.checked = m_shownLayout == Layered;
        break;
      case ID_VIEW_HIGH_CONTRAST:
        entry.enabled = have;
        entry.checked = GetHighContrastLabels();
        break;
      case ID_RUN_STRING: entry.enabled = CanRunStrings(); break;
      case ID_RUN_STEP:
      case ID_RUN_TO_END: entry.enabled = !atEnd; break;
      case ID_RUN_BACK:
      case ID_RUN_RESTART: entry.enabled = !atStart; break;
      default: break;
    }
    entries.push_back(entry);
    // The run's entries (and the separator above them) only while it is on.
    if (entry.id == ID_RUN_STRING && !running) break;
  }
  return entries;
}

bool CAutomatonDlg::OnCommand(int id) {
  switch (id) {
    case ID_AUTOMATON_SAVE_DOT: SaveDot(); return true;
    case ID_LAYOUT_CLASSIC:
    case ID_LAYOUT_LAYERED:
      SetLayout(id == ID_LAYOUT_CLASSIC ? Classic : Layered);
      if (Remembers()) CDiagramMemory::Session().Changed();  // the settings keep the choice
      return true;
    case ID_VIEW_HIGH_CONTRAST: SetHighContrast(!GetHighContrastLabels()); return true;
    case ID_RUN_STRING: OnRunString(); return true;
    case ID_RUN_STEP: m_run.Step(); return true;
    case ID_RUN_BACK: m_run.Back(); return true;
    case ID_RUN_RESTART: m_run.Restart(); return true;
    case ID_RUN_TO_END: m_run.RunToEnd(); return true;
    case ID_RUN_CLOSE: m_run.End(); return true;
    default: return OnStepCommand(id) || CDiagramDlg::OnCommand(id);
  }
}

bool CAutomatonDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (nChar == 'S' && nModifiers == (MOD_CONTROL | MOD_SHIFT)) {
    if (m_pAutomaton) SaveDot();
    return true;
  }
  if (nChar == 'R' && nModifiers == MOD_CONTROL) {
    OnRunString();
    return true;
  }
  if (OnStepKey(nChar, nModifiers)) return true;
  // The step keys work only while a run is on; otherwise they are left to
  // the window.
  if (m_run.IsActive() && nModifiers == 0) {
    switch (nChar) {
      case VK_RIGHT:
      case VK_SPACE: m_run.Step(); return true;
      case VK_LEFT: m_run.Back(); return true;
      case VK_HOME: m_run.Restart(); return true;
      case VK_END: m_run.RunToEnd(); return true;
      case VK_ESCAPE: m_run.End(); return true;
      default: break;
    }
  }
  return CDiagramDlg::OnKeyDown(nChar, nModifiers);
}

CString CAutomatonDlg::GetPictureName() const { return GetTemplateId() == IDD_NFA ? "nfa" : "dfa"; }
