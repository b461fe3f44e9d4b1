// Message boxes.  Every box goes through one handler; the real one shows a
// QMessageBox with the buttons and icon the platform's numeric type asks for.
#include "winlib/MessageBox.h"

#include <QMessageBox>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// Without a GUI application no box can be shown, so the answer is IDCANCEL. The low four bits of
// type pick the buttons and the next four the icon; any value not listed falls back to a single OK
// button and no icon.
int ShowRealBox(CWnd* owner, const CString& text, const CString& caption, unsigned type) {
  if (!HaveGuiApplication()) return IDCANCEL;
  QWidget* parent = nullptr;
  if (owner != nullptr && owner->GetImpl() != nullptr) parent = owner->GetImpl()->m_pFrame;
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(caption));
  box.setText(ToQString(text));
  // Plain text, so the message is never read as rich-text markup.
  box.setTextFormat(Qt::PlainText);
  switch (type & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (type & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Cancel, and closing the box without a button, land here: an OK-only box reports IDOK and any
    // other box reports IDCANCEL.
    default: return (type & 0x0F) == MB_OK ? IDOK : IDCANCEL;
  }
}

// Function-local static, empty until a handler is set, so boxes are real by default.
MessageBoxHandler& CurrentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

int ShowMessageBox(CWnd* owner, const CString& text, const CString& caption, unsigned type) {
  // The empty caption is replaced before the handler runs, so a test records the caption actually
  // shown.
  const CString shown = caption.empty() ? CString(kAppName) : caption;
  // Copied, so a handler may replace itself while it runs.
  MessageBoxHandler handler = CurrentHandler();
  if (handler) return handler(text, shown, type);
  return ShowRealBox(owner, text, shown, type);
}

// No owner is given, so a real box opens without a parent window.
int AfxMessageBox(const CString& text, unsigned type) { return ShowMessageBox(nullptr, text, CString(), type); }
