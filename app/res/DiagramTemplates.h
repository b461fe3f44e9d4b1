// Control ids of the diagram windows' templates.  Only the accepted-substrings
// browser and its list have controls.
#pragma once

constexpr int IDC_SUBSTRINGS_NEXT = 1029;             // ">>"
constexpr int IDC_SUBSTRINGS_OK = 1030;               // "&OK"
constexpr int IDC_SUBSTRINGS_PREV = 1032;             // "<<"
constexpr int IDC_SUBSTRINGS_DERIVATION_TREE = 1041;  // "&Derivation Tree"

// The browser's command that opens its list (Ctrl+L, or its band's
// right-click menu); no control carries it.
constexpr int ID_SUBSTRINGS_LIST = 32790;

// Template 154, the list of accepted substrings.
constexpr int IDC_LIST_FILTER = 1060;   // the filter field
constexpr int IDC_LIST_ENTRIES = 1061;  // the list
constexpr int IDC_LIST_COUNT = 1062;    // "n of m substrings"
constexpr int IDC_LIST_SHOW = 1063;     // "&Show"
constexpr int IDC_LIST_CLOSE = 1064;    // "&Close"
