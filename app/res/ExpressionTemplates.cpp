// Templates of the expression dialogs: New from Expression (one wide field
// with the notation spelt out below it) and Show Expression (the expression
// in a read-only field, its width, Copy and Close).
//
// Written as tables like the other templates: one row per control with its
// id, kind, label, position and size in dialog units, and its styles.
#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

constexpr unsigned kButton = CS::TABSTOP;
constexpr unsigned kEdit = CS::BORDER | CS::TABSTOP | CS::AUTOHSCROLL;
constexpr unsigned kDialog = WS::POPUP | WS::CAPTION | WS::MODALFRAME | WS::SYSMENU | WS::CENTER;

CDialogTemplate NewExpressionTemplate() {
  CDialogTemplate t{IDD_NEW_EXPRESSION, "New from Expression", 0, 0, 340, 84, kDialog, 0, {}};
  t.controls = {
      // id                  kind              label                          x    y    cx   cy  style
      {-1, K::Static, "Expression:", 7, 10, 42, 8, 0, {}},
      {IDC_EXPRESSION_TEXT, K::Edit, "", 50, 8, 283, 13, kEdit, {}},
      {IDC_EXPRESSION_HINT,
       K::Static,
       "Letters a-z; union + (or | or \xE2\x88\xAA); concatenation by writing side by side; star *; ( ).",
       7,
       28,
       326,
       8,
       CS::NOPREFIX,
       {}},
      {-1,
       K::Static,
       "@ (or \xCE\xB5 or \xCE\xBB) the empty string; \xE2\x88\x85 the empty language.  Example: (a+b)*abb",
       7,
       40,
       326,
       8,
       CS::NOPREFIX,
       {}},
      {IDOK, K::DefPushButton, "OK", 226, 62, 50, 14, kButton, {}},
      {IDCANCEL, K::PushButton, "Cancel", 283, 62, 50, 14, kButton, {}},
  };
  return t;
}

CDialogTemplate ShowExpressionTemplate() {
  CDialogTemplate t{IDD_SHOW_EXPRESSION, "Expression of the Grammar", 0, 0, 340, 76, kDialog, 0, {}};
  t.controls = {
      {IDC_SHOWN_KIND, K::Static, "", 7, 8, 326, 8, CS::NOPREFIX, {}},
      {IDC_SHOWN_EXPRESSION, K::Edit, "", 7, 20, 326, 13, kEdit | CS::READONLY, {}},
      {IDC_SHOWN_WIDTH, K::Static, "", 7, 40, 200, 8, CS::NOPREFIX, {}},
      {IDC_SHOWN_COPY, K::PushButton, "&Copy", 226, 54, 50, 14, kButton, {}},
      {IDOK, K::DefPushButton, "Close", 283, 54, 50, 14, kButton, {}},
  };
  return t;
}

}  // namespace

void RegisterExpressionTemplates() {
  RegisterDialogTemplate(NewExpressionTemplate());
  RegisterDialogTemplate(ShowExpressionTemplate());
}
