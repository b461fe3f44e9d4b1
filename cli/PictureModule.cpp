// orvex-cli's picture module: the drawn formats, with the window library,
// Qt and Graphviz behind them, in a library of their own that the program
// loads the first time a picture is asked for (cli/PictureLoader.cpp).
#include "cli/AutomatonPicture.h"

extern "C" __attribute__((visibility("default"))) bool OrvexAutomatonPictureBytes(const CAutomaton& automaton,
                                                                                  bool nfaColours, bool layered,
                                                                                  EPictureFormat format,
                                                                                  std::string& bytes, CString& reason) {
  return AutomatonPictureBytes(automaton, nfaColours, layered, format, bytes, reason);
}
