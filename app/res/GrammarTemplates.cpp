// Templates of the grammar entry, edit, summary and string dialogs.
//
// Each template is written as a table: one row per control with its id, kind,
// label, position and size in dialog units, and its styles.  The font of
// every template is MS Sans Serif 8, which the window library maps to its own
// fixed dialog font.
#include "app/res/GrammarTemplates.h"

#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

// Buttons carry only the tab stop. Each row sets whether a button is a push or a default button,
// and Add Terminal's OK is the only default button in these templates.
constexpr unsigned kButton = CS::TABSTOP;
// Entry fields get a border and scroll sideways once the text passes their width, so text longer
// than a narrow field can still be typed.
constexpr unsigned kEdit = CS::BORDER | CS::TABSTOP | CS::AUTOHSCROLL;
// CS::SORT keeps the combo's entries in sorted order. The empty entry added at creation sorts
// ahead of any variable name, so it stays at the top.
constexpr unsigned kStartCombo = CS::SORT | CS::VSCROLL | CS::AUTOHSCROLL | CS::TABSTOP;

// A popup with a title bar and a modal frame, no close box.
constexpr unsigned kFramed = WS::POPUP | WS::CAPTION | WS::MODALFRAME;

// Only the New dialog has a fixed position, 60,33 in dialog units, and it lacks WS::CENTER. Its
// four step buttons are stacked 20 units apart above OK and Cancel.
CDialogTemplate NewGrammarTemplate() {
  CDialogTemplate t{IDD_NEW_GRAMMAR, "New Regular Grammar", 60, 33, 197, 116, kFramed, 0, {}};
  t.controls = {
      // id                        kind           label                   x    y    cx   cy  style
      {IDC_NEW_ADD_VARIABLES, K::PushButton, "Add To &Variables", 16, 10, 165, 14, kButton, {}},
      {IDC_NEW_ADD_TERMINALS, K::PushButton, "Add To &Terminals", 16, 30, 165, 14, kButton, {}},
      {IDC_NEW_DETERMINE_START, K::PushButton, "&Determine Start", 15, 50, 165, 14, kButton, {}},
      {IDC_NEW_ADD_PRODUCTIONS, K::PushButton, "Add To &Productions", 15, 70, 165, 14, kButton, {}},
      {IDC_NEW_OK, K::PushButton, "&OK", 45, 90, 50, 14, kButton, {}},
      {IDC_NEW_CANCEL, K::PushButton, "&Cancel", 105, 90, 50, 14, kButton, {}},
  };
  return t;
}

// The label "New Variable Name: " spans x 9 to 77, so the 18-unit name field starting at 78 sits
// right after it. OK and Cancel are stacked at the right.
CDialogTemplate AddVariableTemplate() {
  CDialogTemplate t{IDD_ADD_VARIABLE, "Add To Variables", 0, 0, 186, 41, kFramed, 0, {}};
  t.controls = {
      {-1, K::Static, "New Variable Name: ", 9, 13, 68, 8, 0, {}},
      {IDC_VARIABLE_NAME, K::Edit, "", 78, 9, 18, 15, kEdit, {}},
      {IDC_VARIABLE_OK, K::PushButton, "&OK", 125, 5, 50, 14, kButton, {}},
      {IDC_VARIABLE_CANCEL, K::PushButton, "&Cancel", 125, 20, 50, 14, kButton, {}},
  };
  return t;
}

// The label row comes last in this table. Its x of 7 still places it left of the name field at 86,
// because each row's x and y alone decide where its control appears.
CDialogTemplate AddTerminalTemplate() {
  CDialogTemplate t{IDD_ADD_TERMINAL, "Add To Terminals", 0, 0, 186, 41, kFramed, 0, {}};
  t.controls = {
      {IDC_TERMINAL_NAME, K::Edit, "", 86, 14, 15, 14, kEdit, {}},
      {IDC_TERMINAL_OK, K::DefPushButton, "&OK", 130, 5, 50, 14, kButton, {}},
      {IDC_TERMINAL_CANCEL, K::PushButton, "&Cancel", 130, 20, 50, 14, kButton, {}},
      {-1, K::Static, "New Terminal Symbole: ", 7, 17, 75, 8, 0, {}},
  };
  return t;
}

