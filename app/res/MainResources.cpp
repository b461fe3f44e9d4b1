// Resources of the main window, its menu, the About box and the splash
// window, with the application's icon and strings.
#include <string>
#include <vector>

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

CMenuItemTemplate Item(const CString& text, int id) { return CMenuItemTemplate{text, id, {}}; }

CMenuItemTemplate Popup(const char* text, std::vector<CMenuItemTemplate> items) {
  return CMenuItemTemplate{text, 0, std::move(items)};
}

CMenuItemTemplate RecentFilesMenu() {
  std::vector<CMenuItemTemplate> items;
  for (int id = ID_RECENT_FILE_FIRST; id <= ID_RECENT_FILE_LAST; ++id) {
    items.push_back(Item("&" + std::to_string(id - ID_RECENT_FILE_FIRST + 1), id));
  }
  items.push_back(Item("(No recent files)", ID_RECENT_NONE));
  items.push_back(Separator());
  items.push_back(Item("&Clear Recent", ID_RECENT_CLEAR));
  return Popup("Open Recen&t", std::move(items));
}

CMenuTemplate MainMenu() {
  CMenuTemplate m;
  m.id = IDR_MAIN_MENU;
  m.popups = {
      // The file items have access keys of their own ("&Save" would clash
      // with "&Summary Info"); after a tab, each shows its shortcut.
      // Undo and Redo are renamed after the step they take ("&Undo Open");
      // the recent files fill the first items of Open Recent.  The
      // expressions and conversions: all but Show Expression replace the
      // grammar.
      Popup("&Grammar", {Item("&New\tCtrl+N", ID_GRAMMAR_NEW),
                         Item("&Edit", ID_GRAMMAR_EDIT),
                         Separator(),
                         Item("&Undo\tCtrl+Z", ID_GRAMMAR_UNDO),
                         Item("&Redo\tCtrl+Shift+Z", ID_GRAMMAR_REDO),
                         Separator(),
                         Item("New from Ex&pression...\tCtrl+E", ID_GRAMMAR_NEW_EXPRESSION),
                         Item("Show Express&ion\tCtrl+Shift+E", ID_GRAMMAR_SHOW_EXPRESSION),
                         Item("Convert to Ri&ght-Linear", ID_GRAMMAR_TO_RIGHT_LINEAR),
                         Item("Convert to &Left-Linear", ID_GRAMMAR_TO_LEFT_LINEAR),
                         Item("Reduce Gra&mmar", ID_GRAMMAR_SMALLEST),
                         Separator(),
                         Item("&Open...\tCtrl+O", ID_GRAMMAR_OPEN),
                         RecentFilesMenu(),
                         Item("Sa&ve\tCtrl+S", ID_GRAMMAR_SAVE),
                         Item("Save &As...\tCtrl+Shift+S", ID_GRAMMAR_SAVE_AS),
                         Separator(),
                         Item("&Summary Info", ID_GRAMMAR_SUMMARY),
                         Separator(),
                         Item("&Compare With...\tCtrl+K", ID_GRAMMAR_COMPARE),
                         Item("Language &Facts", ID_GRAMMAR_FACTS),
                         Separator(),
                         Item("E&xit", ID_GRAMMAR_EXIT)}),
      Popup("&NFA", {Item("&Show", ID_NFA_SHOW)}),
      Popup("&DFA", {Item("&Show", ID_DFA_SHOW), Item("&Minimize", ID_DFA_MINIMIZE)}),
      Popup("&String", {Item("&Accept", ID_STRING_ACCEPT), Item("&Substrings Accepted", ID_STRING_SUBSTRINGS),
                        Item("&Multiple Run...\tCtrl+M", ID_STRING_MULTIPLE_RUN)}),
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
