// One label group of an automaton diagram: the transition symbols written at
// one place of the picture, each in its own colour.
#pragma once

#include <vector>

#include "grammar/Types.h"

class CEdgeLabel : public CObject {
 public:
  CEdgeLabel() = default;
  CEdgeLabel(int x, int y) : m_x(x), m_y(y) {}
  ~CEdgeLabel() override = default;

  int m_x = 0;                 // horizontal centre of the group's text, in pixels
  int m_y = 0;                 // top of the group's text, in pixels
  std::vector<char> m_labels;  // the symbols, in the order they were added
  int m_nLabels = 0;           // symbols in m_labels (at least 1 once the group exists)
  // For each symbol, the shade value of its text colour; kLoopShade marks
  // the label of a loop.
  std::vector<int> m_shades;

  static constexpr int kLoopShade = -1;

  // Appends one symbol with its shade value.
  void Add(char symbol, int shade);
  // The symbols in order, separated by commas: "a,b,c".
  CString GetText() const;
};
