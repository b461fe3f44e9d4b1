// Test support inside the library: grabbing pixels, keys, the close box.
#include "winlib/testing/Testing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "winlib/App.h"
#include "winlib/ListCtrl.h"
#include "winlib/ProgressSeam.h"
#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

// Out-of-range coordinates on any side return the magenta sentinel instead of reading the vector.
// Inside, pixels are stored row by row, so with width 4 the point (1, 2) reads index 2 * 4 + 1 =
// 9.
COLORREF CPixelImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return RGB(255, 0, 255);
  return pixels[static_cast<std::size_t>(y * width + x)];
}

// The result stays 0 by 0 with no pixels when the window is null, destroyed or has no client
// widget. grab() renders the client widget together with its children. Pixels are appended row by
// row, so they line up with GetPixel's index.
CPixelImage GrabClientArea(CWnd* pWnd) {
  CPixelImage image;
  if (pWnd == nullptr || !pWnd->IsWindow() || pWnd->GetImpl()->m_pClient == nullptr) return image;
  // Converting to RGB32 drops alpha, so grabbed pixels compare colour for colour with images from
  // LoadImageFile, which converts the same way.
  const QImage grabbed = pWnd->GetImpl()->m_pClient->grab().toImage().convertToFormat(QImage::Format_RGB32);
  image.width = grabbed.width();
  image.height = grabbed.height();
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(FromQColor(grabbed.pixelColor(x, y)));
  }
  return image;
}

// A file that fails to load leaves width and height at 0. A loaded file is read row by row, the
// same way as GrabClientArea, so the two results can be compared index by index.
CPixelImage LoadImageFile(const CString& path) {
  CPixelImage image;
  QImage loaded;
  if (!loaded.load(ToQString(path))) return image;
  loaded = loaded.convertToFormat(QImage::Format_RGB32);
  image.width = loaded.width();
  image.height = loaded.height();
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(FromQColor(loaded.pixelColor(x, y)));
  }
  return image;
}

// QFontInfo reports the family the font system actually matched, not the one requested, so a
// silent fallback shows up here.
CString GetDrawingFontFamily() { return FromQString(QFontInfo(WinlibFont()).family()); }
CString GetControlFontFamily() { return FromQString(QFontInfo(WinlibControlFont()).family()); }

void SendKeyToWindow(CWnd* pWnd, int vk, unsigned modifiers) {
  if (pWnd == nullptr || !pWnd->IsWindow()) return;
  // The key goes to a top-level window's focused widget, but only when that widget lies inside the
  // window. A child control that wraps a line edit sends the key to the edit itself. Any other
  // target keeps the frame.
  QWidget* target = pWnd->GetImpl()->m_pFrame;
  if (target->isWindow()) {
    QWidget* focus = target->focusWidget();
    if (focus != nullptr && target->isAncestorOf(focus)) target = focus;
  } else if (QLineEdit* edit = LineEditOf(target)) {
    target = edit;
  }
  const int key = QtKeyOf(static_cast<unsigned>(vk));
  QString text;
  // Only Tab, Return and Escape carry text. Every other key is sent with empty text, so handlers
  // that read text() see nothing for them.
  switch (vk) {
    case VK_TAB: text = QStringLiteral("\t"); break;
    case VK_RETURN: text = QStringLiteral("\r"); break;
    case VK_ESCAPE: text = QString(QChar(0x1B)); break;
    default: break;
  }
  Qt::KeyboardModifiers held = Qt::NoModifier;
  if (modifiers & MOD_SHIFT) held |= Qt::ShiftModifier;
  if (modifiers & MOD_CONTROL) held |= Qt::ControlModifier;
  if (modifiers & MOD_ALT) held |= Qt::AltModifier;
  // Both events go through sendEvent, which is synchronous, so every key handler has run by the
  // time this returns.
  QKeyEvent press(QEvent::KeyPress, key, held, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, held, text);
  QApplication::sendEvent(target, &release);
}

bool PressMenuShortcut(CWnd* pWnd, const CString& keys) {
  if (pWnd == nullptr || !pWnd->IsWindow() || !pWnd->GetImpl()->m_pMenuBar) return false;
  // PortableText parses English names, so "Ctrl+O" means the same on every platform.
  const QKeySequence sequence(ToQString(keys), QKeySequence::PortableText);
  // Every action under the menu bar is scanned, including those in submenus. The first enabled
  // action whose shortcut equals the sequence exactly receives the event. Disabled matches are
  // skipped, so a disabled-only match returns false.
  for (QAction* action : pWnd->GetImpl()->m_pMenuBar->findChildren<QAction*>()) {
    if (action->shortcut() != sequence || !action->isEnabled()) continue;
    QShortcutEvent event(sequence, 0);
    QApplication::sendEvent(action, &event);
    return true;
  }
  return false;
}

