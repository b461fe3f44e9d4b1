// Child controls: text and length limits of edit fields, push buttons and
// combo boxes with their sorted lists.
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// A field without a limit of its own takes this many characters.
constexpr int kDefaultLimit = 32767;

// The longest text the field accepts from the keyboard: the limit, or the
// text already in it when the program put a longer one there.  Raising the
// Qt maximum that far keeps such a text whole, as the platform does.
void ApplyLimit(QLineEdit* edit) {
  const int limit = GetTextLimit(edit);
  const int allowed = limit > 0 ? limit : kDefaultLimit;
  const int needed = std::max(allowed, static_cast<int>(edit->text().size()));
  if (edit->maxLength() != needed) edit->setMaxLength(needed);
}

QComboBox* ComboOf(const CWnd* pWnd) {
  CWndImpl* impl = pWnd->GetImpl();
  return impl != nullptr ? qobject_cast<QComboBox*>(impl->m_pFrame.data()) : nullptr;
}

// Types text into a field key by key, as a user at the keyboard would.
void TypeInto(QWidget* control, const CString& text) {
  QLineEdit* edit = LineEditOf(control);
  if (edit == nullptr) return;
  const QString chars = ToQString(text);
  for (int i = 0; i < chars.size(); ++i) {
    const QChar c = chars[i];
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;  // control characters type nothing
    QString keyText(c);
    if (c.isHighSurrogate() && i + 1 < chars.size()) keyText += chars[++i];  // one character, two units
    int key = Qt::Key_unknown;
    if (c.unicode() < 0x7F) key = QChar(c).toUpper().unicode();  // Qt's key codes for ASCII
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, keyText);
    QCoreApplication::sendEvent(edit, &release);
  }
}

// The platform's sorted lists compare without regard to case.
int CompareListText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

}  // namespace

QLineEdit* LineEditOf(QWidget* control) {
  if (control == nullptr) return nullptr;
  if (QLineEdit* edit = qobject_cast<QLineEdit*>(control)) return edit;
  if (QComboBox* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
  return nullptr;
}

void SetTextLimit(QWidget* control, int maxChars) {
  QLineEdit* edit = LineEditOf(control);
  if (edit == nullptr) return;
  edit->setProperty("winlibLimit", std::max(0, maxChars));
  ApplyLimit(edit);
}

int GetTextLimit(QWidget* control) {
  QLineEdit* edit = LineEditOf(control);
  if (edit == nullptr) return 0;
  return edit->property("winlibLimit").toInt();
}

void SetControlText(QWidget* control, const CString& text) {
  if (control == nullptr) return;
  const QString qtext = ToQString(text);
  if (QLineEdit* edit = LineEditOf(control)) {
    // Raised first, so the whole text goes in even past the limit.
    edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(qtext.size())));
    edit->setText(qtext);
    ApplyLimit(edit);
  } else if (QPushButton* button = qobject_cast<QPushButton*>(control)) {
    button->setText(qtext);
  } else if (QLabel* label = qobject_cast<QLabel*>(control)) {
    label->setProperty("winlibText", qtext);
    if (label->property("winlibNoPrefix").toBool()) {
      label->setText(qtext);
    } else {
      QString shown;
      for (int i = 0; i < qtext.size(); ++i) {
        if (qtext[i] == QLatin1Char('&')) {
          if (i + 1 < qtext.size() && qtext[i + 1] == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
          }
          continue;
        }
        shown += qtext[i];
      }
      label->setText(shown);
    }
    FitLabelText(label);
  }
}

// A label shows its whole text on one line, never under another control and
// never past the window's edge.  Its room is its box, run on to the right up
// to the first control that starts beside it on its row (less a small gap, so
// the text does not touch that control's border), or to the window's edge.
// A text that fits its room makes the label as wide as its box or its text,
// whichever is wider, in the control font.  A wider one is drawn in the same
// font with narrower letters (a lower stretch, so every letter keeps its
// height and its place in the text) until it fits, and the full text is the
// label's tooltip.  Trailing blanks take no room: nothing shows of them.
void FitLabelText(QLabel* label) {
  const int boxWidth = label->property("winlibBoxWidth").toInt();
  if (boxWidth <= 0) return;
  constexpr int kGap = 2;
  constexpr int kNarrowest = 50;  // stretch, in percent of the plain letters
  const QRect box(label->pos(), QSize(boxWidth, label->height()));
  int right = std::numeric_limits<int>::max() / 2;  // no window: no edge
  if (QWidget* parent = label->parentWidget()) {
    if (parent->width() > box.left()) right = parent->width();
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect g = sibling->geometry();
      if (sibling != label && g.left() > box.left() && g.top() <= box.bottom() && g.bottom() >= box.top()) {
        right = std::min(right, g.left());
      }
    }
  }
  const int room = std::max(1, right - kGap - box.left());
  const QString shown = label->text();
  QString visible = shown;
  while (visible.endsWith(QLatin1Char(' '))) visible.chop(1);

  QFont font = WinlibControlFont();
  int width = QFontMetrics(font).horizontalAdvance(visible);
  QString tip;
  if (width > room) {
    // Width grows with the stretch; start from the proportional guess and
    // step down until the text fits or the letters are as narrow as allowed.
    font.setStretch(100);
    const int plain = std::max(1, QFontMetrics(font).horizontalAdvance(visible));
    int stretch = std::clamp(100 * room / plain, kNarrowest, 100);
    for (;;) {
      font.setStretch(stretch);
      width = QFontMetrics(font).horizontalAdvance(visible);
      if (width <= room || stretch == kNarrowest) break;
      --stretch;
    }
    tip = shown;
    width = room;
  }
  if (label->font() != font) label->setFont(font);
  if (label->toolTip() != tip) label->setToolTip(tip);
  label->resize(std::max(std::min(boxWidth, room), width), label->height());
}

