// Templates of the windows that answer questions about languages, as tables
// in dialog units (see GrammarTemplates.cpp): Compare With, Language Facts
// and Multiple Run.  Each has a close box and a Close button.
#include "app/res/LanguageTemplates.h"

#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

// Buttons are tab stops only; the kind of control, not this style, decides which button is the
// default.
constexpr unsigned kButton = CS::TABSTOP;
// Shared by every input field, bordered and tabbed to, so text longer than the field scrolls
// sideways instead of stopping the typing.
constexpr unsigned kEdit = CS::BORDER | CS::TABSTOP | CS::AUTOHSCROLL;
// Result texts start empty and are filled at run time; NOPREFIX shows an "&" in a result as itself
// rather than as an access key.
constexpr unsigned kText = CS::NOPREFIX;
// All three windows share this frame: a caption with a close box, centred.
constexpr unsigned kWindow = WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME | WS::CENTER;

CDialogTemplate CompareTemplate() {
  // The three result lines below sit 14 units apart (y 48, 62, 76), each one line of 8 units
  // across nearly the full 330-unit width.
  CDialogTemplate t{IDD_COMPARE, "Compare With", 0, 0, 330, 130, kWindow, 0, {}};
  t.controls = {
      // id                           kind              label                   x    y    cx   cy  style
      {-1, K::Static, "Expression:", 5, 8, 42, 8, 0, {}},
      {IDC_COMPARE_EXPRESSION, K::Edit, "", 48, 6, 162, 12, kEdit, {}},
      {IDC_COMPARE_WITH_EXPRESSION, K::DefPushButton, "Compare &Expression", 215, 5, 110, 14, kButton, {}},
      {IDC_COMPARE_WITH_FILE, K::PushButton, "Compare &File...", 215, 23, 110, 14, kButton, {}},
      {IDC_COMPARE_VERDICT, K::Static, "", 5, 48, 320, 8, kText, {}},
      {IDC_COMPARE_FIRST_IN_SECOND, K::Static, "", 5, 62, 320, 8, kText, {}},
      {IDC_COMPARE_SECOND_IN_FIRST, K::Static, "", 5, 76, 320, 8, kText, {}},
      {IDC_COMPARE_DERIVATION, K::PushButton, "Show &Derivation", 5, 108, 90, 14, kButton, {}},
      {IDC_COMPARE_RUN, K::PushButton, "&Run on DFA", 100, 108, 90, 14, kButton, {}},
      {IDC_COMPARE_CLOSE, K::PushButton, "&Close", 275, 108, 50, 14, kButton, {}},
  };
  return t;
}

CDialogTemplate LanguageFactsTemplate() {
  CDialogTemplate t{IDD_LANGUAGE_FACTS, "Language Facts", 0, 0, 240, 200, kWindow, 0, {}};
  // Language Facts makes its first-strings field read-only by adding READONLY to the usual field
  // style, so the text can be selected but not changed.
  t.controls = {
      {IDC_FACTS_KIND, K::Static, "", 5, 6, 230, 8, kText, {}},
      {IDC_FACTS_STATES, K::Static, "", 5, 18, 230, 8, kText, {}},
      {-1, K::Static, "First strings:", 5, 32, 50, 8, 0, {}},
      {IDC_FACTS_FIRST, K::Edit, "", 56, 30, 179, 12, kEdit | CS::READONLY, {}},
      {-1, K::Static, "Strings by length:", 5, 48, 80, 8, 0, {}},
      {IDC_FACTS_COUNTS, K::ListView, "", 5, 58, 230, 118, CS::BORDER | CS::TABSTOP, {}},
      {IDC_FACTS_CLOSE, K::PushButton, "&Close", 185, 180, 50, 14, kButton, {}},
  };
  return t;
}

CDialogTemplate MultipleRunTemplate() {
  // Only Multiple Run adds THICKFRAME, which makes it the one resizable window of the three.
  CDialogTemplate t{IDD_MULTIPLE_RUN, "Multiple Run", 0, 0, 330, 230, kWindow | WS::THICKFRAME, 0, {}};
  t.controls = {
      {-1, K::Static, "String:", 5, 8, 28, 8, 0, {}},
      {IDC_MULTI_INPUT, K::Edit, "", 34, 6, 176, 12, kEdit, {}},
      {IDC_MULTI_ADD, K::DefPushButton, "&Add", 215, 5, 50, 14, kButton, {}},
      {IDC_MULTI_CLEAR, K::PushButton, "C&lear", 275, 5, 50, 14, kButton, {}},
      {IDC_MULTI_SUMMARY, K::Static, "", 5, 26, 320, 8, kText, {}},
      {IDC_MULTI_TABLE, K::ListView, "", 5, 38, 320, 164, CS::BORDER | CS::TABSTOP, {}},
      {IDC_MULTI_LOAD, K::PushButton, "L&oad...", 5, 208, 60, 14, kButton, {}},
      {IDC_MULTI_SAVE, K::PushButton, "&Save CSV...", 70, 208, 60, 14, kButton, {}},
      {IDC_MULTI_PASTE, K::PushButton, "&Paste", 135, 208, 50, 14, kButton, {}},
      {IDC_MULTI_SHOW, K::PushButton, "S&how", 215, 208, 50, 14, kButton, {}},
      {IDC_MULTI_CLOSE, K::PushButton, "&Close", 275, 208, 50, 14, kButton, {}},
  };
  return t;
}

}  // namespace

void RegisterLanguageTemplates() {
  // Each template is built once into the initializer list, which lasts for the whole loop, and
  // each is registered in turn.
  for (const CDialogTemplate& t : {CompareTemplate(), LanguageFactsTemplate(), MultipleRunTemplate()}) {
    RegisterDialogTemplate(t);
  }
}
