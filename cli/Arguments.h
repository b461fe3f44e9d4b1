// A subcommand's arguments, taken apart.
//
// Each subcommand names the options it understands; an option is a flag
// (--json) or takes a value (-o OUT, --layout layered, also --layout=layered).
// Anything else that starts with '-' is refused, except "-" alone, which
// names standard input.  After "--" every argument is an operand.  Options
// and operands may come in any order; both keep their order, since an
// operand list such as "A.grammar -e EXPR B.grammar" mixes the two.
// -h and --help are understood by every subcommand.
#pragma once

#include <vector>

#include "grammar/Types.h"

// One option a subcommand understands.
struct COptionRule {
  const char* m_pName;     // "-o", "--layout", "--json"
  const char* m_pAltName;  // another spelling ("--output"), or null
  bool m_bTakesValue;
};

// One item of the command line, in order: an operand (m_strOption empty) or
// an option under its first spelling with its value ("" for a flag).
struct CArgument {
  CString m_strOption;
  CString m_strValue;
};

class CArguments {
 public:
  // Parses `args` against `options`.  False with `error` (a sentence without
  // the program's name) for an unknown option or a missing value.
  bool Parse(const std::vector<CString>& args, const std::vector<COptionRule>& options, CString& error);

  bool WantsHelp() const { return m_bHelp; }
  // Whether the option was given (under any spelling).
  bool Has(const CString& option) const;
  // The value it was last given; `fallback` when it was not given.
  CString Value(const CString& option, const CString& fallback = CString()) const;
  // How many times it was given.
  int Count(const CString& option) const;
  // The operands, in order.
  std::vector<CString> Operands() const;
  // Everything, in order.
  const std::vector<CArgument>& Items() const { return m_items; }

 private:
  std::vector<CArgument> m_items;
  bool m_bHelp = false;
};
