// The README's table of menu commands and keys against the menus: every
// command of the program's menus (the menu bar and the right-click menus,
// as the keyboard shortcuts window lists them) has its row in the table,
// under its menu, with its shortcut and its menu keys; and every row of the
// table is such a command.  A menu item added, renamed or given other keys
// without the README following fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "app/main/KeyboardHelp.h"
#include "tests/app/GrammarDlgTestSupport.h"

namespace {

struct TableRow {
  CString menu;  // carried down from the last row that names one
  CString command;
  CString keys;
  int line = 0;
};

CString Trim(const CString& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == CString::npos) return CString();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The rows of the table under "## Menu commands and keys".
std::vector<TableRow> ReadMenuTable(const CString& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<TableRow> rows;
  CString line;
  bool inSection = false;
  int number = 0;
  CString menu;
  while (std::getline(in, line)) {
    ++number;
    if (line.rfind("## ", 0) == 0) inSection = line == "## Menu commands and keys";
    if (!inSection || line.rfind("|", 0) != 0) continue;
    std::vector<CString> cells;
    std::stringstream cellsIn(line.substr(1));
    for (CString cell; std::getline(cellsIn, cell, '|');) cells.push_back(Trim(cell));
    if (cells.size() < 3 || cells[0] == "Menu" || cells[0].rfind("---", 0) == 0) continue;
    if (!cells[0].empty()) menu = cells[0];
    rows.push_back({menu, cells[1], cells[2], number});
  }
  return rows;
}

TEST(MenuTableTest, TheReadmeTableHoldsEveryMenuCommandWithItsKeysAndNothingElse) {
  grammar_dlg_test::RegisterResourcesOnce();
  const std::vector<TableRow> table = ReadMenuTable(ORVEX_README);
  const std::vector<CShortcutRow> commands = CollectShortcuts();
  ASSERT_GE(table.size(), 20u);
  for (const CShortcutRow& command : commands) {
    const TableRow* found = nullptr;
    for (const TableRow& row : table) {
      if (row.menu == command.menu && row.command == command.command) found = &row;
    }
    if (found == nullptr) {
      ADD_FAILURE() << "README.md's menu table has no row for " << command.menu << " > " << command.command;
      continue;
    }
    if (!command.keys.empty()) {
      EXPECT_NE(found->keys.find(command.keys), CString::npos)
          << "README.md:" << found->line << ": " << command.command << " lacks its shortcut " << command.keys;
    }
    if (!command.access.empty()) {
      EXPECT_NE(found->keys.find(command.access), CString::npos)
          << "README.md:" << found->line << ": " << command.command << " lacks its menu keys " << command.access;
    }
  }
  for (const TableRow& row : table) {
    bool known = false;
    for (const CShortcutRow& command : commands)
      known = known || (row.menu == command.menu && row.command == command.command);
    EXPECT_TRUE(known) << "README.md:" << row.line << ": " << row.menu << " > " << row.command
                       << " is not a command of the menus";
  }
}

}  // namespace
