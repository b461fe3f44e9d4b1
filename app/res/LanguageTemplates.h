// Control ids of the windows that answer questions about languages: the
// comparison, the language facts and the multiple run.
#pragma once

// Template 170, Compare With.
constexpr int IDC_COMPARE_EXPRESSION = 1700;       // the expression field
constexpr int IDC_COMPARE_WITH_EXPRESSION = 1701;  // "Compare &Expression"
constexpr int IDC_COMPARE_WITH_FILE = 1702;        // "Compare &File..."
constexpr int IDC_COMPARE_VERDICT = 1703;          // "Equivalent." or "Not equivalent: ..."
constexpr int IDC_COMPARE_FIRST_IN_SECOND = 1704;  // inclusion of this grammar in the other
constexpr int IDC_COMPARE_SECOND_IN_FIRST = 1705;  // and the reverse
constexpr int IDC_COMPARE_DERIVATION = 1706;       // "Show &Derivation"
constexpr int IDC_COMPARE_RUN = 1707;              // "&Run on DFA"
constexpr int IDC_COMPARE_CLOSE = 1708;            // "&Close"

// Template 171, Language Facts.
constexpr int IDC_FACTS_KIND = 1720;    // empty, finite (with its count) or infinite
constexpr int IDC_FACTS_STATES = 1721;  // the size of the minimal DFA
constexpr int IDC_FACTS_FIRST = 1722;   // the first strings in order (read-only field)
constexpr int IDC_FACTS_COUNTS = 1723;  // the list of counts by length
constexpr int IDC_FACTS_CLOSE = 1724;   // "&Close"

// Template 172, Multiple Run.
constexpr int IDC_MULTI_INPUT = 1740;    // the field a string is typed or pasted into
constexpr int IDC_MULTI_ADD = 1741;      // "&Add"
constexpr int IDC_MULTI_LOAD = 1742;     // "&Load..."
constexpr int IDC_MULTI_SAVE = 1743;     // "&Save CSV..."
constexpr int IDC_MULTI_CLEAR = 1744;    // "C&lear"
constexpr int IDC_MULTI_SUMMARY = 1745;  // "18 of 20 as expected"
constexpr int IDC_MULTI_TABLE = 1746;    // the table of runs
constexpr int IDC_MULTI_SHOW = 1747;     // "S&how" (the selected row, as a double-click)
constexpr int IDC_MULTI_CLOSE = 1748;    // "&Close"
constexpr int IDC_MULTI_PASTE = 1749;    // "&Paste" (the clipboard's lines)
