// Qt's QDesktopServices asks the desktop (on Linux, xdg-open or the portal)
// to open the file's URL; it reports only whether that request could be
// made, not whether a browser window appeared.
#include "winlib/Desktop.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace {

DesktopOpenHandler& Handler() {
  static DesktopOpenHandler handler;
  return handler;
}

}  // namespace

DesktopOpenHandler SetDesktopOpenHandler(DesktopOpenHandler handler) {
  DesktopOpenHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

bool OpenWithDesktop(const CString& path) {
  if (Handler()) return Handler()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
