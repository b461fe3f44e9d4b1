// Control ids of the grammar entry, edit, summary and string dialogs, grouped
// by the template that holds them.  The dialogs and the templates in
// GrammarTemplates.cpp both use these names.
#pragma once

// Template 131, New Regular Grammar.
constexpr int IDC_NEW_ADD_VARIABLES = 1000;
constexpr int IDC_NEW_ADD_TERMINALS = 1001;
constexpr int IDC_NEW_DETERMINE_START = 1012;
constexpr int IDC_NEW_ADD_PRODUCTIONS = 1002;
constexpr int IDC_NEW_OK = 1003;
constexpr int IDC_NEW_CANCEL = 1004;

// Template 132, Add To Variables.
constexpr int IDC_VARIABLE_NAME = 1005;
constexpr int IDC_VARIABLE_OK = 1007;
constexpr int IDC_VARIABLE_CANCEL = 1008;

// Template 137, Add To Terminals.
constexpr int IDC_TERMINAL_NAME = 1005;
constexpr int IDC_TERMINAL_OK = 1020;
constexpr int IDC_TERMINAL_CANCEL = 1021;

// Template 134, Determine Start Variable.
constexpr int IDC_START_COMBO = 1017;
constexpr int IDC_START_OK = 1007;
constexpr int IDC_START_CANCEL = 1008;

// Template 138, Add To Productions.
constexpr int IDC_PRODUCTION_TEXT = 1005;
constexpr int IDC_PRODUCTION_OK = 1007;
constexpr int IDC_PRODUCTION_CANCEL = 1008;

// Template 139, Regular Grammar Summary Info (its OK button is IDOK).
constexpr int IDC_SUMMARY_VARIABLES = 1000;
constexpr int IDC_SUMMARY_TERMINALS = 1001;
constexpr int IDC_SUMMARY_START = 1024;
constexpr int IDC_SUMMARY_PRODUCTIONS = 1002;

// Template 143, String Acception.
constexpr int IDC_STRING_TEXT = 1005;
constexpr int IDC_STRING_OK = 1003;
constexpr int IDC_STRING_CANCEL = 1028;

// Template 148, Productions browser.
constexpr int IDC_PRODUCTIONS_PREV = 1032;
constexpr int IDC_PRODUCTIONS_NEXT = 1029;
constexpr int IDC_PRODUCTIONS_OK = 1034;

// Template 152, Edit Regular Grammar.
constexpr int IDC_EDIT_ADD_VARIABLES = 1045;
constexpr int IDC_EDIT_ADD_TERMINALS = 1046;
constexpr int IDC_EDIT_SET_START = 1047;
constexpr int IDC_EDIT_ADD_PRODUCTIONS = 1044;
constexpr int IDC_EDIT_DELETE_PRODUCTION = 1048;
constexpr int IDC_EDIT_RESET_LINEARITY = 1049;
constexpr int IDC_EDIT_OK = 1050;
constexpr int IDC_EDIT_CANCEL = 1051;

// Template 153, Delete Production.
constexpr int IDC_DELETE_NEXT = 1029;
constexpr int IDC_DELETE_PREV = 1032;
constexpr int IDC_DELETE_DELETE = 1054;
constexpr int IDC_DELETE_CANCEL = 1055;

// Field lengths of the data exchange (also the typing limits of the edits).
constexpr int MAX_VARIABLE_ENTRY = 1;
constexpr int MAX_TERMINAL_ENTRY = 2;  // only the first character is used
constexpr int MAX_START_ENTRY = 2;
constexpr int MAX_PRODUCTION_ENTRY = 256;
constexpr int MAX_STRING_ENTRY = 300;
constexpr int MAX_VARIABLE_LINE = 256;
constexpr int MAX_TERMINAL_LINE = 300;
constexpr int MAX_START_LINE = 4;
