// Building a dialog's window from its template: the frame, the menu bar, the
// client area and the controls at their converted positions.
//
// Dialog units become pixels as x * 3 / 2 and y * 13 / 8 (the template
// font's base units, 6 x 13 pixels, which the library's font also has).
// The client area is exactly the template's size; a menu bar sits above it
// and a sunken client edge around it, both outside that size.  Controls are
// placed at absolute positions, never by Qt layouts.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "winlib/Dialog.h"
#include "winlib/WndImpl.h"

namespace {

constexpr int kClientEdge = 2;  // width of the sunken client edge
// The smallest a resizable (scrolling) window can be made: its bars and a
// little of the picture stay usable.
constexpr int kMinFrameWidth = 160;
constexpr int kMinFrameHeight = 100;

// The client area: paints the window's picture through its OnPaint; the
// controls are its children and paint over it.
class CClientWidget : public QWidget {
 public:
  CClientWidget(QWidget* parent, std::shared_ptr<CWnd*> target) : QWidget(parent), m_pTarget(std::move(target)) {
    setAutoFillBackground(true);
  }

 protected:
  // Right-clicks and the menu key reach here also from controls that have
  // no menu of their own.
  void contextMenuEvent(QContextMenuEvent* event) override {
    CWnd* pWnd = *m_pTarget;
    if (pWnd == nullptr) return;
    if (event->reason() == QContextMenuEvent::Keyboard) {
      pWnd->OnContextMenu(CPoint{-1, -1});
    } else {
      pWnd->OnContextMenu(CPoint{event->globalPos().x(), event->globalPos().y()});
    }
  }

  void paintEvent(QPaintEvent* event) override {
    (void)event;
    CWnd* pWnd = *m_pTarget;
    if (pWnd == nullptr || pWnd->GetImpl() == nullptr) return;
    CWndImpl* impl = pWnd->GetImpl();
    if (impl->m_pView) SyncView(pWnd);
    QPainter painter(this);
    // A scrolling window paints its picture moved and scaled: client pixel
    // p shows picture point origin + p / zoom.
    if (CViewState* view = impl->m_pView.get()) {
      if (view->centred) painter.fillRect(rect(), view->surround);
      painter.scale(view->zoom, view->zoom);
      painter.translate(-view->origin);
      impl->m_bClipPicture = true;
      impl->m_pictureClip = QRectF(view->origin, QSizeF(width() / view->zoom, height() / view->zoom));
      impl->m_bSmoothPaint = view->zoom != 1.0;
    } else {
      // A plain window's picture may reach past its client area too (a
      // diagram kept whole); what lies outside is not painted.
      impl->m_bClipPicture = true;
      impl->m_pictureClip = QRectF(rect());
    }
    QPainter* previous = impl->m_pPainter;
    impl->m_pPainter = &painter;
    pWnd->OnPaint();
    // The handler may have destroyed the window.
    if (*m_pTarget != nullptr && pWnd->GetImpl() == impl) {
      if (impl->m_pView) PaintViewPanel(pWnd, painter);
      impl->m_pPainter = previous;
      impl->m_bClipPicture = false;
      impl->m_bSmoothPaint = false;
    }
  }

  void wheelEvent(QWheelEvent* event) override {
    CWnd* pWnd = *m_pTarget;
    if (pWnd != nullptr && pWnd->GetImpl() != nullptr && pWnd->GetImpl()->m_pView && ViewWheel(pWnd, event)) {
      event->accept();
      return;
    }
    QWidget::wheelEvent(event);
  }

