// All of Orvex's resources, registered once at start-up.
#include "app/res/ResourceIds.h"

void RegisterAppResources() {
  RegisterMainResources();
  RegisterGrammarDialogTemplates();
  RegisterDiagramTemplates();
  RegisterExpressionTemplates();
  RegisterLanguageTemplates();
  RegisterHelpTemplates();
  RegisterStepTemplates();
}
