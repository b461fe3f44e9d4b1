// The replaceable handler of file dialogs; the real dialog is made in
// FileDialogBox.cpp.
#include "winlib/FileDialog.h"

#include <QFileDialog>

#include "winlib/FileDialogBox.h"
#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// The handler lives in a function-local static, so it exists before any caller installs one; while
// it is empty, DoModal shows the real dialog.
FileDialogHandler& CurrentHandler() {
  static FileDialogHandler handler;
  return handler;
}

// Without a GUI application this answers IDCANCEL; the Qt dialog is parented to the owner's frame
// only when the owner has a window.
int ShowRealDialog(CFileDialog& dialog) {
  if (!HaveGuiApplication()) return IDCANCEL;
  QWidget* parent = nullptr;
  if (CWnd* owner = dialog.GetParentWnd(); owner != nullptr && owner->GetImpl() != nullptr) {
    parent = owner->GetImpl()->m_pFrame;
  }
  const std::unique_ptr<QFileDialog> box = MakeFileDialogBox(dialog, parent);
  // An accepted dialog with no selected file still counts as a cancel.
  if (box->exec() != QDialog::Accepted || box->selectedFiles().isEmpty()) return IDCANCEL;
  dialog.SetPathName(FromQString(box->selectedFiles().front()));
  return IDOK;
}

}  // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, const CString& defExt, const CString& fileName, const CString& filter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(defExt),
      m_strInitialName(fileName),
      m_strFilter(filter),
      m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
  m_strPathName.clear();
  // Copied, so a handler may replace itself while it runs.
  FileDialogHandler handler = CurrentHandler();
  const int result = handler ? handler(*this) : ShowRealDialog(*this);
  // A handler that answers IDOK without setting a path is treated as a cancel, so GetPathName is
  // empty after every IDCANCEL.
  if (result != IDOK || m_strPathName.empty()) {
    m_strPathName.clear();
    return IDCANCEL;
  }
  return IDOK;
}

void CFileDialog::SetPathName(const CString& path) {
  m_strPathName = path;
  // Saving "/tmp/g" with defExt "grammar" gives "/tmp/g.grammar"; "/tmp/.g" counts as having no
  // extension and becomes "/tmp/.g.grammar"; a path ending in '/' is left as it is.
  if (!m_bOpenFileDialog && !m_strDefExt.empty() && !path.empty() && GetFileExt().empty() && path.back() != '/') {
    m_strPathName += "." + m_strDefExt;
  }
}

CString CFileDialog::GetFileName() const {
  const std::size_t slash = m_strPathName.rfind('/');
  return slash == CString::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const std::size_t dot = name.rfind('.');
  // A leading dot names a hidden file, not an extension.
  return dot == CString::npos || dot == 0 ? CString() : name.substr(dot + 1);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
  // The old handler is moved out first, so the new one is installed into an emptied slot and the
  // old one is handed back.
  FileDialogHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}
