// The band is one rectangle drawn with the default black pen and a black
// brush from 40 pixels left of the client area to 40 pixels short of its
// right edge; the buttons cover the rest of it, so what shows is a black
// strip between "<<" and ">>".  The text is centred about x = 100 by its
// measured width (integer division), in the surface's own font.
#include "app/grammar/ProductionBand.h"

#include "winlib/DC.h"
#include "winlib/Wnd.h"

void PaintProductionBand(CDC& dc, const CRect& client, const CString& text) {
  CBrush black(RGB(0, 0, 0));
  CBrush* oldBrush = dc.SelectObject(&black);
  dc.SetBkColor(RGB(0, 0, 0));
  dc.SetTextColor(RGB(255, 255, 255));
  dc.Rectangle(client.left - 40, client.top, client.right - 40, client.bottom);
  if (!text.empty()) {
    const int width = dc.GetTextExtent(text).cx;
    dc.TextOut(100 - width / 2, 10, text);
  }
  dc.SelectObject(oldBrush);
}

bool PageProduction(CWnd& wnd, int& index, int step, int count) {
  if (step < 0 && index <= 0) {
    wnd.MessageBox("No previous production exists!", "Productions", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (step > 0 && index + 1 >= count) {
    wnd.MessageBox("No next production exists!", "Productions", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  index += step;
  wnd.Invalidate(true);
  return true;
}
