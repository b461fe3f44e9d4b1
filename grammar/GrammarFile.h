// Grammar files (.grammar): the text form of a whole grammar, read and
// written here as plain text; opening and saving the files themselves is the
// application's business.
//
//   # comments run from '#' to the end of the line
//   variables: S A B
//   terminals: a b
//   start: S
//   S -> aA | bB
//   A -> aA | bB | @
//
// The README describes the format for users; GrammarFile.cpp says how it is
// read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/InputError.h"
#include "grammar/Grammar.h"

// The largest grammar file read: a full grammar of 100 productions of 256
// characters with generous comments is far smaller.
constexpr std::size_t MAX_GRAMMAR_FILE_BYTES = 1024 * 1024;

// One reason a file is refused; line 0 speaks of the whole file.  The
// reader leaves the source empty: whoever read the bytes names them.
using CGrammarFileError = CInputError;

// Reads the text of a grammar file.  True when it is a whole, valid
// grammar: then `grammar` holds it and `header` the comment and blank lines
// that open the file (kept so that saving writes them back).  False with
// every error found, in line order; `grammar` and `header` are then as they
// were.
bool ReadGrammarText(const std::string& text, CGrammar& grammar, CString& header,
                     std::vector<CGrammarFileError>& errors);

// The text of a grammar file for `grammar`, opened by `header` (lines that
// must be comments or blank; each is written with a line end).  Reading it
// back gives the same grammar, and the same header.
std::string WriteGrammarText(const CGrammar& grammar, const CString& header = CString());

// The errors as lines for a message, "Line 4: ..." (whole-file errors
// without a line), the first `maxShown` of them and a last line that counts
// the rest.
CString DescribeGrammarFileErrors(const std::vector<CGrammarFileError>& errors, int maxShown = 10);

// True when the two grammars have the same symbols in the same order, the
// same start, the same productions in the same order and the same linearity.
bool SameGrammar(const CGrammar& a, const CGrammar& b);
