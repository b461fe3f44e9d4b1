// The diagram windows' shared actions: zoom, copy, save and print, from the
// right-click menu or the keyboard.  The menu is built from one list of
// entries, so the keys, the menu and the commands cannot drift apart.
#include "app/automata/DiagramDlg.h"

#include <algorithm>

#include "app/automata/DiagramMemory.h"
#include "app/automata/DiagramOwner.h"
#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "winlib/FileDialog.h"
#include "winlib/FileIO.h"
#include "winlib/ImageDC.h"
#include "winlib/Menu.h"
#include "winlib/Placement.h"
#include "winlib/PrintDialog.h"
#include "winlib/PrinterDC.h"

namespace {

// The background left around what is drawn on a printed page (picture pixels).
constexpr int kPrintEdge = 10;

}  // namespace

CString CDiagramDlg::LowerExtension(const CString& path) { return LowerFileExtension(path); }

// The separator is the entry with id 0 and an empty text, which OnContextMenu turns into
// MF_SEPARATOR; OnKeyDown finds its ids through GetMenuEntries, so removing an entry here also
// takes away its shortcut.
std::vector<CDiagramMenuEntry> CDiagramDlg::MenuItems() {
  return {
      {ID_VIEW_ZOOM_IN, "Zoom &In\tCtrl++"},
      {ID_VIEW_ZOOM_OUT, "Zoom &Out\tCtrl+-"},
      {ID_VIEW_ACTUAL_SIZE, "&Actual Size\tCtrl+0"},
      {ID_VIEW_FIT, "&Fit to Window\tCtrl+F"},
      {0, CString()},
      {ID_PICTURE_COPY, "&Copy Picture\tCtrl+C"},
      {ID_PICTURE_SAVE, "&Save Picture (PNG, SVG, PDF)...\tCtrl+S"},
      {ID_PICTURE_PRINT, "&Print...\tCtrl+P"},
  };
}

// Only the two zoom steps depend on the window's state: each is greyed once the zoom reaches its
// bound (kMaxZoom or kMinZoom), and because OnKeyDown skips disabled entries, Ctrl++ at the
// maximum does nothing.
std::vector<CDiagramMenuEntry> CDiagramDlg::GetMenuEntries() {
  const double zoom = GetZoom();
  std::vector<CDiagramMenuEntry> entries = MenuItems();
  for (CDiagramMenuEntry& entry : entries) {
    if (entry.id == ID_VIEW_ZOOM_IN) entry.enabled = zoom < kMaxZoom;
    if (entry.id == ID_VIEW_ZOOM_OUT) entry.enabled = zoom > kMinZoom;
  }
  return entries;
}

// Each zoom command records the zoom it produced through NoteZoomChoice, and only Fit to Window
// counts as a fit choice; any id not handled here goes on to CScrollDialog::OnCommand.
bool CDiagramDlg::OnCommand(int id) {
  switch (id) {
    case ID_VIEW_ZOOM_IN:
      ZoomIn();
      NoteZoomChoice(false);
      return true;
    case ID_VIEW_ZOOM_OUT:
      ZoomOut();
      NoteZoomChoice(false);
      return true;
    case ID_VIEW_ACTUAL_SIZE:
      ZoomActualSize();
      NoteZoomChoice(false);
      return true;
    case ID_VIEW_FIT:
      ZoomToFit();
      NoteZoomChoice(true);
      return true;
    case ID_PICTURE_COPY: CopyPicture(); return true;
    case ID_PICTURE_SAVE: SavePicture(); return true;
    case ID_PICTURE_PRINT: PrintPicture(); return true;
    default: return CScrollDialog::OnCommand(id);
  }
}

bool CDiagramDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  // Only Ctrl and Ctrl+Shift combinations are taken, so Ctrl+Shift+C copies just as Ctrl+C does;
  // any other key returns false and is left for derived windows.
  if (nModifiers != MOD_CONTROL && nModifiers != (MOD_CONTROL | MOD_SHIFT)) return false;
  int id = 0;
  switch (nChar) {
    case VK_ADD:
    case VK_OEM_PLUS: id = ID_VIEW_ZOOM_IN; break;
    case VK_SUBTRACT: id = ID_VIEW_ZOOM_OUT; break;
    case '0': id = ID_VIEW_ACTUAL_SIZE; break;
    case 'F': id = ID_VIEW_FIT; break;
    case 'C': id = ID_PICTURE_COPY; break;
    case 'S': id = ID_PICTURE_SAVE; break;
    case 'P': id = ID_PICTURE_PRINT; break;
    default: return false;
  }
  // Only what the menu offers (and enables) runs.
  for (const CDiagramMenuEntry& entry : GetMenuEntries()) {
    if (entry.id == id) {
      // A disabled entry still consumes the key (true) without running, while an id the menu does
      // not list returns false.
      if (entry.enabled) OnCommand(id);
      return true;
    }
  }
  return false;
}

