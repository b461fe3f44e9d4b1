// One road from an operand to its language: read the bytes (base/FileRead.h
// for files, the program's reader for standard input), check them whole
// (ReadGrammarText, CExpressionParser, ReadStringsText), build the language's
// automaton (CLanguageBuilder) and minimise it, once.  Whoever asks next (a
// comparison, the facts, a judge) takes the minimal DFA as it is.
#include "language/OperandLoader.h"

#include <utility>

#include "base/FileRead.h"
#include "expression/ExpressionParser.h"
#include "grammar/GrammarFile.h"
#include "language/LanguageBuilder.h"

CString COperandLoader::SourceName(const CString& path) const {
  // "-" stands for standard input only when the loader was given a reader; without one it is an
  // ordinary path and is returned unchanged.
  return path == "-" && m_stdin ? CString("(standard input)") : path;
}

bool COperandLoader::ReadBytes(const CString& path, std::size_t maxBytes, std::string& bytes,
                               CInputError& error) const {
  CString reason;
  const bool read =
      path == "-" && m_stdin ? m_stdin(maxBytes, bytes, reason) : ReadRegularFile(path, maxBytes, bytes, reason);
  if (!read) error = {SourceName(path), 0, 0, reason};
  return read;
}

bool COperandLoader::LoadGrammar(const CString& path, COperand& operand, std::vector<CInputError>& errors) const {
  errors.clear();
  std::string bytes;
  CInputError error;
  if (!ReadBytes(path, MAX_GRAMMAR_FILE_BYTES, bytes, error)) {
    errors.push_back(error);
    return false;
  }
  CGrammar grammar;
  CString header;
  if (!ReadGrammarText(bytes, grammar, header, errors)) {
    // ReadGrammarText leaves the sources of its records unset, so each one is named after the
    // operand here, for example "(standard input)" for "-".
    for (CInputError& e : errors) e.m_strSource = SourceName(path);
    return false;
  }
  // The operand is written only after the text has been read and checked, so a refused file leaves
  // it as it was.
  operand.m_kind = EOperandKind::GrammarFile;
  operand.m_strName = SourceName(path);
  operand.m_grammar = grammar;  // a record of fixed arrays: copied
  operand.m_strHeader = std::move(header);
  return true;
}

bool COperandLoader::LoadExpression(const CString& text, CExpression& expression, CInputError& error) const {
  return CExpressionParser().Parse(text, expression, error);
}

bool COperandLoader::LoadLanguage(const COperandSource& source, COperand& operand, std::vector<CInputError>& errors,
                                  const CLanguageLimits& limits) const {
  errors.clear();
  // The operand is assembled in this local and moved out only at the end, so a failure at any step
  // leaves the caller's `operand` untouched.
  COperand loaded;
  CString reason;
  if (source.m_kind == EOperandKind::Expression) {
    CExpression expression;
    CInputError error;
    if (!LoadExpression(source.m_strText, expression, error)) {
      errors.push_back(error);
      return false;
    }
    loaded.m_kind = EOperandKind::Expression;
    loaded.m_strName = source.m_strText;
    if (!CLanguageBuilder::MinimalFromExpression(expression, loaded.m_dfa, reason, limits)) {
      errors.push_back({"expression", 0, 0, reason});
      return false;
    }
  } else {
    // LoadGrammar sets loaded.m_strName, which then names the source of a construction error
    // below.
    if (!LoadGrammar(source.m_strText, loaded, errors)) return false;
    if (!CLanguageBuilder::MinimalFromGrammar(loaded.m_grammar, loaded.m_dfa, reason, limits)) {
      errors.push_back({loaded.m_strName, 0, 0, reason});
      return false;
    }
  }
  operand = std::move(loaded);
  return true;
}

bool COperandLoader::LoadStrings(const CString& path, std::vector<CRunString>& strings, CInputError& error) const {
  std::string bytes;
  if (!ReadBytes(path, MAX_STRINGS_FILE_BYTES, bytes, error)) return false;
  // ReadStringsText sets this to the failing line, or leaves it 0 when the file holds no strings
  // at all, for example a file of blank lines only.
  int line = 0;
  CString reason;
  if (!ReadStringsText(bytes, strings, line, reason)) {
    error = {SourceName(path), line, 0, reason};
    return false;
  }
  return true;
}