void ClickCloseBox(CWnd* pWnd) {
  // Nothing is sent for windows that do not own their widget. The close event goes to the frame's
  // handlers, which decide whether to accept it, as with a close from the window system.
  if (pWnd == nullptr || !pWnd->IsWindow() || !pWnd->GetImpl()->m_bOwnsWidget) return;
  QCloseEvent event;
  QApplication::sendEvent(pWnd->GetImpl()->m_pFrame, &event);
}

bool HasCloseBox(const CWnd* pWnd) {
  if (pWnd == nullptr || !pWnd->IsWindow()) return false;
  const Qt::WindowFlags flags = pWnd->GetImpl()->m_pFrame->windowFlags();
  // A frameless window reports no close box even when the close-button hint is set. HasTitleBar
  // below applies the same rule to the title hint.
  return (flags & Qt::WindowCloseButtonHint) && !(flags & Qt::FramelessWindowHint);
}

bool HasTitleBar(const CWnd* pWnd) {
  if (pWnd == nullptr || !pWnd->IsWindow()) return false;
  const Qt::WindowFlags flags = pWnd->GetImpl()->m_pFrame->windowFlags();
  return (flags & Qt::WindowTitleHint) && !(flags & Qt::FramelessWindowHint);
}

bool PumpEventsUntil(const std::function<bool()>& done, int maxMs) {
  QElapsedTimer clock;
  clock.start();
  // done is tested before the first pump, so a condition that already holds returns true without
  // delivering anything. The time limit is checked only at the top of each round. With maxMs 0 and
  // done false, one pump still runs before the call returns false.
  while (!done()) {
    if (clock.elapsed() > maxMs) return false;
    PumpEvents();
    // The 1 ms sleep only happens while still waiting, which keeps the loop from spinning at full
    // speed between timer events.
    if (!done()) QThread::msleep(1);
  }
  return true;
}

void RunSoon(std::function<void()> action) {
  // A zero-interval single shot runs the next time any event loop processes timers, including a
  // nested modal loop. The action is captured by copy.
  QTimer::singleShot(0, QCoreApplication::instance(), [action] { action(); });
}

CShownMessageBox AnswerShownMessageBox(int answer) {
  CShownMessageBox shown;
  // Only a QMessageBox that is the active modal widget counts. Any other modal dialog leaves shown
  // false.
  QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return shown;
  shown.shown = true;
  shown.text = FromQString(box->text());
  shown.caption = FromQString(box->windowTitle());
  switch (box->icon()) {
    case QMessageBox::Critical: shown.type |= MB_ICONERROR; break;
    case QMessageBox::Question: shown.type |= MB_ICONQUESTION; break;
    case QMessageBox::Warning: shown.type |= MB_ICONWARNING; break;
    case QMessageBox::Information: shown.type |= MB_ICONINFORMATION; break;
    default: break;
  }
  // Button bits come out as MB_OKCANCEL when there is a Cancel button, and 0 otherwise.
  if (box->button(QMessageBox::Cancel) != nullptr) shown.type |= MB_OKCANCEL;
  // IDCANCEL presses Cancel and any other answer presses Ok. If that button is missing, nothing is
  // clicked but shown is still reported as true.
  QAbstractButton* button = box->button(answer == IDCANCEL ? QMessageBox::Cancel : QMessageBox::Ok);
  if (button != nullptr) button->click();
  return shown;
}

bool DoubleClickListItem(CListCtrl* pList, int item) {
  if (pList == nullptr || !pList->IsWindow() || !pList->EnsureVisible(item)) return false;
  QAbstractItemView* view = qobject_cast<QAbstractItemView*>(pList->GetImpl()->m_pFrame.data());
  if (view == nullptr) return false;
  // The point is the centre of the item's column-0 cell, in viewport coordinates, which is where
  // item views take mouse events.
  const QRect rect = view->visualRect(view->model()->index(item, 0));
  const QPointF at = rect.center();
  QWidget* viewport = view->viewport();
  const QPointF global = viewport->mapToGlobal(at);
  // The events follow the order of a real double click: press, release, double-click, release. The
  // left button is held on every event except the releases.
  const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease};
  for (QEvent::Type type : sequence) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  return true;
}

namespace {

// The widget of the client area under `point`, and the point in its own
// coordinates.
QWidget* WidgetAt(CWnd* pWnd, CPoint point, QPoint* local) {
  if (pWnd == nullptr || !pWnd->IsWindow() || pWnd->GetImpl()->m_pClient == nullptr) return nullptr;
  QWidget* client = pWnd->GetImpl()->m_pClient;
  const QPoint at(point.x, point.y);
  // childAt finds the deepest child under the point. Empty space falls back to the client widget,
  // and the point is then remapped into whichever widget was found.
  QWidget* widget = client->childAt(at);
  if (widget == nullptr) widget = client;
  *local = widget->mapFrom(client, at);
  return widget;
}

}  // namespace

