// Every input a question about languages takes, loaded one way for the
// windows and orvex-cli alike: a grammar file (or standard input, "-"), a
// typed expression, and a strings file.  (An automaton file is the next
// kind: it joins EOperandKind and LoadLanguage.)  Each refusal comes back
// as error records (base/InputError.h) naming the operand; nothing is
// shown here.
//
// Reading standard input is the program's business (only orvex-cli has
// one): it hands the loader a reader for "-".  Without one, "-" is a file
// name like any other.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/InputError.h"
#include "expression/Expression.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"
#include "language/StringsFile.h"

enum class EOperandKind { GrammarFile, Expression };

// Where an operand comes from.
struct COperandSource {
  EOperandKind m_kind = EOperandKind::GrammarFile;
  CString m_strText;  // the file's path ("-" for standard input), or the expression as typed
};

// A loaded operand.
struct COperand {
  EOperandKind m_kind = EOperandKind::GrammarFile;
  CString m_strName;    // as messages name it: the path as given, "(standard input)", or the expression
  CGrammar m_grammar;   // a grammar file's grammar
  CString m_strHeader;  // the comment lines that open a grammar file
  CLanguageDfa m_dfa;   // the language's minimal complete DFA (LoadLanguage): minimised here, and only here
};

class COperandLoader {
 public:
  // Reads the whole of standard input, at most `maxBytes`; false with the
  // reason.
  using CStdinReader = std::function<bool(std::size_t maxBytes, std::string& bytes, CString& reason)>;

  explicit COperandLoader(CStdinReader stdinReader = CStdinReader()) : m_stdin(std::move(stdinReader)) {}

  // How messages name the file `path`: "(standard input)" for "-" when
  // standard input is read.
  CString SourceName(const CString& path) const;
  // The bytes of the file `path`, or of standard input for "-".
  bool ReadBytes(const CString& path, std::size_t maxBytes, std::string& bytes, CInputError& error) const;
  // A grammar file: `operand` gets its name, grammar and header.  False with
  // every error (file errors with their lines); `operand` is then as it was.
  bool LoadGrammar(const CString& path, COperand& operand, std::vector<CInputError>& errors) const;
  // An expression, read by CExpressionParser; the error names its column.
  bool LoadExpression(const CString& text, CExpression& expression, CInputError& error) const;
  // Any operand, to its language's minimal DFA (a grammar file keeps its
  // grammar too).  False with the errors: the input's own, or one that says
  // why its language has no automaton (no start variable, past `limits`).
  bool LoadLanguage(const COperandSource& source, COperand& operand, std::vector<CInputError>& errors,
                    const CLanguageLimits& limits = CLanguageLimits()) const;
  // A strings file (ReadStringsText), or standard input for "-".
  bool LoadStrings(const CString& path, std::vector<CRunString>& strings, CInputError& error) const;

 private:
  CStdinReader m_stdin;
};
