/*
 * Registers the dialog and menu templates that the window library's tests create windows from, and
 * implements CPlainDlg's data exchange, its init counter and its command table. RegisterTemplates
 * must run before a test creates a dialog by one of these ids. CPlainDlg looks up each command in
 * its own table first and passes any id missing from it to CDialog.
 */
#include "TestDialogs.h"

namespace testdlg {

void RegisterTemplates() {
  CDialogTemplate plain;
  plain.id = kPlain;
  plain.caption = "Plain";
  plain.x = 10;
  plain.y = 20;
  plain.cx = 200;
  plain.cy = 100;
  plain.style = WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME;
  // Each entry gives id, kind, text, position, size, styles and the initial list entries; the
  // combo box gets one empty entry.
  plain.controls = {
      {-1, ControlKind::Static, "&Name:", 5, 7, 40, 8, 0, {}},
      {IDC_NAME, ControlKind::Edit, "", 50, 5, 30, 12, CS::TABSTOP | CS::BORDER | CS::AUTOHSCROLL, {}},
      {IDC_GO, ControlKind::PushButton, "&Go", 140, 5, 50, 14, CS::TABSTOP, {}},
      {IDC_COMBO, ControlKind::ComboBox, "", 50, 30, 40, 60, CS::SORT | CS::VSCROLL | CS::TABSTOP, {""}},
      {IDOK, ControlKind::DefPushButton, "OK", 30, 80, 50, 14, CS::TABSTOP, {}},
      {IDCANCEL, ControlKind::PushButton, "Cancel", 120, 80, 50, 14, CS::TABSTOP, {}},
  };
  RegisterDialogTemplate(plain);

  // The copy is made after the controls are set, so this template keeps the same controls,
  // position and size and changes only its id, caption and style, which drops SYSMENU and adds
  // CENTER.
  CDialogTemplate noClose = plain;
  noClose.id = kNoClose;
  noClose.caption = "No Close";
  noClose.style = WS::POPUP | WS::CAPTION | WS::MODALFRAME | WS::CENTER;
  RegisterDialogTemplate(noClose);

  CDialogTemplate withMenu;
  withMenu.id = kWithMenu;
  withMenu.caption = "With Menu";
  withMenu.cx = 100;
  withMenu.cy = 40;
  withMenu.style = WS::POPUP | WS::CAPTION | WS::SYSMENU;
  withMenu.menuId = kMenuId;
  RegisterDialogTemplate(withMenu);

  CDialogTemplate canvas;
  canvas.id = kCanvas;
  canvas.caption = "Canvas";
  canvas.cx = 100;
  canvas.cy = 50;
  canvas.style = WS::POPUP | WS::CAPTION | WS::SYSMENU;
  RegisterDialogTemplate(canvas);

  CMenuTemplate menu;
  menu.id = kMenuId;
  // ID_CMD_SECOND sits under both menus, so choosing either Se&cond or &About increments
  // m_nSecond.
  menu.popups = {
      {"&File", 0, {{"&First", ID_CMD_FIRST, {}}, {"", 0, {}}, {"Se&cond", ID_CMD_SECOND, {}}}},
      {"&Help", 0, {{"&About", ID_CMD_SECOND, {}}}},
  };
  RegisterMenuTemplate(menu);
}

void CPlainDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_NAME, m_strName);
  // Each DDV_MaxChars check follows the DDX call for the same field, so both the edit field and
  // the combo box are held to at most 2 characters.
  DDV_MaxChars(pDX, m_strName, 2);
  DDX_CBString(pDX, IDC_COMBO, m_strCombo);
  DDV_MaxChars(pDX, m_strCombo, 2);
}

bool CPlainDlg::OnInitDialog() {
  // The count goes up on every call, before the base class's result is returned unchanged.
  ++m_nInit;
  return CDialog::OnInitDialog();
}

namespace {
const CCommandEntry<CPlainDlg> kCommands[] = {
    {IDC_GO, &CPlainDlg::OnGo},
    {ID_CMD_FIRST, &CPlainDlg::OnFirst},
    {ID_CMD_SECOND, &CPlainDlg::OnSecond},
};
}  // namespace

// The || short-circuits, so an id found in kCommands never reaches CDialog::OnCommand; ids missing
// from the table, such as IDOK and IDCANCEL, are passed on to it.
bool CPlainDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

}  // namespace testdlg
