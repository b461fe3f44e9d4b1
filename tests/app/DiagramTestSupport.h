// Shared by the diagram command tests: the grammar dialog tests' live main
// window, grammar maker, button presses and recorded boxes, under the names
// these tests use.
#pragma once

#include <vector>

#include "tests/app/GrammarDlgTestSupport.h"

namespace diagram_test {

using grammar_dlg_test::kErrorBox;
using grammar_dlg_test::kInfoBox;
using grammar_dlg_test::MakeGrammar;
using grammar_dlg_test::Press;

// (text, caption, type) of one box, comparable as a value.
using Shown = grammar_dlg_test::Box;
inline std::vector<Shown> Boxes(const MessageBoxRecorder& recorder) { return grammar_dlg_test::BoxesOf(recorder); }

// A chain S -a-> A -a-> ... of `n` - 1 variables ending in a terminal: its
// DFA has `n` states q0 ... q(n-1) in one row, q0 at x = 70 (0 - n/2 + 6).
inline CGrammar Chain(int n) {
  const CString vars = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  std::vector<CString> p;
  for (int i = 0; i + 1 < n - 1; ++i) p.push_back(CString(1, vars[i]) + "->a" + vars[i + 1]);
  p.push_back(CString(1, vars[n - 2]) + "->b");
  return MakeGrammar(vars.substr(0, static_cast<std::size_t>(n - 1)), "ab", 'S', p);
}

// A main window without the start-up picture, for the length of one test.
class DiagramWindowTest : public grammar_dlg_test::MainWindowTest {
 protected:
  void ChooseNfaShow() { Choose(1, 0); }
  void ChooseDfaShow() { Choose(2, 0); }
  void ChooseDfaMinimize() { Choose(2, 1); }
  void ChooseSubstringsAccepted() { Choose(3, 1); }
  // DFA > Show on Chain(states).
  CDfaDlg& ShowDfa(int states) {
    Main().m_grammar = Chain(states);
    ChooseDfaShow();
    return Main().m_dlgDfa;
  }
};

}  // namespace diagram_test
