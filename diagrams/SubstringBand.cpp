// The browser's band: the whole client area black, the buttons paint over
// it, and the substring is written centred on a fixed x; a substring wider
// than the band runs under the buttons, neither wrapped nor shortened.
#include "diagrams/SubstringBand.h"

#include "winlib/Gdi.h"

void DrawSubstringBand(CDC& dc, const CRect& client, const CString& text) {
  CBrush black(RGB(0, 0, 0));
  CBrush* oldBrush = dc.SelectObject(&black);
  dc.Rectangle(client);
  dc.SetBkColor(RGB(0, 0, 0));
  dc.SetTextColor(RGB(255, 255, 255));
  const int width = dc.GetTextExtent(text).cx;
  dc.TextOut(kSubstringCentreX - width / 2, kSubstringTop, text);
  dc.SelectObject(oldBrush);
}