void CDiagramDlg::OnContextMenu(CPoint point) {
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: at the client area's top-left corner.
    point = CPoint{10, 10};
    // The fallback position is converted to screen coordinates because the popup is placed with
    // the same screen coordinates as a mouse click.
    ClientToScreen(&point);
  }
  CMenu menu;
  menu.CreatePopupMenu();
  for (const CDiagramMenuEntry& entry : GetMenuEntries()) {
    if (entry.id == 0) {
      menu.AppendMenu(MF_SEPARATOR);
      continue;
    }
    unsigned flags = MF_STRING;
    if (entry.checked) flags |= MF_CHECKED;
    if (!entry.enabled) flags |= MF_GRAYED;
    menu.AppendMenu(flags, entry.id, entry.text);
  }
  menu.TrackPopupMenu(0, point.x, point.y, this);
}

bool CDiagramDlg::Remembers() const {
  const CMainDlg* owner = DiagramOwner(*this);
  // A window with no owner (null) neither applies nor stores a remembered view.
  return owner != nullptr && owner->m_bKeepSettings;
}

bool CDiagramDlg::Create(CWnd* pParent) {
  if (!CScrollDialog::Create(pParent)) return false;
  m_notedZoom = 1.0;  // every window opens at 100 %
  // Placed once the scroll bars are in: the size kept includes them.
  const CDiagramMemory& memory = CDiagramMemory::Session();
  // Places are keyed by GetPictureName, so every window of one kind shares a single entry; a place
  // is applied only when remembering is on, an entry exists and IsUsablePlace accepts it.
  const auto place = memory.m_places.find(GetPictureName());
  if (Remembers() && place != memory.m_places.end() && CDiagramMemory::IsUsablePlace(place->second)) {
    SetWindowPlace(*this, place->second);
  }
  return true;
}

bool CDiagramDlg::DestroyWindow() {
  // The view is saved before the base destroys the window, because it reads the window's place and
  // zoom; IsWindow keeps a second call from saving anything.
  if (IsWindow()) RememberView();
  return CScrollDialog::DestroyWindow();
}

void CDiagramDlg::NoteZoomChoice(bool fit) {
  // The noted zoom is updated even when nothing is remembered, so RememberView compares against
  // the last command and not an older value.
  m_notedZoom = GetZoom();
  CDiagramMemory& memory = CDiagramMemory::Session();
  if (!Remembers()) return;
  memory.m_zooms[GetPictureName()] = CDiagramZoomChoice{fit, GetZoom()};
  memory.Changed();
}

void CDiagramDlg::ApplyRememberedZoom() {
  const CDiagramMemory& memory = CDiagramMemory::Session();
  const auto choice = memory.m_zooms.find(GetPictureName());
  if (!Remembers() || !IsWindow() || choice == memory.m_zooms.end()) return;
  // Fitting tells the zoom at which the whole picture fits; a remembered
  // zoom below it (and below 100 %) would open the picture smaller than it
  // needs to be, so the window opens fitted instead.
  const double opened = GetZoom();
  const CPoint origin = GetScrollPosition();
  ZoomToFit();
  const double fit = GetZoom();
  // Example: with fit 0.6 and a remembered 0.4, max(0.4, min(0.6, 1.0)) = 0.6 equals fit, so the
  // window stays fitted; with fit 1.5 and a remembered 0.8, the result is max(0.8, 1.0) = 1.0.
  const double zoom = std::max(choice->second.zoom, std::min(fit, 1.0));
  // ZoomToFit has already moved the view, so the opening zoom and scroll are restored first, and
  // the new zoom is then set around (0, 0) to keep the picture's top-left corner in place; a fit
  // choice keeps the fitted view.
  if (!choice->second.fit && zoom != fit) {
    SetZoom(opened, CPoint{0, 0});
    ScrollTo(origin);
    SetZoom(zoom, CPoint{0, 0});
  }
  // The applied zoom becomes the reference point, so only a later change made with the wheel
  // counts as a new choice in RememberView.
  m_notedZoom = GetZoom();
}

