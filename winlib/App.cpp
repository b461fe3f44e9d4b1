// The application object, start-up of the window system, the program's
// clock and event pumping.
#include "winlib/App.h"

#include <unistd.h>

#include <QApplication>
#include <QFontInfo>
#include <QStyleFactory>
#include <cstdio>
#include <ctime>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "winlib/WndImpl.h"

namespace {

CWinApp* g_pApp = nullptr;

std::function<int()>& TimeSource() {
  static std::function<int()> source;
  return source;
}

// The same look everywhere: one style and the library's one font.
void SetUpApplication(QApplication& app) {
  app.setQuitOnLastWindowClosed(false);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
  const QFont font = WinlibFont();
  app.setFont(font);
  const QFontInfo info(font);
  if (info.family() != QString::fromLatin1(kFontFamily)) {
    std::fprintf(stderr, "Orvex: the font %s is missing (install fonts-dejavu-core); text widths will differ.\n",
                 kFontFamily);
  }
  if (QFontInfo(WinlibControlFont()).family() != QString::fromLatin1(kControlFontFamily)) {
    std::fprintf(stderr, "Orvex: the font %s is missing (install fonts-dejavu-extra); labels may be cut.\n",
                 kControlFontFamily);
  }
}

// The headless platform of the tests reports every window-manager request
// it cannot carry out (raising, size hints); those are expected there.
QtMessageHandler g_defaultQtMessages = nullptr;

void QuietHeadlessMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (g_defaultQtMessages != nullptr) g_defaultQtMessages(type, context, message);
}

// Drawing pictures offscreen, Qt reports what it would do for a screen it
// does not have; only what stops it matters.
void OnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  if (g_defaultQtMessages != nullptr) g_defaultQtMessages(type, context, message);
}

}  // namespace

CWinApp::CWinApp(const char* appName) {
  (void)appName;
  g_pApp = this;
}

CWinApp::~CWinApp() {
  if (g_pApp == this) g_pApp = nullptr;
}

CWinApp* AfxGetApp() { return g_pApp; }

int AfxWinMain(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpApplication(app);
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return 1;
  if (!pApp->InitInstance()) {
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    return 0;
  }
  return app.exec();
}

void WinlibInitForTests(int& argc, char** argv) {
  if (QCoreApplication::instance() != nullptr) return;
  // Lives for the whole test program and is never destroyed: tearing Qt
  // down among the program's static destructors crashes.
  g_defaultQtMessages = qInstallMessageHandler(QuietHeadlessMessages);
  QApplication* app = new QApplication(argc, argv);
  SetUpApplication(*app);
}

void StartOffscreenPictures() {
  if (QCoreApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  g_defaultQtMessages = qInstallMessageHandler(OnlyCriticalQtMessages);
  // Qt keeps argc and argv for the application's life; none of the
  // program's own arguments are meant for it.
  static int argc = 1;
  static char name[] = "orvex";
  static char* argv[] = {name, nullptr};
  QApplication* app = new QApplication(argc, argv);  // lives as long as the process, as in the tests
  SetUpApplication(*app);
}

CString GetProgramFolder() {
  // /proc/self/exe names the program itself, also before the window system
  // has started and whatever folder the program was started from.
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return CString();
  CString folder(path, static_cast<std::size_t>(n));
  const std::size_t slash = folder.rfind('/');
  return slash == CString::npos ? CString() : folder.substr(0, slash);
}

int GetLocalTimeSeconds() {
  if (TimeSource()) return TimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_sec;
}

std::function<int()> SetLocalTimeSource(std::function<int()> source) {
  std::function<int()> previous = std::move(TimeSource());
  TimeSource() = std::move(source);
  return previous;
}

void PumpEvents() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ReturnFreedMemory(std::size_t worthReturning) {
#if defined(__GLIBC__)
  // glibc returns only the free top of its main heap on its own; the free
  // pages among live blocks go back only through malloc_trim.  By default,
  // below kFreeHeapKeptForReuse of free heap it is not worth the pages the
  // next command would fault in again.
  if (mallinfo2().fordblks >= worthReturning) {
    malloc_trim(0);
  }
#else
  (void)worthReturning;
#endif
}
