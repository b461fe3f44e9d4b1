// Orvex: registers the program's resources and hands over to the window
// library, which starts the application object.
#include "app/GrammarApp.h"
#include "app/res/ResourceIds.h"
#include "winlib/App.h"

int main(int argc, char** argv) {
  RegisterAppResources();
  // Naming the application object links it in from the app library.
  if (AfxGetApp() != &theApp) return 1;
  return AfxWinMain(argc, argv);
}