void CDiagramDlg::RememberView() {
  CDiagramMemory& memory = CDiagramMemory::Session();
  if (!Remembers() || !IsWindow()) return;
  memory.m_places[GetPictureName()] = GetWindowPlace(*this);
  // A zoom changed since the last choice (by the wheel) is the choice now.
  if (GetZoom() != m_notedZoom) memory.m_zooms[GetPictureName()] = CDiagramZoomChoice{false, GetZoom()};
  memory.Changed();
}

bool CDiagramDlg::CopyPicture() {
  // The image takes the picture's own bounds rather than the visible area, so it holds the whole
  // picture whatever the scroll or zoom.
  const std::vector<CDrawOp> picture = GetWholePicture();
  CImageDC image(CImageDC::Png, GetPictureBounds(picture));
  image.Play(picture);
  CString reason;
  if (!image.CopyToClipboard(reason)) {
    ReportFailure("The picture could not be copied.", reason);
    return false;
  }
  return true;
}

bool CDiagramDlg::SavePictureAs(const CString& path, CString& reason) {
  CImageDC::Format format = CImageDC::Png;
  // The format is chosen from the extension alone, and an unknown extension fails before anything
  // is written.
  if (!CImageDC::FormatOfPath(path, format)) {
    reason = "Choose a name ending in .png, .svg or .pdf.";
    return false;
  }
  return CImageDC::WritePicture(GetWholePicture(), format, path, reason);
}

bool CDiagramDlg::SavePicture() {
  // PNG comes first in the filter and is the default extension, so a bare name is saved as PNG.
  return AskAndSave("Save Picture", "png", GetPictureName() + ".png",
                    "PNG images (*.png)|*.png|SVG pictures (*.svg)|*.svg|PDF documents (*.pdf)|*.pdf||", "The picture",
                    [this](const CString& path, CString& reason) { return SavePictureAs(path, reason); });
}

bool CDiagramDlg::PrintPicture() {
  CPrintDialog dialog(this);
  if (dialog.DoModal() != IDOK) return false;
  CString reason;
  if (!PrintPictureOn(dialog, reason)) {
    ReportFailure("The picture could not be printed.", reason);
    return false;
  }
  return true;
}

// Example: whole (0,0,800,600) and drawn (50,40,700,590) give (40,30,710,600), where the bottom
// edge is clipped to the whole picture.
CRect CDiagramDlg::GetPrintArea(const std::vector<CDrawOp>& picture) {
  const CRect whole = GetPictureBounds(picture), drawn = GetDrawnBounds(picture);
  return CRect{std::max(whole.left, drawn.left - kPrintEdge), std::max(whole.top, drawn.top - kPrintEdge),
               std::min(whole.right, drawn.right + kPrintEdge), std::min(whole.bottom, drawn.bottom + kPrintEdge)};
}

bool CDiagramDlg::PrintPictureOn(CPrintDialog& dialog, CString& reason) {
  const std::vector<CDrawOp> picture = GetWholePicture();
  CPrinterDC printer(dialog);
  if (!printer.StartDoc(GetPictureName(), reason) || !printer.StartPage(GetPrintArea(picture), reason)) {
    return false;
  }
  printer.Play(picture);
  printer.EndPage();
  return printer.EndDoc(reason);
}

bool CDiagramDlg::AskAndSave(const CString& title, const CString& defExt, const CString& fileName,
                             const CString& filter, const CString& what,
                             const std::function<bool(const CString&, CString&)>& save) {
  CFileDialog dialog(false, defExt, fileName, filter, this);
  dialog.m_strTitle = title;
  // Cancelling returns false without a message; only a failed save is reported to the user.
  if (dialog.DoModal() != IDOK) return false;
  CString reason;
  if (!save(dialog.GetPathName(), reason)) {
    ReportFailure(what + " could not be saved to " + dialog.GetPathName() + ".", reason);
    return false;
  }
  return true;
}

void CDiagramDlg::ReportFailure(const CString& what, const CString& reason) {
  // The window's own title is the caption, which tells the user which diagram the failure
  // concerns.
  MessageBox(what + "\n" + reason, GetWindowText(), MB_OK | MB_ICONERROR);
}
