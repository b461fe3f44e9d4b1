// The Derivation Tree window: draws the derivation of one accepted substring
// as a tree, white lines on black, variables white and terminals red.  It
// paints in OnPaint, from the derivations of the run it was handed and the
// working grammar's current linearity, so the picture survives covering and
// resizing.
#pragma once

#include <memory>
#include <vector>

#include "app/automata/DiagramDlg.h"
#include "app/res/ResourceIds.h"
#include "grammar/Types.h"
#include "substrings/SubstringRunResult.h"

class CDerivationTreeDlg : public CDiagramDlg {
 public:
  explicit CDerivationTreeDlg(CWnd* pParent = nullptr) : CDiagramDlg(IDD_DERIVATION_TREE, pParent) {}

  int m_nSelected = 0;  // the accepted substring (in the run's order) whose derivation is drawn

  // Draws the derivation of accepted substring `index` of `run` in a window
  // created afresh with `owner` (an open one is closed first).
  void Show(std::shared_ptr<const CSubstringRunResult> run, int index, CWnd* owner);
  // The same for a derivation in another grammar than the working one (a
  // comparison's counterexample): drawn with that grammar's `linearity`.
  void ShowWithLinearity(std::shared_ptr<const CSubstringRunResult> run, int index, CWnd* owner, int linearity);
  // The run drawn from; null while the window is closed.
  const std::shared_ptr<const CSubstringRunResult>& GetRun() const { return m_run; }

  // Paints the selected derivation (diagrams/DerivationTree.h: DrawStep per
  // production).
  void OnPaint() override;
  // Closes the window and lets its run go; once the browser is closed too,
  // the owner lets go of the run as well.
  bool DestroyWindow() override;
  // Esc closes the window, as its close box does (the automaton windows
  // keep Esc for their steps and runs).
  void OnEscapeKey() override { OnClose(); }

  // The productions of the selected derivation that are drawn: entries 0 to
  // its last step; none when nothing is stored for the selection.
  std::vector<CString> GetSelectedSteps() const;

 protected:
  CString GetPictureName() const override { return "tree"; }

 private:
  // Scrolls so the whole tree is in view when it fits the window (in the
  // middle), else from the root's side; a tree already in view stays put.
  void FrameTree();
  int GetLinearity() const;  // the owner's working grammar's, read at every repaint

  std::shared_ptr<const CSubstringRunResult> m_run;  // the derivations drawn from, while the window is open
  int m_nOwnLinearity = -1;                          // the linearity to draw with; -1: the working grammar's
};