CString ShowToolTipAt(CWnd* pWnd, CPoint point) {
  QPoint local;
  QWidget* widget = WidgetAt(pWnd, point, &local);
  if (widget == nullptr) return CString();
  // A tip still up from before would answer for this point: it goes at
  // once (hideText only starts a timer).
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("qtooltip_label")) top->hide();
  }
  // The ToolTip help event asks the widget under the point to show its own tip, the same way
  // hovering does.
  QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
  QApplication::sendEvent(widget, &event);
  if (!QToolTip::isVisible()) return CString();
  // The tip is shown as rich text made from the plain text: read it back plain.
  QTextDocument document;
  document.setHtml(QToolTip::text());
  return FromQString(document.toPlainText());
}

void RightClickAt(CWnd* pWnd, CPoint point) {
  QPoint local;
  QWidget* widget = WidgetAt(pWnd, point, &local);
  if (widget == nullptr) return;
  // The Mouse reason marks the menu as requested by a mouse click, not by the keyboard.
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
  QApplication::sendEvent(widget, &event);
}

void LeftClickAt(CWnd* pWnd, CPoint point) {
  QPoint local;
  QWidget* widget = WidgetAt(pWnd, point, &local);
  if (widget == nullptr) return;
  // Only a press and a release are sent, with no move events before them. Hover-dependent handlers
  // therefore see no movement.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
}

namespace {

// CRect's right and bottom are exclusive, so x 10 with width 30 gives left 10 and right 40.
// QRect::right() would give 39.
CRect ToCRect(const QRect& r) { return CRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace

std::vector<CLabelLayout> GetLabelLayouts(CWnd* pDlg) {
  std::vector<CLabelLayout> labels;
  if (pDlg == nullptr || !pDlg->IsWindow() || pDlg->GetImpl()->m_pClient == nullptr) return labels;
  // Only direct children of the client area are examined, so labels nested inside other widgets
  // are not reported.
  for (QLabel* label : pDlg->GetImpl()->m_pClient->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!label->property("winlibBoxWidth").isValid()) continue;  // an icon
    QString visible = label->text();
    while (visible.endsWith(QLatin1Char(' '))) visible.chop(1);
    labels.push_back({FromQString(label->text()), FromQString(label->toolTip()), ToCRect(label->geometry()),
                      label->fontMetrics().horizontalAdvance(visible)});
  }
  return labels;
}

std::vector<CRect> GetOtherControlRects(CWnd* pDlg) {
  std::vector<CRect> rects;
  if (pDlg == nullptr || !pDlg->IsWindow() || pDlg->GetImpl()->m_pClient == nullptr) return rects;
  for (QWidget* control : pDlg->GetImpl()->m_pClient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Every QLabel is excluded here, whether it shows text or an icon. As a result, icon labels
    // appear in neither list.
    if (qobject_cast<QLabel*>(control) == nullptr) rects.push_back(ToCRect(control->geometry()));
  }
  return rects;
}

bool IsDefaultButton(CWnd* pControl) {
  if (pControl == nullptr || !pControl->IsWindow()) return false;
  // Frames that are not a QPushButton answer false.
  QPushButton* button = qobject_cast<QPushButton*>(pControl->GetImpl()->m_pFrame.data());
  return button != nullptr && button->isDefault();
}

bool ShowsFocusFrame(CWnd* pDlg) {
  // The result is read from the frame's WA_KeyboardFocusChange attribute.
  return pDlg != nullptr && pDlg->IsWindow() && pDlg->GetImpl()->m_pFrame->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The value is stored in the state that ProgressSeam() returns, exactly as given. How the progress
// code interprets it is decided there.
void SetProgressDelayForTests(int milliseconds) { ProgressSeam().m_nDelayMs = milliseconds; }

void SetProgressShownHookForTests(std::function<void(const CString&)> hook) {
  // The hook replaces any earlier one stored in the seam.
  ProgressSeam().m_shownHook = std::move(hook);
}

bool PressEscInProgressWindow() {
  QDialog* shown = ProgressSeam().m_pShown;
  if (shown == nullptr || !shown->isVisible()) return false;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  // Escape is delivered to the dialog's focused widget, or to the dialog itself when nothing
  // inside has focus. The event carries no text, unlike VK_ESCAPE in SendKeyToWindow.
  QWidget* target = shown->focusWidget() != nullptr ? shown->focusWidget() : shown;
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
  return true;
}