  // A scrolling window's picture can be dragged with the left button; a
  // press and release that hardly moved is a click (CWnd::OnClick).
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) m_clickFrom = event->position();
    if (event->button() == Qt::LeftButton && HasView()) {
      m_dragFrom = event->position();
      m_bDragging = true;
      setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (m_bDragging && HasView()) {
      CViewState* view = (*m_pTarget)->GetImpl()->m_pView.get();
      const QPointF delta = event->position() - m_dragFrom;
      m_dragFrom = event->position();
      if (view->hBar) view->hBar->setValue(view->hBar->value() - static_cast<int>(delta.x()));
      if (view->vBar) view->vBar->setValue(view->vBar->value() - static_cast<int>(delta.y()));
    }
    QWidget::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (m_bDragging) {
      m_bDragging = false;
      unsetCursor();
    }
    const QPointF moved = event->position() - m_clickFrom;
    CWnd* pWnd = *m_pTarget;
    if (event->button() == Qt::LeftButton && pWnd != nullptr && std::abs(moved.x()) + std::abs(moved.y()) < 4) {
      pWnd->OnClick(CPoint{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())});
    }
    QWidget::mouseReleaseEvent(event);
  }

  // A tooltip asked over a control travels up here from it; only the free
  // client area has the window's tooltip.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const QHelpEvent* help = static_cast<QHelpEvent*>(event);
    CWnd* pWnd = *m_pTarget;
    const CString text = pWnd != nullptr && childAt(help->pos()) == nullptr
                             ? pWnd->OnToolTipText(CPoint{help->pos().x(), help->pos().y()})
                             : CString();
    if (text.empty()) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    // Shown as plain text whatever it holds.
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(ToQString(text), Qt::WhiteSpaceNoWrap), this);
    return true;
  }

 private:
  bool HasView() const {
    CWnd* pWnd = *m_pTarget;
    return pWnd != nullptr && pWnd->GetImpl() != nullptr && pWnd->GetImpl()->m_pView != nullptr;
  }
  std::shared_ptr<CWnd*> m_pTarget;
  QPointF m_dragFrom;
  QPointF m_clickFrom;  // where the left button went down
  bool m_bDragging = false;
};

// The top-level window: routes the close box, Enter and Escape to the dialog,
// keeps the menu bar and client area in place and draws the client edge.
class CFrameWidget : public QWidget {
 public:
  CFrameWidget(QWidget* parent, Qt::WindowFlags flags, std::shared_ptr<CWnd*> target)
      : QWidget(parent, flags), m_pTarget(std::move(target)) {}

  QPointer<QMenuBar> m_pMenuBar;
  QPointer<QWidget> m_pClient;
  bool m_bClientEdge = false;
  // A scrolling window's bars, right of and below the client area.
  QPointer<QScrollBar> m_pHBar, m_pVBar;

  void ArrangeChildren() {
    const int edge = m_bClientEdge ? kClientEdge : 0;
    const int menuHeight = m_pMenuBar ? m_pMenuBar->sizeHint().height() : 0;
    if (m_pMenuBar) m_pMenuBar->setGeometry(0, 0, width(), menuHeight);
    const int barW = m_pVBar ? m_pVBar->sizeHint().width() : 0;
    const int barH = m_pHBar ? m_pHBar->sizeHint().height() : 0;
    const int clientW = std::max(0, width() - 2 * edge - barW);
    const int clientH = std::max(0, height() - menuHeight - 2 * edge - barH);
    if (m_pClient) m_pClient->setGeometry(edge, menuHeight + edge, clientW, clientH);
    if (m_pVBar) m_pVBar->setGeometry(edge + clientW, menuHeight + edge, barW, clientH);
    if (m_pHBar) m_pHBar->setGeometry(edge, menuHeight + edge + clientH, clientW, barH);
    if (m_pClient && m_pHBar) {
      CWnd* pWnd = *m_pTarget;
      if (pWnd != nullptr && pWnd->GetImpl() != nullptr && pWnd->GetImpl()->m_pView) UpdateViewBars(pWnd);
    }
  }

