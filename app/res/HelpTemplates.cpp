// The keyboard shortcuts window's template: one list of every menu command
// with its keys, and Close.  It has a close box, Escape closes it, and it
// is centred on the screen, hidden until the main window shows it.
#include "app/res/HelpTemplates.h"

#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

using K = ControlKind;

CDialogTemplate KeyboardHelpTemplate() {
  CDialogTemplate t{IDD_KEYBOARD_HELP,
                    "Keyboard Shortcuts",
                    0,
                    0,
                    400,
                    236,
                    WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME | WS::CENTER,
                    0,
                    {}};
  t.controls = {
      // id          kind           label      x    y    cx   cy  style
      {IDC_KEYS_LIST, K::ListView, "", 5, 5, 390, 206, CS::BORDER | CS::TABSTOP, {}},
      {IDCANCEL, K::DefPushButton, "&Close", 345, 216, 50, 14, CS::TABSTOP, {}},
  };
  return t;
}

}  // namespace

void RegisterHelpTemplates() { RegisterDialogTemplate(KeyboardHelpTemplate()); }
