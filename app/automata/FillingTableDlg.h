// "Table Filling": the triangular table of the minimised DFA window's step
// mode, in a window of its own beside it (diagrams/FillingTable.h).  It
// scrolls, zooms, copies and saves like the other diagram windows.  In
// practice a click on a cell picks or drops that pair; the step keys are
// the DFA window's, so Right, Enter and the rest work here too.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/automata/DiagramDlg.h"
#include "app/res/ResourceIds.h"
#include "steps/FillingSteps.h"

class CFillingTableDlg : public CDiagramDlg {
 public:
  explicit CFillingTableDlg(CWnd* pParent = nullptr) : CDiagramDlg(IDD_FILLING_TABLE, pParent) {}

  // Draws the table of `steps` (which must outlive the window's use of it)
  // after `rounds` rounds, with the student's picked pairs.
  void ShowTable(const CFillingSteps& steps, int rounds, const std::vector<std::pair<int, int>>& picked,
                 const CString& title);

  // Sizes the window to show the whole table, as far as the screen's work
  // area allows, and puts it beside `anchor` (on its right, else its left),
  // within the work area: shrunk to the room on the wider side when that
  // leaves a usable window, else over the anchor's edge rather than off the
  // screen.  Done once, when the window opens.
  void FitBeside(const CWnd& anchor);
  // Grows the window (never shrinks it) to show the whole table as drawn
  // now, within the work area; ShowTable does it, for a title that grew.
  void GrowToFit();

  // The pair whose cell is at `client` (client coordinates), lower first;
  // false for none.
  bool PairAtClient(const CPoint& client, int& p, int& q) const;

  // Told of a click on a cell: the pair, lower first.
  std::function<void(int, int)> m_onPair;
  // Keys the table's own (zoom, copy, save) leave over.
  std::function<bool(unsigned, unsigned)> m_onKey;

  void OnClick(CPoint point) override;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;

 protected:
  CString GetPictureName() const override { return "table"; }

 private:
  CSize FittingSize();
  void KeepInWorkArea();

  const CFillingSteps* m_pSteps = nullptr;
};
