// The application object and the program's clock.
#pragma once

#include <cstddef>
#include <functional>

#include "winlib/Wnd.h"

class CWinApp {
 public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  // Start-up; return false to end the program without a message loop.
  virtual bool InitInstance() { return false; }
  void Enable3dControls() {}
  void AfxEnableControlContainer() {}

  CWnd* m_pMainWnd = nullptr;

  // Settings kept between runs (Profile.cpp): entries in sections of one
  // file, $XDG_CONFIG_HOME/orvex/orvex.conf (~/.config when the variable is
  // unset or not an absolute path).  They need no application object.  A
  // settings file that cannot be read, is not a regular file, is larger
  // than 64 KiB or holds nonsense gives the defaults; one that cannot be
  // written is left alone.  Writing returns false then, and nothing else
  // happens: settings are never worth a message.
  //
  // A write is kept in memory (and read back from there at once); the file
  // is written for all of them together, two seconds after the first,
  // at FlushProfile, and when the message loop ends.
  static CString GetProfileString(const CString& section, const CString& entry, const CString& def = CString());
  static bool WriteProfileString(const CString& section, const CString& entry, const CString& value);
  // Writes the settings still in memory to the file now; false when it
  // could not be written (they are dropped then, as a failed write would).
  static bool FlushProfile();
  // A whole number; `def` when the entry is missing or is no number.
  static int GetProfileInt(const CString& section, const CString& entry, int def);
  static bool WriteProfileInt(const CString& section, const CString& entry, int value);
  // Forgets every setting (the settings file is removed).
  static bool ResetProfile();
  // The settings file's path, worked out afresh from the environment.
  static CString GetProfilePath();
};

// Starts the window system, runs the application's InitInstance and returns
// the program's exit code.  Called from main().  When the window system
// cannot start (no display, say), one line on stderr says why and the
// program ends with status 1.
int AfxWinMain(int argc, char** argv);
CWinApp* AfxGetApp();

// The folder that holds the running program, without a trailing slash
// (like the folder part of GetModuleFileName); empty when unknown.
CString GetProgramFolder();

// Starts the window system for tests (no application object needed).
void WinlibInitForTests(int& argc, char** argv);

// Starts the window system for a program that only draws pictures into files
// (CImageDC) and never shows a window: always on Qt's offscreen platform,
// whatever the environment asks for, so it needs no display.  Qt's own
// warnings are not printed (such a program's standard error is for its own
// messages); its critical errors are.  Does nothing when the window system is
// already running.  The application object lives until the process ends.
void StartOffscreenPictures();

// The local time's seconds field; tests replace the source.
int GetLocalTimeSeconds();
std::function<int()> SetLocalTimeSource(std::function<int()> source);

// Delivers pending window-system events (tests use it after actions).
void PumpEvents();

// Free heap kept for the next command rather than handed back: about what
// the largest automaton command (the NFA of 25,000 long-named states)
// builds and drops.  Handing those pages back and faulting them in again
// would cost that command a third of its time; more free heap than this
// goes back, so the process never stays more than this much larger than it
// was before a command once the command's windows are closed.
constexpr std::size_t kFreeHeapKeptForReuse = std::size_t{20} << 20;

// Hands the heap's free memory back to the system.  The C library keeps what
// the program frees for later use, so after a command has built and dropped
// tens of megabytes of small records (automata, runs, pictures) the process
// would stay that large; the program calls this where such a command's data
// has gone.  Less free heap than `worthReturning` bytes is kept for the next
// command, unless the caller knows that what it freed will not be needed
// again soon (0: return whatever is free).  glibc returns all or nothing.
void ReturnFreedMemory(std::size_t worthReturning = kFreeHeapKeptForReuse);
