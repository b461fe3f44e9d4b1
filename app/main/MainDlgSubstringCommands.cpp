// The main window's substring commands: String > Substrings Accepted and the
// derivation tree the browser asks for.
//
// String > Substrings Accepted runs the search of the last accepted string
// (RunSubstringSearch: the candidate substrings, then "@", the whole string
// and every candidate tested for a derivation) and hands the one run it
// makes to the browser, which hands it on to its list and, through this
// window (ShowDerivationTree), to the derivation tree window.  The collection stops at
// MAX_CANDIDATES candidates, and the user is told so.  A browser or tree
// window still open from an earlier run is closed before the search: it
// would otherwise page through, or draw, strings and derivations of the old
// run under the new one.
//
// A run of a long string holds a hundred thousand candidates, as many
// accepted strings and their derivations.  This window holds the run while
// the browser or the tree window is open, since the browser can open the
// tree again; each window lets go of it when it closes.  Once both are
// closed nothing can show the run again (a new run collects afresh), so this
// window lets go too, the run is freed, and the process gives the memory
// back (the C library would keep it).
#include <string>
#include <utility>

#include "app/main/MainDlg.h"
#include "substrings/SubstringRunResult.h"
#include "winlib/App.h"
#include "winlib/Placement.h"
#include "winlib/Wnd.h"

void CMainDlg::OnSubstringsAccepted() {
  TakeOverNewGrammar();
  if (m_grammar.m_nProductions == 0 || !m_dlgString.m_bAccepted) {
    MessageBox("You should first enter both a grammar and a string.", "Invalid Operation", MB_OK | MB_ICONERROR);
    return;
  }
  // The browser and the tree window show the run about to be replaced;
  // closing them frees it.
  if (m_dlgSubstrings.IsWindow()) {
    m_dlgSubstrings.DestroyWindow();
  }
  if (m_dlgDerivationTree.IsWindow()) {
    m_dlgDerivationTree.DestroyWindow();
  }

  m_strString = m_dlgString.GetAcceptedString();
  {
    CWaitCursor wait;
    m_substringRun = RunSubstringSearch(m_grammar, m_strString);
  }

  if (m_substringRun->m_bTruncated) {
    MessageBox("The string has too many substrings: only the first " + std::to_string(MAX_CANDIDATES) +
                   " candidates were tested.",
               "Substrings Accepted", MB_OK | MB_ICONINFORMATION);
  }
  if (m_substringRun->m_nAccepted == 0) {
    MessageBox("No substring accepted!");
    // No window shows this run: it goes at once.
    ReleaseClosedSubstringRun();
    return;
  }
  m_dlgSubstrings.Show(m_substringRun, this);
}

void CMainDlg::ReleaseClosedSubstringRun() {
  if (m_dlgSubstrings.IsWindow() || m_dlgDerivationTree.IsWindow() || m_substringRun == nullptr) {
    return;
  }
  // The windows have let go of the run when they closed: this is the last
  // holder.
  m_substringRun.reset();
  // A run's texts lie mostly in large blocks, which go back on their own;
  // what it leaves free in the heap is the rest of a run the user has
  // closed, not room the next command will use at once.
  ReturnFreedMemory(0);
}

void CMainDlg::ShowDerivationTree(int index) {
  // The index is the browser's, into the run it shows.
  m_dlgDerivationTree.Show(m_dlgSubstrings.GetRun(), index, this);
  // Beside the browser rather than over it: to its right, else to its left.
  PlaceBeside(m_dlgDerivationTree, m_dlgSubstrings, PlaceSide::Right);
}
