// The application object: starts Orvex by running the main window modally.
#pragma once

#include "winlib/App.h"

class CGrammarApp : public CWinApp {
 public:
  CGrammarApp();
  // Runs the main window; when it closes the program ends (returns false,
  // so no message loop of its own follows).
  bool InitInstance() override;

  // The grammar file named on the command line (empty: none), opened once
  // the main window is up.
  CString m_strStartFile;
};

// The one application object, alive for the whole program.
extern CGrammarApp theApp;
