// The two types every layer of Orvex shares: the text string and the root of
// the record classes.  The window library and the model both build on them,
// so they live below both.
#pragma once

#include <string>

// The program's text string: 8-bit characters with value semantics.
using CString = std::string;

// Root of the record classes (grammar, productions, automata, transitions).
class CObject {
 public:
  virtual ~CObject() = default;
};
