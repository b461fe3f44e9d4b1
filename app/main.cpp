// Orvex: registers the program's resources and hands over to the window
// library, which starts the application object.
#include "app/GrammarApp.h"
#include "app/res/ResourceIds.h"
#include "winlib/App.h"

int main(int argc, char** argv) {
  RegisterAppResources();
  (void)theApp;  // the application object lives in the app library
  return AfxWinMain(argc, argv);
}
