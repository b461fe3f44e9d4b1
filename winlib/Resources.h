// Resources as plain data: dialog templates (sizes in dialog units), menus,
// strings and icons.  The application registers its resources once at
// start-up; windows look them up by id when they are created.
#pragma once

#include <string>
#include <vector>

#include "winlib/Types.h"

// Window styles of a dialog template.
namespace WS {
constexpr unsigned POPUP = 0x0001;
constexpr unsigned CAPTION = 0x0002;  // title bar
constexpr unsigned SYSMENU = 0x0004;  // close box
constexpr unsigned MODALFRAME = 0x0008;
constexpr unsigned CENTER = 0x0010;      // centred on the screen
constexpr unsigned THICKFRAME = 0x0020;  // resizable border
constexpr unsigned MINIMIZEBOX = 0x0040;
constexpr unsigned MAXIMIZEBOX = 0x0080;
constexpr unsigned VISIBLE = 0x0100;
constexpr unsigned APPWINDOW = 0x0200;   // shown in the task bar
constexpr unsigned CLIENTEDGE = 0x0400;  // extended style: sunken client edge
constexpr unsigned DLG_3DLOOK = 0x0800;
}  // namespace WS

enum class ControlKind {
  Static,  // static text
  Edit,    // single-line edit field
  PushButton,
  DefPushButton,  // the default push button
  ComboBox,       // drop-down with an editable field
  Icon,           // static icon; `text` holds the icon id as a decimal string
  ListView,       // report list whose rows its owner supplies (CListCtrl)
};

// Control styles.
namespace CS {
constexpr unsigned TABSTOP = 0x0001;
constexpr unsigned BORDER = 0x0002;
constexpr unsigned AUTOHSCROLL = 0x0004;
constexpr unsigned SORT = 0x0008;  // combo box: sorted list
constexpr unsigned VSCROLL = 0x0010;
constexpr unsigned GROUP = 0x0020;
constexpr unsigned NOPREFIX = 0x0040;  // static text: ampersands shown as they are
constexpr unsigned READONLY = 0x0080;
}  // namespace CS

struct CControlTemplate {
  int id = -1;  // -1 for static texts without an id
  ControlKind kind = ControlKind::Static;
  CString text;                       // label ("&" marks the access key on buttons)
  int x = 0, y = 0, cx = 0, cy = 0;   // dialog units
  unsigned style = 0;                 // CS:: flags
  std::vector<CString> initialItems;  // combo box: strings added at every creation
};

struct CDialogTemplate {
  int id = 0;
  CString caption;
  int x = 0, y = 0;    // initial position in dialog units (ignored when centred)
  int cx = 0, cy = 0;  // size in dialog units
  unsigned style = 0;  // WS:: flags
  int menuId = 0;      // 0: no menu
  std::vector<CControlTemplate> controls;
};

struct CMenuItemTemplate {
  CString text;  // empty with id 0: a separator
  int id = 0;
  std::vector<CMenuItemTemplate> items;  // non-empty: a drop-down menu
  unsigned flags = 0;                    // MF_CHECKED, MF_GRAYED (menus made at run time)
};

struct CMenuTemplate {
  int id = 0;
  std::vector<CMenuItemTemplate> popups;
};

// Dialog units to pixels for the template font: x * 3 / 2 and y * 13 / 8.
constexpr int DialogUnitsToPixelsX(int x) { return x * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int y) { return y * 13 / 8; }

void RegisterDialogTemplate(const CDialogTemplate& tmpl);
const CDialogTemplate* FindDialogTemplate(int id);
void RegisterMenuTemplate(const CMenuTemplate& tmpl);
const CMenuTemplate* FindMenuTemplate(int id);
void RegisterString(int id, const CString& text);
CString LoadResourceString(int id);  // empty when not registered
// An icon as the bytes of an image file (PNG) embedded in the program.
void RegisterIcon(int id, const unsigned char* data, std::size_t size);
bool HasIcon(int id);
