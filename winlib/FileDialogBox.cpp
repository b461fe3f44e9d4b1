// The Qt file dialog that CFileDialog shows.
//
// Qt's own dialog (not the desktop's native one, so it looks and behaves the
// same everywhere) asks before overwriting.  Left to itself it finds each
// listed file's icon and type by reading the file's first bytes, and such a
// read can block for good: as root, typing /proc/ lists /proc/kmsg, whose
// read waits for the next kernel message, and the dialog froze with it.  So
// the dialog gets an icon provider that judges a file by its name alone
// (its extension), and by whether it is a folder; it never opens a file.
#include "winlib/FileDialogBox.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

#include "winlib/FileDialog.h"
#include "winlib/WndImpl.h"

namespace {

class CNameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return icon(Folder);
    const QIcon themed = QIcon::fromTheme(MimeTypeByName(info).iconName());
    return themed.isNull() ? icon(File) : themed;
  }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType mime = MimeTypeByName(info);
    if (mime.isDefault() || mime.comment().isEmpty()) return QStringLiteral("File");
    return mime.comment();
  }

 private:
  // MatchExtension never reads the file, whatever it is.
  QMimeType MimeTypeByName(const QFileInfo& info) const {
    return m_mimeTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }

  QMimeDatabase m_mimeTypes;
};

// One provider serves every dialog; it lives as long as the program.
QAbstractFileIconProvider* NameOnlyIconProvider() {
  static CNameOnlyIconProvider* const provider = new CNameOnlyIconProvider;
  return provider;
}

// "Grammars (*.grammar)|*.grammar|All files (*)|*||" -> the descriptions,
// which name their patterns in brackets as Qt wants them.
QStringList NameFilters(const CString& filter) {
  QStringList names;
  std::size_t start = 0;
  bool isDescription = true;
  while (start < filter.size()) {
    const std::size_t bar = filter.find('|', start);
    const CString part = filter.substr(start, bar == CString::npos ? CString::npos : bar - start);
    if (part.empty()) break;
    if (isDescription) names << ToQString(part);
    isDescription = !isDescription;
    if (bar == CString::npos) break;
    start = bar + 1;
  }
  return names;
}

}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialogBox(const CFileDialog& dialog, QWidget* parent) {
  auto box = std::make_unique<QFileDialog>(parent);
  box->setOption(QFileDialog::DontUseNativeDialog, true);
  // Before anything is listed: the first listing already asks for icons.
  box->setIconProvider(NameOnlyIconProvider());
  const bool open = dialog.IsOpenDialog();
  box->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  box->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  box->setWindowTitle(ToQString(dialog.m_strTitle.empty() ? CString(open ? "Open" : "Save As") : dialog.m_strTitle));
  const QStringList filters = NameFilters(dialog.GetFilter());
  if (!filters.isEmpty()) box->setNameFilters(filters);
  if (!dialog.GetDefExt().empty()) box->setDefaultSuffix(ToQString(dialog.GetDefExt()));
  if (!dialog.GetInitialName().empty()) box->selectFile(ToQString(dialog.GetInitialName()));
  return box;
}
