// The list is walked afresh each time from the same data the menus are made
// from, so a new item, a changed shortcut or a removed command shows here
// (and fails the README's check) without anyone editing a second list.
#include "app/main/KeyboardHelp.h"

#include <cctype>

#include "app/automata/AutomatonDlg.h"
#include "app/automata/DiagramDlg.h"
#include "app/res/ResourceIds.h"
#include "app/substrings/SubstringsDlg.h"
#include "winlib/Resources.h"

namespace {

// Open Recent's first items hold the names of the last files, not commands.
bool IsRecentFileItem(int id) {
  return (id >= ID_RECENT_FILE_FIRST && id <= ID_RECENT_FILE_LAST) || id == ID_RECENT_NONE;
}

// The names under which the right-click menus are listed.
const char* const kDiagramMenu = "NFA, DFA and Derivation Tree windows (right-click)";
const char* const kAutomatonMenu = "NFA and DFA windows (right-click)";
const char* const kSubstringsMenu = "Accepted Substrings (right-click)";

void AddItems(std::vector<CShortcutRow>& rows, const CString& menu, const std::vector<CDiagramMenuEntry>& entries) {
  for (const CDiagramMenuEntry& entry : entries) {
    if (entry.id == 0) continue;  // a separator
    rows.push_back({menu, MenuCommandName(entry.text), MenuShortcut(entry.text), CString()});
  }
}

// The items of one drop-down menu of the main menu; a drop-down menu inside
// it lists its items as "Outer > Inner", with the access keys of both.
void AddMainMenuItems(std::vector<CShortcutRow>& rows, const CString& menu, const CString& prefix,
                      const CString& access, const std::vector<CMenuItemTemplate>& items) {
  for (const CMenuItemTemplate& item : items) {
    if (item.id == 0 && item.items.empty()) continue;  // a separator
    if (IsRecentFileItem(item.id)) continue;           // a file's name, filled in at run time
    const char key = MenuAccessKey(item.text);
    const CString itemAccess = access.empty() || key == 0 ? CString() : access + ", " + key;
    if (!item.items.empty()) {
      AddMainMenuItems(rows, menu, prefix + MenuCommandName(item.text) + " > ", itemAccess, item.items);
      continue;
    }
    rows.push_back({menu, prefix + MenuCommandName(item.text), MenuShortcut(item.text), itemAccess});
  }
}

}  // namespace

CString MenuCommandName(const CString& text) {
  const CString label = text.substr(0, text.find('\t'));
  CString name;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && i + 1 < label.size()) ++i;  // "&&" is one '&'; "&N" is N
    name += label[i];
  }
  return name;
}

CString MenuShortcut(const CString& text) {
  const std::size_t tab = text.find('\t');
  return tab == CString::npos ? CString() : text.substr(tab + 1);
}

char MenuAccessKey(const CString& text) {
  const CString label = text.substr(0, text.find('\t'));
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(label[i + 1])));
    ++i;  // "&&": a plain '&'
  }
  return 0;
}

std::vector<CShortcutRow> CollectShortcuts() {
  std::vector<CShortcutRow> rows;
  if (const CMenuTemplate* menu = FindMenuTemplate(IDR_MAIN_MENU)) {
    for (const CMenuItemTemplate& popup : menu->popups) {
      const char popupKey = MenuAccessKey(popup.text);
      AddMainMenuItems(rows, MenuCommandName(popup.text), CString(),
                       popupKey == 0 ? CString() : CString("Alt+") + popupKey, popup.items);
    }
  }
  AddItems(rows, kDiagramMenu, CDiagramDlg::MenuItems());
  AddItems(rows, kAutomatonMenu, CAutomatonDlg::OwnMenuItems());
  rows.push_back({kSubstringsMenu, MenuCommandName(CSubstringsDlg::kListMenuItem),
                  MenuShortcut(CSubstringsDlg::kListMenuItem), CString()});
  return rows;
}
