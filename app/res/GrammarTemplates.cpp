// Templates of the grammar entry, edit, summary and string dialogs.
#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

void RegisterGrammarDialogTemplates() {}
