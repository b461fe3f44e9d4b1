// Resources of the main window, its menu, the About box and the splash
// window, with the application's icon and strings.
#include "app/res/AppIcon.h"
#include "app/res/ResourceIds.h"
#include "winlib/Resources.h"

namespace {

CDialogTemplate MainWindowTemplate() {
  CDialogTemplate t;
  t.id = IDD_MAIN;
  t.caption = "Orvex";
  t.x = 0;
  t.y = 0;
  t.cx = 456;
  t.cy = 265;
  t.style = WS::POPUP | WS::VISIBLE | WS::CAPTION | WS::SYSMENU | WS::MINIMIZEBOX | WS::MAXIMIZEBOX | WS::MODALFRAME |
            WS::APPWINDOW;
  t.menuId = IDR_MAIN_MENU;
  return t;  // no controls
}

CDialogTemplate AboutBoxTemplate() {
  CDialogTemplate t;
  t.id = IDD_ABOUTBOX;
  t.caption = "About Orvex";
  t.cx = 235;
  t.cy = 100;
  t.style = WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME;
  //            id      kind                       text                 x   y   cx   cy  style
  t.controls = {
      {-1, ControlKind::Icon, "128", 11, 17, 20, 20, 0, {}},
      {-1, ControlKind::Static, "Orvex Version 1.0", 40, 10, 185, 8, CS::NOPREFIX, {}},
      {IDOK, ControlKind::DefPushButton, "OK", 92, 80, 50, 14, CS::GROUP | CS::TABSTOP, {}},
  };
  return t;
}

CDialogTemplate SplashTemplate() {
  CDialogTemplate t;
  t.id = IDD_SPLASH;
  t.caption = "";
  t.cx = 195;
  t.cy = 135;
  // No title bar; not visible until shown.
  t.style = WS::POPUP | WS::MODALFRAME | WS::CENTER | WS::DLG_3DLOOK | WS::CLIENTEDGE;
  return t;  // no controls
}

CMenuItemTemplate Separator() { return CMenuItemTemplate{}; }

CMenuItemTemplate Item(const char* text, int id) { return CMenuItemTemplate{text, id, {}}; }

CMenuItemTemplate Popup(const char* text, std::vector<CMenuItemTemplate> items) {
  return CMenuItemTemplate{text, 0, std::move(items)};
}

CMenuTemplate MainMenu() {
  CMenuTemplate m;
  m.id = IDR_MAIN_MENU;
  m.popups = {
      // The file items have access keys of their own ("&Save" would clash
      // with "&Summary Info"); after a tab, each shows its shortcut.
      Popup("&Grammar", {Item("&New\tCtrl+N", ID_GRAMMAR_NEW), Item("&Edit", ID_GRAMMAR_EDIT), Separator(),
                         Item("&Open...\tCtrl+O", ID_GRAMMAR_OPEN), Item("Sa&ve\tCtrl+S", ID_GRAMMAR_SAVE),
                         Item("Save &As...\tCtrl+Shift+S", ID_GRAMMAR_SAVE_AS), Separator(),
                         Item("&Summary Info", ID_GRAMMAR_SUMMARY), Separator(), Item("E&xit", ID_GRAMMAR_EXIT)}),
      Popup("&NFA", {Item("&Show", ID_NFA_SHOW)}),
      Popup("&DFA", {Item("&Show", ID_DFA_SHOW), Item("&Minimize", ID_DFA_MINIMIZE)}),
      Popup("&String", {Item("&Accept", ID_STRING_ACCEPT), Item("&Substrings Accepted", ID_STRING_SUBSTRINGS)}),
      Popup("&Help", {Item("&About", ID_HELP_ABOUT), Separator(), Item("&Keyboard Shortcuts\tF1", ID_HELP_KEYBOARD),
                      Item("&User Guide", ID_HELP_USER_GUIDE)}),
  };
  return m;
}

}  // namespace

void RegisterMainResources() {
  RegisterDialogTemplate(MainWindowTemplate());
  RegisterDialogTemplate(AboutBoxTemplate());
  RegisterDialogTemplate(SplashTemplate());
  RegisterMenuTemplate(MainMenu());
  RegisterString(IDS_ABOUTBOX, "&About Orvex...");
  RegisterIcon(IDR_MAINFRAME, kAppIconPng, kAppIconPngSize);
}
