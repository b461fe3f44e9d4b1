// The Derivation Tree window: draws the derivation of one accepted substring
// as a tree, white lines on black, variables white and terminals red.  It
// paints in OnPaint, from the stored derivations and the working grammar's
// current linearity, so the picture survives covering and resizing.
#pragma once

#include <vector>

#include "app/res/ResourceIds.h"
#include "derivation/DerivationList.h"
#include "grammar/Types.h"
#include "app/automata/DiagramDlg.h"

class CDerivationTreeDlg : public CDiagramDlg {
 public:
  explicit CDerivationTreeDlg(CWnd* pParent = nullptr) : CDiagramDlg(IDD_DERIVATION_TREE, pParent) {}

  // For accepted substring n (in the browser's order), the index of the last
  // production of its derivation: m_strSteps[n].size() - 1.
  std::vector<int> m_nLastStep;
  int m_nSelected = 0;  // the substring whose derivation is drawn
  // For accepted substring n, the texts of its derivation's productions
  // (such as "S->aA"), in order, however many there are; made from the run's
  // derivation store when read.
  CDerivationList m_strSteps;

  // Paints the selected derivation (diagrams/DerivationTree.h: DrawStep per
  // production).
  void OnPaint() override;
  // Closes the window; once the browser is closed too, the owner frees the
  // run.
  bool DestroyWindow() override;

  // The productions of the selected derivation that are drawn: entries 0 to
  // its last step; none when nothing is stored for the selection.
  std::vector<CString> GetSelectedSteps() const;

 protected:
  CString GetPictureName() const override { return "tree"; }

 private:
  int GetLinearity() const;  // the owner's working grammar's, read at every repaint
};