CDialogTemplate StartVariableTemplate() {
  CDialogTemplate t{IDD_START_VARIABLE, "Determine Start Variable", 0, 0, 186, 31, kFramed, 0, {}};
  t.controls = {
      // The list gets one empty entry at every creation, before the variables.
      {IDC_START_COMBO, K::ComboBox, "", 56, 7, 24, 27, kStartCombo, {""}},
      {IDC_START_OK, K::PushButton, "&OK", 91, 6, 39, 14, kButton, {}},
      {IDC_START_CANCEL, K::PushButton, "&Cancel", 140, 6, 39, 14, kButton, {}},
      {-1, K::Static, "Selected Start: ", 4, 8, 50, 8, 0, {}},
  };
  return t;
}

CDialogTemplate AddProductionTemplate() {
  CDialogTemplate t{IDD_ADD_PRODUCTION, "Add To Productions", 0, 0, 186, 41, kFramed, 0, {}};
  t.controls = {
      {-1, K::Static, "New Production: ", 5, 5, 56, 8, 0, {}},
      {IDC_PRODUCTION_TEXT, K::Edit, "", 64, 2, 117, 14, kEdit, {}},
      {IDC_PRODUCTION_OK, K::PushButton, "&OK", 35, 20, 50, 14, kButton, {}},
      {IDC_PRODUCTION_CANCEL, K::PushButton, "&Cancel", 100, 20, 50, 14, kButton, {}},
  };
  return t;
}

// The statics hold the opening text of each part of G=(V,T,S,P). The Productions button spans x 18
// to 213, bracketed by the fixed "P={" label at 5 and "}" at 216. Within this file, only this OK
// uses the standard IDOK id.
CDialogTemplate SummaryTemplate() {
  CDialogTemplate t{IDD_SUMMARY, "Regular Grammar Summary Info", 0, 0, 237, 102, kFramed, 0, {}};
  t.controls = {
      {IDOK, K::PushButton, "&OK", 93, 78, 50, 14, kButton, {}},
      {-1, K::Static, "G=(V,T,S,P)", 99, 10, 39, 8, 0, {}},
      {IDC_SUMMARY_VARIABLES, K::Static, "V={        ", 5, 25, 220, 8, 0, {}},
      {IDC_SUMMARY_TERMINALS, K::Static, "T={", 5, 35, 220, 8, 0, {}},
      {IDC_SUMMARY_START, K::Static, "S=", 5, 45, 140, 8, 0, {}},
      {-1, K::Static, "P={", 5, 60, 12, 8, 0, {}},
      {-1, K::Static, "}", 216, 60, 8, 8, 0, {}},
      {IDC_SUMMARY_PRODUCTIONS, K::PushButton, "&Productions", 18, 58, 195, 14, kButton, {}},
  };
  return t;
}

// WS::CENTER centres the dialog on the screen. Of the kFramed templates here, only String,
// Productions, Edit Grammar and Delete Production add it.
CDialogTemplate StringTemplate() {
  CDialogTemplate t{IDD_STRING, "String Acception", 0, 0, 186, 54, kFramed | WS::CENTER, 0, {}};
  t.controls = {
      {-1, K::Static, "String= ", 5, 5, 25, 8, 0, {}},
      {IDC_STRING_TEXT, K::Edit, "", 30, 5, 150, 12, kEdit, {}},
      {IDC_STRING_OK, K::PushButton, "OK", 40, 30, 50, 14, kButton, {}},
      {IDC_STRING_CANCEL, K::PushButton, "Cancel", 95, 30, 50, 14, kButton, {}},
  };
  return t;
}

