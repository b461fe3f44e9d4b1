// Every command of Orvex's menus with its keys, read from the menus
// themselves: the main menu's resource and the lists the right-click menus
// are made from.  The keyboard shortcuts window shows this list, and a test
// checks the README's menu table against it, so neither can drift from the
// menus.
#pragma once

#include <vector>

#include "grammar/Types.h"

// One menu command.
struct CShortcutRow {
  CString menu;     // "Grammar", or the windows whose right-click menu holds it
  CString command;  // the item's text without '&' and shortcut: "Open..."
  CString keys;     // the shortcut shown after the tab ("Ctrl+O"); empty: none
  CString access;   // the main menu's access keys ("Alt+G, O"); empty for right-click menus
};

// The main menu's commands in menu order, then those of the right-click
// menus: the diagram windows' (NFA, DFA and derivation tree), the automaton
// windows' own (with a run's steps) and the Accepted Substrings band's.
std::vector<CShortcutRow> CollectShortcuts();

// "Sa&ve\tCtrl+S" -> "Save": the text a user reads, without the access-key
// mark and the shortcut ("&&" stays one '&').
CString MenuCommandName(const CString& text);
// "Sa&ve\tCtrl+S" -> "Ctrl+S"; empty when there is no tab.
CString MenuShortcut(const CString& text);
// "Sa&ve" -> 'V': the access key in capitals; 0 when there is none.
char MenuAccessKey(const CString& text);
