// Ids of Orvex's resources: dialog templates, the menu and its commands, the
// icon and the strings.  Control ids live with the template that holds them.
#pragma once

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_MAIN = 102;
constexpr int IDD_NEW_GRAMMAR = 131;
constexpr int IDD_ADD_VARIABLE = 132;
constexpr int IDD_START_VARIABLE = 134;
constexpr int IDD_ADD_TERMINAL = 137;
constexpr int IDD_ADD_PRODUCTION = 138;
constexpr int IDD_SUMMARY = 139;
constexpr int IDD_NFA = 140;
constexpr int IDD_SPLASH = 141;
constexpr int IDD_STRING = 143;
constexpr int IDD_DFA = 145;
constexpr int IDD_SUBSTRINGS = 147;
constexpr int IDD_PRODUCTIONS = 148;
constexpr int IDD_DERIVATION_TREE = 151;
constexpr int IDD_EDIT_GRAMMAR = 152;
constexpr int IDD_DELETE_PRODUCTION = 153;
constexpr int IDD_SUBSTRING_LIST = 154;

// Icon, menu and strings.
constexpr int IDR_MAINFRAME = 128;  // the application icon
constexpr int IDR_MAIN_MENU = 130;
constexpr int IDS_ABOUTBOX = 101;  // "&About Orvex..."

// Commands of the main menu.
constexpr int ID_GRAMMAR_NEW = 32771;
constexpr int ID_GRAMMAR_EXIT = 32774;
constexpr int ID_NFA_SHOW = 32775;
constexpr int ID_DFA_MINIMIZE = 32776;
constexpr int ID_STRING_ACCEPT = 32777;
constexpr int ID_STRING_SUBSTRINGS = 32778;
constexpr int ID_HELP_ABOUT = 32781;
constexpr int ID_GRAMMAR_SUMMARY = 32782;
constexpr int ID_GRAMMAR_EDIT = 32788;
constexpr int ID_DFA_SHOW = 32789;
constexpr int ID_GRAMMAR_OPEN = 32851;  // grammar files
constexpr int ID_GRAMMAR_SAVE = 32852;
constexpr int ID_GRAMMAR_SAVE_AS = 32853;

// Commands of the diagram windows' right-click menu.
constexpr int ID_VIEW_ZOOM_IN = 33001;
constexpr int ID_VIEW_ZOOM_OUT = 33002;
constexpr int ID_VIEW_ACTUAL_SIZE = 33003;
constexpr int ID_VIEW_FIT = 33004;
constexpr int ID_PICTURE_COPY = 33005;
constexpr int ID_PICTURE_SAVE = 33006;  // PNG, SVG or PDF, by the name's extension
constexpr int ID_AUTOMATON_SAVE_DOT = 33007;
constexpr int ID_LAYOUT_CLASSIC = 33008;
constexpr int ID_LAYOUT_LAYERED = 33009;

// Commands of the automaton windows' right-click menu: running a string.
constexpr int ID_RUN_STRING = 33201;
constexpr int ID_RUN_STEP = 33202;
constexpr int ID_RUN_BACK = 33203;
constexpr int ID_RUN_RESTART = 33204;
constexpr int ID_RUN_TO_END = 33205;
constexpr int ID_RUN_CLOSE = 33206;

// Undo, Redo and Open Recent in the Grammar menu.
constexpr int ID_GRAMMAR_UNDO = 33501;
constexpr int ID_GRAMMAR_REDO = 33502;
constexpr int ID_RECENT_FILE_FIRST = 33510;  // the 8 recent files, newest first
constexpr int ID_RECENT_FILE_LAST = 33517;
constexpr int ID_RECENT_CLEAR = 33520;
constexpr int ID_RECENT_NONE = 33521;  // "(no recent files)", always greyed
// Help: the keyboard shortcuts window and the user guide, and the automaton
// windows' choice of high-contrast edge labels.
constexpr int IDD_KEYBOARD_HELP = 190;
constexpr int ID_HELP_KEYBOARD = 33551;
constexpr int ID_HELP_USER_GUIDE = 33552;
constexpr int ID_VIEW_HIGH_CONTRAST = 33553;