CString GetControlText(QWidget* control) {
  if (control == nullptr) return CString();
  if (QLineEdit* edit = LineEditOf(control)) return FromQString(edit->text());
  if (QPushButton* button = qobject_cast<QPushButton*>(control)) return FromQString(button->text());
  if (QLabel* label = qobject_cast<QLabel*>(control)) return FromQString(label->property("winlibText").toString());
  return CString();
}

void CButton::Click() {
  if (!IsWindow()) return;
  if (QAbstractButton* button = qobject_cast<QAbstractButton*>(m_pImpl->m_pFrame.data())) button->click();
}

void CEdit::TypeText(const CString& text) {
  if (IsWindow()) TypeInto(m_pImpl->m_pFrame, text);
}

void CEdit::GetSel(int& start, int& end) const {
  start = end = 0;
  QLineEdit* edit = IsWindow() ? LineEditOf(m_pImpl->m_pFrame) : nullptr;
  if (edit == nullptr) return;
  if (edit->hasSelectedText()) {
    start = edit->selectionStart();
    end = edit->selectionEnd();
  } else {
    start = end = edit->cursorPosition();
  }
}

void CEdit::SetSel(int start, int end) {
  QLineEdit* edit = IsWindow() ? LineEditOf(m_pImpl->m_pFrame) : nullptr;
  if (edit == nullptr) return;
  const int size = static_cast<int>(edit->text().size());
  start = std::clamp(start, 0, size);
  end = end < 0 ? size : std::clamp(end, 0, size);
  if (start == end) {
    edit->deselect();
    edit->setCursorPosition(start);
  } else {
    edit->setSelection(start, end - start);
  }
}

void CEdit::SetLimitText(int maxChars) {
  if (IsWindow()) SetTextLimit(m_pImpl->m_pFrame, maxChars);
}

int CEdit::GetLimitText() const {
  if (!IsWindow()) return 0;
  const int limit = GetTextLimit(m_pImpl->m_pFrame);
  return limit > 0 ? limit : kDefaultLimit;
}

int CComboBox::AddString(const CString& text) {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr) return -1;
  const QString qtext = ToQString(text);
  int pos = combo->count();
  if (m_pImpl->m_nStyle & CS::SORT) {
    pos = 0;
    while (pos < combo->count() && CompareListText(combo->itemText(pos), qtext) <= 0) ++pos;
  }
  // Adding to the list never changes the edit field (Qt would select the
  // first entry of an empty list).
  QLineEdit* edit = combo->lineEdit();
  const QString shown = edit ? edit->text() : QString();
  {
    const QSignalBlocker blocker(combo);
    combo->insertItem(pos, qtext);
  }
  if (edit != nullptr && edit->text() != shown) SetControlText(combo, FromQString(shown));
  std::shared_ptr<CControlInfo> info = m_pImpl->m_pControlInfo;
  if (info && info->curSel >= pos) ++info->curSel;
  return pos;
}

int CComboBox::GetCount() const {
  QComboBox* combo = ComboOf(this);
  return combo ? combo->count() : 0;
}

CString CComboBox::GetLBText(int index) const {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr || index < 0 || index >= combo->count()) return CString();
  return FromQString(combo->itemText(index));
}

int CComboBox::GetCurSel() const {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr) return -1;
  std::shared_ptr<CControlInfo> info = m_pImpl->m_pControlInfo;
  if (!info || info->curSel < 0 || info->curSel >= combo->count()) return -1;
  // Typing over the chosen entry ends the choice.
  if (combo->lineEdit() && combo->lineEdit()->text() != combo->itemText(info->curSel)) return -1;
  return info->curSel;
}

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = ComboOf(this);
  if (combo == nullptr) return -1;
  std::shared_ptr<CControlInfo> info = m_pImpl->m_pControlInfo;
  if (index < 0 || index >= combo->count()) {
    if (info) info->curSel = -1;
    SetControlText(combo, CString());
    return -1;
  }
  {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
  }
  SetControlText(combo, FromQString(combo->itemText(index)));
  if (info) info->curSel = index;
  return index;
}

void CComboBox::TypeText(const CString& text) {
  if (IsWindow()) TypeInto(m_pImpl->m_pFrame, text);
}