  // Every key goes to the window's OnKeyDown first; then the context-menu
  // keys (outside edit fields, which have their own menu), the window's
  // accelerators, and Enter and Escape, which reach the dialog from every
  // control, as in a dialog box: no push button takes Enter for itself.
  bool RouteKey(QKeyEvent* event, bool inEditField = false) {
    CWnd* pWnd = *m_pTarget;
    if (pWnd == nullptr) return false;
    const unsigned vk = VirtualKeyOf(event->key());
    unsigned modifiers = 0;
    if (event->modifiers() & Qt::ShiftModifier) modifiers |= MOD_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) modifiers |= MOD_CONTROL;
    if (event->modifiers() & Qt::AltModifier) modifiers |= MOD_ALT;
    if (vk != VK_UNKNOWN && pWnd->OnKeyDown(vk, modifiers)) return true;
    if (*m_pTarget == nullptr) return true;  // the key closed the window
    if (!inEditField && (vk == VK_APPS || (vk == VK_F1 + 9 && modifiers == MOD_SHIFT))) {
      pWnd->OnContextMenu(CPoint{-1, -1});
      return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      return TranslateAccelerator(pWnd, vk, modifiers);
    }
    CDialog* pDlg = dynamic_cast<CDialog*>(*m_pTarget);
    if (pDlg == nullptr) return false;
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: pDlg->OnEnterKey(); return true;
      case Qt::Key_Escape: pDlg->OnEscapeKey(); return true;
      default: return false;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      // The menu bar keeps the keyboard after a menu was used; while one of
      // its items is highlighted the keys are its own, otherwise they are
      // the dialog's.
      QMenuBar* menuBar = qobject_cast<QMenuBar*>(watched);
      const bool menuBusy = menuBar != nullptr && menuBar->activeAction() != nullptr;
      const bool inEditField = qobject_cast<QLineEdit*>(watched) != nullptr;
      if (!menuBusy && RouteKey(static_cast<QKeyEvent*>(event), inEditField)) return true;
    }
    return QWidget::eventFilter(watched, event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!RouteKey(event)) QWidget::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    CWnd* pWnd = *m_pTarget;
    if (pWnd == nullptr) return;  // a window already destroyed may go
    event->ignore();              // the window object decides
    if (CDialog* pDlg = dynamic_cast<CDialog*>(pWnd)) {
      pDlg->OnClose();
    } else {
      pWnd->DestroyWindow();
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    ArrangeChildren();
    CWnd* pWnd = *m_pTarget;
    if (pWnd != nullptr && m_pClient) pWnd->OnSize(m_pClient->width(), m_pClient->height());
  }

  // Focus frames are drawn from the moment the window appears, so the
  // student sees where the keyboard is before pressing a key (the style
  // would otherwise wait for a Tab; showing a window forgets it).
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    setAttribute(Qt::WA_KeyboardFocusChange);
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_pClient) m_pClient->update();
  }

  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!m_bClientEdge || !m_pClient) return;
    // The sunken edge: dark above and left, light below and right.
    QPainter painter(this);
    const QRect r = m_pClient->geometry().adjusted(-kClientEdge, -kClientEdge, kClientEdge - 1, kClientEdge - 1);
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(QColor(105, 105, 105));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(QColor(227, 227, 227));
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  }

 private:
  std::shared_ptr<CWnd*> m_pTarget;
};

void AddMenuItems(QMenu* menu, const std::vector<CMenuItemTemplate>& items, const std::shared_ptr<CWnd*>& target) {
  for (const CMenuItemTemplate& item : items) {
    if (!item.items.empty()) {
      AddMenuItems(menu->addMenu(ToQString(item.text)), item.items, target);
    } else if (item.id == 0 && item.text.empty()) {
      menu->addSeparator();
    } else {
      QAction* action = menu->addAction(ToQString(item.text));
      action->setData(item.id);
      // "Open...\tCtrl+O": what follows the tab is the item's shortcut,
      // shown in the menu and active while the window is.
      const std::size_t tab = item.text.find('\t');
      if (tab != CString::npos) {
        action->setShortcut(QKeySequence(ToQString(item.text.substr(tab + 1)), QKeySequence::PortableText));
      }
      // The command is read from the action when chosen: ModifyMenu may
      // change it.
      QObject::connect(action, &QAction::triggered, action, [target, action] {
        if (CWnd* pWnd = *target) pWnd->OnCommand(action->data().toInt());
      });
    }
  }
}

