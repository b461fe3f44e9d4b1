// Templates of the automaton windows, the derivation tree and the browser.
#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

void RegisterDiagramTemplates() {}
