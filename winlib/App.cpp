// The application object, start-up of the window system, the program's
// clock and event pumping.
#include "winlib/App.h"

#include <unistd.h>

#include <QApplication>
#include <QFontInfo>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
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

// While the window system starts, its messages are held back.  When it
// cannot start (no display, a display that cannot be reached, an unknown
// platform), Qt would print several lines, the last one advising to
// reinstall, and abort with a core dump; instead the program says in one
// line what is wrong and ends with status 1.  Once it has started, the held
// messages are passed on as they came.
struct CStartupMessages {
  QtMessageHandler previous = nullptr;
  std::string program;  // the name the program was started by
  std::vector<std::tuple<QtMsgType, std::string, QString>> held;
  QString platformComplaint;  // the first complaint of the platform plugins
  bool noConnection = false;  // the X11 plugin could not reach its display
};

CStartupMessages& Startup() {
  static CStartupMessages startup;
  return startup;
}

std::string DisplayProblem() {
  const CStartupMessages& startup = Startup();
  if (startup.noConnection) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
      return "there is no display to show the window on (DISPLAY is not set); without one, start it with "
             "xvfb-run -a " +
             startup.program + ".";
    }
    return std::string("the display ") + display + " cannot be opened; without one, start it with xvfb-run -a " +
           startup.program + ".";
  }
  if (!startup.platformComplaint.isEmpty()) {
    return "the window system cannot be started: " + startup.platformComplaint.toStdString() + ".";
  }
  return "the window system cannot be started.";
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  CStartupMessages& startup = Startup();
  const std::string category = context.category != nullptr ? context.category : "";
  if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
    std::fprintf(stderr, "%s: %s\n", startup.program.c_str(), DisplayProblem().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (category == "qt.qpa.xcb" && message.contains(QLatin1String("could not connect to display"))) {
    startup.noConnection = true;
  }
  if (category == "qt.qpa.plugin" && startup.platformComplaint.isEmpty()) startup.platformComplaint = message;
  startup.held.emplace_back(type, category, message);
}

// Passes the held messages on and hands the messages back to `previous`.
void EndStartupMessages() {
  CStartupMessages& startup = Startup();
  qInstallMessageHandler(startup.previous);
  for (const auto& [type, category, message] : startup.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, category.empty() ? nullptr : category.c_str());
    if (startup.previous != nullptr) startup.previous(type, context, message);
  }
  startup.held.clear();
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
  const std::string started = argc > 0 && argv[0] != nullptr ? argv[0] : "";
  Startup().program = started.substr(started.rfind('/') == std::string::npos ? 0 : started.rfind('/') + 1);
  Startup().previous = qInstallMessageHandler(StartupMessageHandler);
  QApplication app(argc, argv);
  EndStartupMessages();
  SetUpApplication(app);
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return 1;
  if (!pApp->InitInstance()) {
    if (pApp->m_pMainWnd != nullptr) pApp->m_pMainWnd->DestroyWindow();
    return 0;
  }
  const int result = app.exec();
  // Settings written in the last moments are still in memory.
  CWinApp::FlushProfile();
  return result;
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
