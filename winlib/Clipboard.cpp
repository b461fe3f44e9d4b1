// Plain text on the system clipboard, through Qt's clipboard.
#include "winlib/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "winlib/WndImpl.h"

bool CopyTextToClipboard(const CString& text, CString& reason) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // With no clipboard the caller gets false and a reason; on success `reason` is left untouched.
  if (clipboard == nullptr) {
    reason = "There is no clipboard.";
    return false;
  }
  // setText replaces whatever the clipboard held.
  clipboard->setText(ToQString(text));
  return true;
}

CString GetClipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // No clipboard reads as empty text, the same as a clipboard holding no text.
  return clipboard == nullptr ? CString() : FromQString(clipboard->text());
}
