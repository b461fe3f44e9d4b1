#include "cli/CliInput.h"

#include <istream>
#include <ostream>
#include <vector>

#include "grammar/GrammarFile.h"
#include "winlib/FileIO.h"

CString InputName(const CString& operand) { return operand == "-" ? CString("(standard input)") : operand; }

bool ReadInput(CCliIo& io, const CString& operand, std::size_t maxBytes, std::string& bytes, CString& reason) {
  bytes.clear();
  if (operand != "-") return ReadRegularFile(operand, maxBytes, bytes, reason);
  if (io.m_bStdinTaken) {
    reason = "standard input can be read only once.";
    return false;
  }
  io.m_bStdinTaken = true;
  std::streambuf* in = io.m_in.rdbuf();
  char chunk[65536];
  while (in != nullptr) {
    const std::streamsize got = in->sgetn(chunk, sizeof chunk);
    if (got <= 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      reason = "the input is too large (more than " + std::to_string(maxBytes) + " bytes).";
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

void ReportError(CCliIo& io, const CString& name, int line, const CString& reason) {
  io.m_err << name;
  if (line > 0) io.m_err << ':' << line;
  io.m_err << ": " << reason << '\n';
}

bool LoadGrammar(CCliIo& io, const CString& operand, CGrammar& grammar) {
  std::string text;
  CString reason;
  if (!ReadInput(io, operand, MAX_GRAMMAR_FILE_BYTES, text, reason)) {
    ReportError(io, InputName(operand), 0, reason);
    return false;
  }
  CString header;
  std::vector<CGrammarFileError> errors;
  if (!ReadGrammarText(text, grammar, header, errors)) {
    for (const CGrammarFileError& error : errors) ReportError(io, InputName(operand), error.m_nLine, error.m_strText);
    return false;
  }
  return true;
}