QWidget* MakeControl(QWidget* client, const CControlTemplate& ctl, CFrameWidget* frame,
                     const std::shared_ptr<CWnd*>& target) {
  const QRect box(DialogUnitsToPixelsX(ctl.x), DialogUnitsToPixelsY(ctl.y), DialogUnitsToPixelsX(ctl.cx),
                  DialogUnitsToPixelsY(ctl.cy));
  QWidget* widget = nullptr;
  switch (ctl.kind) {
    case ControlKind::Static: {
      QLabel* label = new QLabel(client);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // One line that is never cut: a text wider than its box runs on to the
      // right, or narrows its letters, instead of wrapping out of sight
      // (see FitLabelText).
      label->setWordWrap(false);
      label->setProperty("winlibNoPrefix", (ctl.style & CS::NOPREFIX) != 0);
      label->setProperty("winlibBoxWidth", box.width());
      label->setGeometry(box);
      widget = label;
      SetControlText(label, ctl.text);
      break;
    }
    case ControlKind::Icon: {
      QLabel* label = new QLabel(client);
      const QImage icon = IconImage(std::atoi(ctl.text.c_str()));
      if (!icon.isNull()) {
        label->setPixmap(
            QPixmap::fromImage(icon.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
      }
      // An icon control takes the icon's size whatever the template says.
      label->setGeometry(box.x(), box.y(), kIconSize, kIconSize);
      widget = label;
      break;
    }
    case ControlKind::Edit: {
      QLineEdit* edit = new QLineEdit(client);
      edit->setReadOnly((ctl.style & CS::READONLY) != 0);
      edit->setProperty("winlibLimit", 0);
      QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { SetTextLimit(edit, GetTextLimit(edit)); });
      edit->setGeometry(box);
      SetControlText(edit, ctl.text);
      if (ctl.id != -1) {
        const int id = ctl.id;
        QObject::connect(edit, &QLineEdit::textChanged, edit, [target, id] {
          if (CWnd* pWnd = *target) pWnd->OnNotify(id, EN_CHANGE);
        });
      }
      widget = edit;
      break;
    }
    case ControlKind::ListView: {
      widget = MakeListView(client, target, ctl.id);
      widget->setGeometry(box);
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      QPushButton* button = new QPushButton(ToQString(ctl.text), client);
      // Enter belongs to the dialog (OnEnterKey), never to a button.
      button->setAutoDefault(false);
      button->setDefault(false);
      button->setGeometry(box);
      if (ctl.id != -1) {
        const int id = ctl.id;
        QObject::connect(button, &QPushButton::clicked, button, [target, id] {
          if (CWnd* pWnd = *target) pWnd->OnCommand(id);
        });
      }
      widget = button;
      break;
    }
    case ControlKind::ComboBox: {
      QComboBox* combo = new QComboBox(client);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);
      combo->setDuplicatesEnabled(true);
      QLineEdit* edit = combo->lineEdit();
      edit->setProperty("winlibLimit", 0);
      QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { SetTextLimit(edit, GetTextLimit(edit)); });
      edit->installEventFilter(frame);
      // The template's height includes the dropped-down list; the field
      // itself is one line high.
      const int height = std::min(box.height(), combo->sizeHint().height());
      combo->setGeometry(box.x(), box.y(), box.width(), height);
      widget = combo;
      break;
    }
  }
  if (ctl.kind != ControlKind::Static && ctl.kind != ControlKind::Icon && !(ctl.style & CS::TABSTOP)) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  widget->installEventFilter(frame);
  return widget;
}

