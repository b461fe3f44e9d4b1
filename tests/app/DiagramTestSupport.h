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

// A main window without the start-up picture, for the length of one test.
class DiagramWindowTest : public grammar_dlg_test::MainWindowTest {
 protected:
  void ChooseNfaShow() { Choose(1, 0); }
  void ChooseDfaShow() { Choose(2, 0); }
  void ChooseDfaMinimize() { Choose(2, 1); }
  void ChooseSubstringsAccepted() { Choose(3, 1); }
};

}  // namespace diagram_test
