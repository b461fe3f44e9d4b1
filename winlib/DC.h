// Drawing surfaces.
//
// A CDC keeps every drawing call as a CDrawOp, with the pen, brush and text
// colours in force at that moment.  That list is the drawing: a plain CDC
// (a recording surface) only keeps it, so tests can check a picture call by
// call; a window's CPaintDC also paints it into the window.  Drawing on a
// window outside a repaint replaces the picture the window keeps, and every
// later repaint shows that picture again.
//
// Pixel rules are the platform's: Rectangle and Ellipse exclude the right and
// bottom edges of their box, LineTo excludes its last pixel, text is placed by
// the top-left corner of its cell, and widths are measured in the one fixed
// font every surface draws with.
#pragma once

#include <vector>

#include "winlib/Gdi.h"
#include "winlib/Types.h"

class CWnd;

struct CDrawOp {
  enum Kind { Rectangle, Ellipse, Line, Text, StretchBlt, Icon };
  Kind kind = Rectangle;
  // Rectangle / Ellipse: the box (x1, y1)-(x2, y2).  Line: from (x1, y1) to
  // (x2, y2).  Text: top-left (x1, y1); (x2, y2) is the cell's far corner,
  // as measured by GetTextExtent.  StretchBlt: destination box
  // (x1, y1)-(x2, y2) and source box src.  Icon: drawn at (x1, y1).
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  CString text;                      // Text only
  COLORREF penColor = RGB(0, 0, 0);  // Rectangle, Ellipse, Line
  int penWidth = 1;
  COLORREF brushColor = RGB(255, 255, 255);  // Rectangle, Ellipse
  COLORREF textColor = RGB(0, 0, 0);         // Text
  COLORREF bkColor = RGB(255, 255, 255);     // Text background
  bool opaque = true;                        // Text: background filled
  CRect src;                                 // StretchBlt source box
  const CBitmapData* bitmap = nullptr;       // StretchBlt source pixels
  int iconId = 0;                            // Icon: the icon resource, drawn 32 x 32 at (x1, y1)
};

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Selecting returns the tool selected before (null for the stock tools).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CBitmap* SelectObject(CBitmap* bitmap);  // memory surfaces: source of StretchBlt
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  int SetBkMode(int mode);

  bool Rectangle(int left, int top, int right, int bottom);
  bool Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  bool Ellipse(int left, int top, int right, int bottom);
  CPoint MoveTo(int x, int y);
  bool LineTo(int x, int y);
  bool TextOut(int x, int y, const CString& text);
  CSize GetTextExtent(const CString& text) const;
  bool CreateCompatibleDC(CDC* pDC);
  bool StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int srcWidth, int srcHeight);
  // Draws a registered icon at its natural size (kIconSize square).
  bool DrawIcon(int x, int y, HICON icon);

  // Makes recorded calls again, as they were made (with their own tools and
  // colours): a drawing made aside is copied onto this surface.
  void Play(const std::vector<CDrawOp>& ops);

  // The drawing so far, call by call.
  const std::vector<CDrawOp>& GetOps() const { return m_ops; }
  void ClearOps() { m_ops.clear(); }

 protected:
  // Records an outlined, filled shape (Rectangle or Ellipse) in the current pen and brush.
  bool Shape(CDrawOp::Kind kind, int left, int top, int right, int bottom);
  // Called after each op is recorded; window surfaces paint it.
  virtual void OnOp(const CDrawOp& op) { (void)op; }

  std::vector<CDrawOp> m_ops;
  CPen* m_pPen = nullptr;      // null: the stock 1-pixel black pen
  CBrush* m_pBrush = nullptr;  // null: the stock white brush
  CBitmap* m_pBitmap = nullptr;
  COLORREF m_bkColor = RGB(255, 255, 255);
  COLORREF m_textColor = RGB(0, 0, 0);
  int m_nBkMode = OPAQUE;
  CPoint m_pos;
};

// The surface of a window.  Constructed inside the window's OnPaint it paints
// the repaint in progress; constructed anywhere else it starts a new kept
// picture for the window (the whole client area is repainted from it).
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

 protected:
  void OnOp(const CDrawOp& op) override;

 private:
  CWnd* m_pWnd;
  bool m_bInPaint;
};

using CClientDC = CPaintDC;

// The pixels a drawing call can touch, as a box [left, right) x [top,
// bottom): a shape's box, a line's ends with its pen's width around them, a
// text's cell.  Empty (all zero) for a call that draws nothing.
CRect GetDrawOpBounds(const CDrawOp& op);
// The smallest box holding every call of `ops`; empty when none draws.
CRect GetPictureBounds(const std::vector<CDrawOp>& ops);
// The bounding box of what is drawn on the picture's background: as
// GetPictureBounds, leaving out every rectangle that covers the whole
// picture (a window's background, with its empty margins).  The whole
// picture's bounds when nothing else is drawn.
CRect GetDrawnBounds(const std::vector<CDrawOp>& ops);

// Runs the window's OnPaint with a recording surface instead of the screen
// and returns what it drew (the kept picture too, when OnPaint shows it).
// The window need not exist.  For tests.
std::vector<CDrawOp> RecordPaint(CWnd* pWnd);
