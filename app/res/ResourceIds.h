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
constexpr int ID_PICTURE_SAVE = 33006;  // PNG or SVG, by the name's extension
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
void RegisterHelpTemplates();           // the keyboard shortcuts window