// Registers every template, the menu, the strings and the icon.
void RegisterAppResources();
// The pieces it is made of, one per group of windows.
void RegisterMainResources();           // main window, menu, About, splash, icon, strings
void RegisterGrammarDialogTemplates();  // grammar entry, edit, summary and string dialogs
void RegisterDiagramTemplates();        // automaton windows, derivation tree, browser, its list

// Expressions and conversions: New from Expression, Show Expression and the
// conversions between right- and left-linear grammars.
constexpr int IDD_NEW_EXPRESSION = 160;     // "New from Expression"
constexpr int IDD_SHOW_EXPRESSION = 161;    // "Expression of the Grammar"
constexpr int IDC_EXPRESSION_TEXT = 1600;   // New from Expression: the field
constexpr int IDC_EXPRESSION_HINT = 1601;   // New from Expression: the notation, first line
constexpr int IDC_SHOWN_EXPRESSION = 1610;  // Show Expression: the expression, read-only
constexpr int IDC_SHOWN_KIND = 1611;        // Show Expression: what the expression is of
constexpr int IDC_SHOWN_WIDTH = 1612;       // Show Expression: "alphabetic width: N"
constexpr int IDC_SHOWN_COPY = 1613;        // Show Expression: Copy
constexpr int ID_GRAMMAR_NEW_EXPRESSION = 33401;
constexpr int ID_GRAMMAR_SHOW_EXPRESSION = 33402;
constexpr int ID_GRAMMAR_TO_RIGHT_LINEAR = 33403;
constexpr int ID_GRAMMAR_TO_LEFT_LINEAR = 33404;
constexpr int ID_GRAMMAR_SMALLEST = 33405;
void RegisterExpressionTemplates();  // New from Expression, Show Expression
void RegisterLanguageTemplates();    // comparison, language facts and multiple run windows

// Answers about languages: Grammar > Compare With... and Language Facts,
// String > Multiple Run... (their control ids are in LanguageTemplates.h).
constexpr int IDD_COMPARE = 170;
constexpr int IDD_LANGUAGE_FACTS = 171;
constexpr int IDD_MULTIPLE_RUN = 172;
constexpr int ID_GRAMMAR_COMPARE = 33451;  // Ctrl+K
constexpr int ID_GRAMMAR_FACTS = 33452;
constexpr int ID_STRING_MULTIPLE_RUN = 33453;  // Ctrl+M
void RegisterHelpTemplates();                  // the keyboard shortcuts window

// Build Step by Step and Try It Yourself in the automaton windows: the
// answer dialog of practice mode, the table-filling window, and the
// commands of their right-click menus.
constexpr int IDD_STEPS_ANSWER = 200;          // "Your Answer": the NFA set a step reaches
constexpr int IDD_FILLING_TABLE = 201;         // "Table Filling": the triangular table of pairs
constexpr int IDC_STEPS_ANSWER_PROMPT = 2000;  // the question
constexpr int IDC_STEPS_ANSWER_TEXT = 2001;    // the answer field
constexpr int ID_STEPS_BUILD = 33601;          // Ctrl+B
constexpr int ID_STEPS_PRACTICE = 33602;       // Ctrl+T
constexpr int ID_STEPS_NEXT = 33603;           // Right or Space
constexpr int ID_STEPS_BACK = 33604;           // Left
constexpr int ID_STEPS_FIRST = 33605;          // Home
constexpr int ID_STEPS_LAST = 33606;           // End
constexpr int ID_STEPS_CLOSE = 33607;          // Esc
constexpr int ID_STEPS_ANSWER = 33608;         // Enter
constexpr int ID_STEPS_SHOW_NEXT = 33609;      // Right or Space, in practice
constexpr int ID_STEPS_SHOW_ALL = 33610;       // End, in practice
void RegisterStepTemplates();                  // the answer dialog and the table-filling window

// Printing and PDF pictures: the diagram windows' Print... (Ctrl+P).
constexpr int ID_PICTURE_PRINT = 33651;
