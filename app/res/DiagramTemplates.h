// Control ids of the diagram windows' templates.  Only the accepted-substrings
// browser has controls.
#pragma once

constexpr int IDC_SUBSTRINGS_NEXT = 1029;             // ">>"
constexpr int IDC_SUBSTRINGS_OK = 1030;               // "&OK"
constexpr int IDC_SUBSTRINGS_PREV = 1032;             // "<<"
constexpr int IDC_SUBSTRINGS_DERIVATION_TREE = 1041;  // "&Derivation Tree"