// Where a window of this size goes: centred on the screen, or at the
// template's position relative to the owner's client area (or the screen).
QPoint InitialPosition(const CDialogTemplate& tmpl, QWidget* ownerClient, const QSize& size) {
  QScreen* screen = ownerClient ? ownerClient->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  if (tmpl.style & WS::CENTER) {
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
  }
  const QPoint offset(DialogUnitsToPixelsX(tmpl.x), DialogUnitsToPixelsY(tmpl.y));
  if (ownerClient) return ownerClient->mapToGlobal(QPoint(0, 0)) + offset;
  return area.topLeft() + offset;
}

}  // namespace

void SetFrameScrollBars(QWidget* frame, QScrollBar* hBar, QScrollBar* vBar) {
  CFrameWidget* f = dynamic_cast<CFrameWidget*>(frame);
  if (f == nullptr) return;
  f->m_pHBar = hBar;
  f->m_pVBar = vBar;
  // The client area keeps its size: the frame grows by the bars.
  const QSize grown = f->size() + QSize(vBar ? vBar->sizeHint().width() : 0, hBar ? hBar->sizeHint().height() : 0);
  f->setMinimumSize(kMinFrameWidth, kMinFrameHeight);
  f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  f->resize(grown);
  f->ArrangeChildren();
}

void HideFrame(QWidget* frame) {
  if (frame == nullptr || !frame->isVisible()) return;
  const bool wasActive = frame->isActiveWindow();
  frame->hide();
  // As on the platform, the owner of a closing active window becomes active
  // (a window manager would do it too; without one the keyboard is lost).
  QWidget* owner = frame->parentWidget();
  if (wasActive && owner != nullptr && owner->isVisible()) owner->activateWindow();
}

CWndImpl::CWndImpl(CWnd* pOwner) : m_pOwner(pOwner), m_pTarget(std::make_shared<CWnd*>(pOwner)) {}

CWndImpl::~CWndImpl() {
  *m_pTarget = nullptr;
  for (auto& entry : m_timers) {
    entry.second->stop();
    entry.second->deleteLater();
  }
  m_timers.clear();
  if (m_bOwnsWidget && m_pFrame) {
    // The frame may be delivering the event that destroyed it: hide it now,
    // delete it once control is back in the event loop.
    HideFrame(m_pFrame);
    m_pFrame->deleteLater();
  }
}

bool CWndImpl::TriggerMenuCommand(int id) {
  if (!m_pMenuBar) return false;
  for (QAction* action : m_pMenuBar->findChildren<QAction*>()) {
    if (action->menu() == nullptr && !action->isSeparator() && action->data().isValid() &&
        action->data().toInt() == id) {
      action->trigger();
      return true;
    }
  }
  return false;
}

