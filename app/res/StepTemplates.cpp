// Templates of the step-by-step windows: the practice answer dialog (the
// question on two lines, one field, OK and Cancel) and the table-filling
// window (no controls: its table is drawn).
#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

constexpr unsigned kButton = CS::TABSTOP;
constexpr unsigned kEdit = CS::BORDER | CS::TABSTOP | CS::AUTOHSCROLL;
constexpr unsigned kDialog = WS::POPUP | WS::CAPTION | WS::MODALFRAME | WS::SYSMENU | WS::CENTER;

CDialogTemplate StepAnswerTemplate() {
  CDialogTemplate t{IDD_STEPS_ANSWER, "Your Answer", 0, 0, 300, 70, kDialog, 0, {}};
  t.controls = {
      // id                      kind              label   x   y    cx   cy  style
      {IDC_STEPS_ANSWER_PROMPT, K::Static, "", 7, 6, 286, 18, CS::NOPREFIX, {}},
      {-1, K::Static, "NFA set:", 7, 30, 32, 8, 0, {}},
      {IDC_STEPS_ANSWER_TEXT, K::Edit, "", 42, 28, 251, 13, kEdit, {}},
      {IDOK, K::DefPushButton, "OK", 186, 50, 50, 14, kButton, {}},
      {IDCANCEL, K::PushButton, "Cancel", 243, 50, 50, 14, kButton, {}},
  };
  return t;
}

CDialogTemplate FillingTableTemplate() {
  return CDialogTemplate{IDD_FILLING_TABLE,
                         "Table Filling",
                         0,
                         0,
                         300,
                         200,
                         WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::THICKFRAME,
                         0,
                         {}};
}

}  // namespace

void RegisterStepTemplates() {
  RegisterDialogTemplate(StepAnswerTemplate());
  RegisterDialogTemplate(FillingTableTemplate());
}
