// Templates of the automaton windows, the derivation tree, the browser and
// its list, written as tables: caption, size in dialog units and styles,
// then one row per control.  The automaton windows and the tree have no
// controls; those four are centred on the screen; all are hidden until
// their owner shows them.
#include "app/res/DiagramTemplates.h"

#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

constexpr unsigned kButton = CS::TABSTOP;

// The automaton windows: a title bar with a close box and a modal frame.
constexpr unsigned kAutomatonWindow = WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME | WS::CENTER;

CDialogTemplate NfaTemplate() {
  return CDialogTemplate{
      IDD_NFA, "Equivalent NFA for current Regular Grammar", 0, 0, 505, 157, kAutomatonWindow | WS::CLIENTEDGE, 0, {}};
}

CDialogTemplate DfaTemplate() {
  return CDialogTemplate{IDD_DFA, "Equivalent DFA for current Regular Grammar", 0, 0, 512, 159, kAutomatonWindow, 0,
                         {}};
}

CDialogTemplate DerivationTreeTemplate() {
  return CDialogTemplate{IDD_DERIVATION_TREE,
                         "Derivation Tree",
                         0,
                         0,
                         361,
                         164,
                         WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::THICKFRAME | WS::MAXIMIZEBOX | WS::CENTER,
                         0,
                         {}};
}

// No system menu, so no close box: "&OK" and Escape close it.
CDialogTemplate SubstringsTemplate() {
  CDialogTemplate t{IDD_SUBSTRINGS,
                    "Accepted Substrings",
                    0,
                    0,
                    150,
                    41,
                    WS::POPUP | WS::CAPTION | WS::MODALFRAME | WS::CENTER,
                    0,
                    {}};
  t.controls = {
      // id                              kind           label                 x    y   cx  cy  style
      {IDC_SUBSTRINGS_PREV, K::PushButton, "<<", 0, 0, 30, 25, kButton, {}},
      {IDC_SUBSTRINGS_NEXT, K::PushButton, ">>", 120, 0, 30, 25, kButton, {}},
      {IDC_SUBSTRINGS_OK, K::PushButton, "&OK", 0, 25, 75, 16, kButton, {}},
      {IDC_SUBSTRINGS_DERIVATION_TREE, K::PushButton, "&Derivation Tree", 74, 25, 76, 16, kButton, {}},
  };
  return t;
}

// The list of the browser's substrings: a filter field above the list, a
// count and two buttons below it.  It opens beside the browser (the dialog
// places it), has a close box, and Escape closes it.
CDialogTemplate SubstringListTemplate() {
  CDialogTemplate t{IDD_SUBSTRING_LIST,
                    "Accepted Substrings List",
                    0,
                    0,
                    220,
                    186,
                    WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME,
                    0,
                    {}};
  t.controls = {
      // id               kind           label     x    y    cx   cy  style
      {-1, K::Static, "Filter:", 5, 7, 26, 8, 0, {}},
      {IDC_LIST_FILTER, K::Edit, "", 32, 5, 183, 13, CS::BORDER | CS::TABSTOP | CS::AUTOHSCROLL, {}},
      {IDC_LIST_ENTRIES, K::ListView, "", 5, 22, 210, 140, CS::BORDER | CS::TABSTOP, {}},
      {IDC_LIST_COUNT, K::Static, "", 5, 169, 100, 8, CS::NOPREFIX, {}},
      {IDC_LIST_SHOW, K::PushButton, "&Show", 110, 166, 50, 14, kButton, {}},
      {IDC_LIST_CLOSE, K::PushButton, "&Close", 165, 166, 50, 14, kButton, {}},
  };
  return t;
}

}  // namespace

void RegisterDiagramTemplates() {
  RegisterDialogTemplate(NfaTemplate());
  RegisterDialogTemplate(DfaTemplate());
  RegisterDialogTemplate(DerivationTreeTemplate());
  RegisterDialogTemplate(SubstringsTemplate());
  RegisterDialogTemplate(SubstringListTemplate());
}