void CreateDialogWindow(CWnd* pWnd, const CDialogTemplate& tmpl, CWnd* pOwner) {
  auto impl = std::make_unique<CWndImpl>(pWnd);
  impl->m_nStyle = tmpl.style;
  QWidget* ownerFrame = nullptr;
  QWidget* ownerClient = nullptr;
  if (pOwner != nullptr && pOwner->GetImpl() != nullptr && pOwner->GetImpl()->m_bOwnsWidget) {
    ownerFrame = pOwner->GetImpl()->m_pFrame;
    ownerClient = pOwner->GetImpl()->m_pClient;
  }

  // An owned window stays above its owner: a Qt dialog window with the
  // owner's frame as parent.
  Qt::WindowFlags flags = ownerFrame ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint;
  if (tmpl.style & WS::CAPTION) {
    flags |= Qt::WindowTitleHint;
  } else {
    flags |= Qt::FramelessWindowHint;
  }
  if (tmpl.style & WS::SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (tmpl.style & WS::MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (tmpl.style & WS::MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;

  CFrameWidget* frame = new CFrameWidget(ownerFrame, flags, impl->m_pTarget);
  frame->setFont(WinlibControlFont());
  frame->setWindowTitle(ToQString(tmpl.caption));
  frame->m_bClientEdge = (tmpl.style & WS::CLIENTEDGE) != 0;
  impl->m_pFrame = frame;

  if (tmpl.menuId != 0) {
    if (const CMenuTemplate* menuTmpl = FindMenuTemplate(tmpl.menuId)) {
      QMenuBar* menuBar = new QMenuBar(frame);
      menuBar->setNativeMenuBar(false);
      CMenuItemTemplate root;
      for (const CMenuItemTemplate& popup : menuTmpl->popups) {
        root.items.push_back(popup);
        if (popup.items.empty()) {
          // A command directly on the bar.
          QAction* action = menuBar->addAction(ToQString(popup.text));
          action->setData(popup.id);
          const int id = popup.id;
          std::shared_ptr<CWnd*> target = impl->m_pTarget;
          QObject::connect(action, &QAction::triggered, action, [target, id] {
            if (CWnd* w = *target) w->OnCommand(id);
          });
        } else {
          AddMenuItems(menuBar->addMenu(ToQString(popup.text)), popup.items, impl->m_pTarget);
        }
      }
      menuBar->installEventFilter(frame);
      frame->m_pMenuBar = menuBar;
      impl->m_pMenuBar = menuBar;
      impl->m_pMenu = std::make_unique<CMenu>(pWnd, root);
    }
  }

  CClientWidget* client = new CClientWidget(frame, impl->m_pTarget);
  frame->m_pClient = client;
  impl->m_pClient = client;

  for (const CControlTemplate& ctl : tmpl.controls) {
    QWidget* widget = MakeControl(client, ctl, frame, impl->m_pTarget);
    if (ctl.id == -1) continue;
    auto info = std::make_shared<CControlInfo>();
    info->widget = widget;
    info->kind = ctl.kind;
    info->style = ctl.style;
    impl->m_controlsById[ctl.id] = info;
    if (QComboBox* combo = qobject_cast<QComboBox*>(widget)) {
      // An entry chosen from the list is the selection until typed over.
      std::weak_ptr<CControlInfo> weak = info;
      QObject::connect(combo, &QComboBox::activated, combo, [weak](int index) {
        if (std::shared_ptr<CControlInfo> shared = weak.lock()) shared->curSel = index;
      });
    }
  }

  const int width = DialogUnitsToPixelsX(tmpl.cx);
  const int height = DialogUnitsToPixelsY(tmpl.cy);
  const int edge = frame->m_bClientEdge ? kClientEdge : 0;
  const int menuHeight = frame->m_pMenuBar ? frame->m_pMenuBar->sizeHint().height() : 0;
  const QSize total(width + 2 * edge, height + menuHeight + 2 * edge);
  if (tmpl.style & WS::THICKFRAME) {
    frame->resize(total);
  } else {
    frame->setFixedSize(total);
  }
  frame->ArrangeChildren();
  frame->move(InitialPosition(tmpl, ownerClient, total));
  // With every control in place and the window at its size, each label
  // knows its room.
  for (QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) FitLabelText(label);

  // Combo boxes get their template's entries at every creation; the list
  // needs the window object's wrapper, which exists only now.
  CWndImpl::Attach(pWnd, std::move(impl));
  for (const CControlTemplate& ctl : tmpl.controls) {
    if (ctl.kind != ControlKind::ComboBox || ctl.initialItems.empty() || ctl.id == -1) continue;
    if (CComboBox* combo = dynamic_cast<CComboBox*>(pWnd->GetDlgItem(ctl.id))) {
      for (const CString& item : ctl.initialItems) combo->AddString(item);
    }
  }
}

std::unique_ptr<CWndImpl> MakeControlImpl(CWnd* pWrapper, const std::shared_ptr<CControlInfo>& info, int id) {
  auto impl = std::make_unique<CWndImpl>(pWrapper);
  impl->m_bOwnsWidget = false;
  impl->m_pFrame = info->widget;
  impl->m_pClient = info->widget;
  impl->m_pControlInfo = info;
  impl->m_nControlId = id;
  impl->m_kind = info->kind;
  impl->m_nStyle = info->style;
  return impl;
}