// The Productions dialog has no Cancel. Its OK spans the full 139-unit width below the << and >>
// buttons at either edge.
CDialogTemplate ProductionsTemplate() {
  CDialogTemplate t{IDD_PRODUCTIONS, "Productions", 0, 0, 139, 38, kFramed | WS::CENTER, 0, {}};
  t.controls = {
      {IDC_PRODUCTIONS_PREV, K::PushButton, "<<", 0, 0, 27, 22, kButton, {}},
      {IDC_PRODUCTIONS_NEXT, K::PushButton, ">>", 112, 0, 27, 23, kButton, {}},
      {IDC_PRODUCTIONS_OK, K::PushButton, "&OK", 0, 23, 139, 16, kButton, {}},
  };
  return t;
}

// Only the Edit dialog adds WS::SYSMENU, which gives it a close box that the other kFramed dialogs
// lack.
CDialogTemplate EditGrammarTemplate() {
  CDialogTemplate t{
      IDD_EDIT_GRAMMAR, "Edit Regular Grammar", 0, 0, 197, 149, kFramed | WS::SYSMENU | WS::CENTER, 0, {}};
  t.controls = {
      {IDC_EDIT_ADD_VARIABLES, K::PushButton, "Add To &Variables", 11, 10, 175, 14, kButton, {}},
      {IDC_EDIT_ADD_TERMINALS, K::PushButton, "Add To &Terminals", 11, 30, 175, 14, kButton, {}},
      {IDC_EDIT_SET_START, K::PushButton, "&Set As Start", 11, 50, 175, 14, kButton, {}},
      {IDC_EDIT_ADD_PRODUCTIONS, K::PushButton, "Add To &Productions", 11, 70, 175, 14, kButton, {}},
      {IDC_EDIT_DELETE_PRODUCTION, K::PushButton, "&Delete Production", 11, 91, 175, 14, kButton, {}},
      {IDC_EDIT_RESET_LINEARITY, K::PushButton, "&Reset Linearity", 11, 110, 175, 14, kButton, {}},
      {IDC_EDIT_OK, K::PushButton, "&OK", 40, 130, 50, 14, kButton, {}},
      {IDC_EDIT_CANCEL, K::PushButton, "&Cancel", 105, 130, 50, 14, kButton, {}},
  };
  return t;
}

// The >> row comes before the << row, but the x values decide placement: << sits at 0 and >> at
// 112, with Delete and Cancel side by side below them.
CDialogTemplate DeleteProductionTemplate() {
  CDialogTemplate t{IDD_DELETE_PRODUCTION, "Delete Production", 0, 0, 142, 50, kFramed | WS::CENTER, 0, {}};
  t.controls = {
      {IDC_DELETE_NEXT, K::PushButton, ">>", 112, 0, 30, 25, kButton, {}},
      {IDC_DELETE_PREV, K::PushButton, "<<", 0, 0, 30, 25, kButton, {}},
      {IDC_DELETE_DELETE, K::PushButton, "&Delete", 0, 26, 72, 24, kButton, {}},
      {IDC_DELETE_CANCEL, K::PushButton, "&Cancel", 72, 26, 70, 24, kButton, {}},
  };
  return t;
}

}  // namespace

// Each builder returns its template by value. All ten are built into the list before the first is
// registered, and they are then registered in list order. A new grammar dialog is registered only
// once its builder is added to this list.
void RegisterGrammarDialogTemplates() {
  for (const CDialogTemplate& t :
       {NewGrammarTemplate(), AddVariableTemplate(), AddTerminalTemplate(), StartVariableTemplate(),
        AddProductionTemplate(), SummaryTemplate(), StringTemplate(), ProductionsTemplate(), EditGrammarTemplate(),
        DeleteProductionTemplate()}) {
    RegisterDialogTemplate(t);
  }
}
