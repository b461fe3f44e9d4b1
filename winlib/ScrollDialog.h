// CScrollDialog: a dialog whose client area is a view over its picture, which
// may be larger than the window.  The window can be resized; scroll bars
// beside the client area, the wheel and dragging with the left button move
// the view, and the picture can be zoomed.  At 100 % and the scroll origin
// (where every window opens) the client area shows the picture exactly as a
// plain dialog would: the bars sit outside it.
//
// The picture is whatever the window paints: the kept picture and the
// overlay, or what its own OnPaint draws, in the client coordinates it was
// drawn in.  Its extent is the bounding box of all of it, so parts drawn at
// negative coordinates are reachable too.  A repaint paints only the drawing
// calls that reach the visible part.
#pragma once

#include <vector>

#include "winlib/Dialog.h"

class CScrollDialog : public CDialog {
 public:
  using CDialog::CDialog;

  // Zoom limits and the step of ZoomIn and ZoomOut (a factor).
  static constexpr double kMinZoom = 0.05;
  static constexpr double kMaxZoom = 8.0;
  static constexpr double kZoomStep = 1.25;

  // Creates the window as CDialog::Create does, with the view at 100 % and
  // the scroll origin.
  bool Create(CWnd* pParent = nullptr) override;

  double GetZoom() const;
  // Sets the zoom, clamped to the limits, keeping the picture point under
  // `anchor` (client coordinates) where it is; (-1, -1) means the centre of
  // the client area.
  void SetZoom(double zoom, CPoint anchor = CPoint{-1, -1});
  void ZoomIn(CPoint anchor = CPoint{-1, -1});
  void ZoomOut(CPoint anchor = CPoint{-1, -1});
  void ZoomActualSize();  // 100 %, keeping the centre
  // The largest zoom (at most 100 %) that shows the whole picture, with the
  // picture's top-left corner at the client area's (below a view panel's
  // top band, and above its bottom band, when there is one); with centred
  // framing, see SetCentredFraming.
  void ZoomToFit();

  // Framing for a picture that belongs in the middle of the window: while
  // on, a picture smaller than the client area (at the zoom shown) is
  // centred in it, the rest of the client area is painted `surround`, and
  // ZoomToFit shows the whole picture as large as it fits, enlarging a small
  // one up to kMaxZoom and shrinking a large one below kMinZoom when it must
  // (zooming out then goes no further).  Off, the default: the picture sits
  // at the client area's top-left corner.
  void SetCentredFraming(bool on, COLORREF surround = RGB(255, 255, 255));
  bool IsCentredFraming() const;

  // The picture point shown at the client area's top-left corner.
  CPoint GetScrollPosition() const;
  // Moves the view so `picturePoint` is at the top-left corner, as far as the
  // picture allows.
  void ScrollTo(CPoint picturePoint);
  // Moves the view so `picturePoint` is in the middle of the client area, as
  // far as the picture allows.
  void ScrollToCentre(CPoint picturePoint);

  // The bounding box of everything the window paints, in picture
  // coordinates (measured again when the picture changed).
  CRect GetPictureExtent();
  // The part of the picture the client area shows.
  CRect GetVisiblePicture() const;
  // Every drawing call of the picture (kept picture and overlay, or what
  // OnPaint draws), for saving and copying it whole.
  std::vector<CDrawOp> GetWholePicture();

  // A picture painted over the view in client pixels, where it stays
  // whatever the scroll position and zoom (such as a status line).  It is
  // no part of the picture: it counts in neither the extent nor
  // GetWholePicture.  An empty list removes it.  `top` and `bottom` are the
  // bands (client pixels) it covers at the client area's top and bottom
  // edges; the view may scroll that far beyond the picture's top and bottom,
  // so no part of the picture has to stay under the panel.
  void SetViewPanel(std::vector<CDrawOp> ops, int top = 0, int bottom = 0);
  const std::vector<CDrawOp>& GetViewPanel() const;

  // Called after the view moved: a scroll, a zoom or a new client size
  // (once per change, never from inside itself).  GetVisiblePicture tells
  // what is shown now.
  virtual void OnViewChanged() {}
};
