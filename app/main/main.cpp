// Orvex: reads the command line, registers the program's resources and hands
// over to the window library, which starts the application object.
#include <cstdio>

#include "app/main/CommandLine.h"
#include "app/main/GrammarApp.h"
#include "app/res/ResourceIds.h"
#include "winlib/App.h"

int main(int argc, char** argv) {
  const CCommandLine line = ParseCommandLine(argc, argv);
  if (!line.m_strError.empty()) {
    std::fprintf(stderr, "orvex: %s\n%s", line.m_strError.c_str(), CommandLineHelp().c_str());
    return 2;
  }
  if (line.m_bHelp) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (line.m_bVersion) {
    std::printf("%s\n", VersionText().c_str());
    return 0;
  }
  if (line.m_bResetSettings) CWinApp::ResetProfile();
  theApp.m_strStartFile = line.m_strFile;
  RegisterAppResources();
  // Naming the application object links it in from the app library.
  if (AfxGetApp() != &theApp) return 1;
  return AfxWinMain(argc, argv);
}
