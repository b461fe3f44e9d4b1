#include "cli/CliInput.h"

#include <istream>
#include <ostream>
#include <vector>

#include "base/FileRead.h"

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

COperandLoader CliLoader(CCliIo& io) {
  return COperandLoader([&io](std::size_t maxBytes, std::string& bytes, CString& reason) {
    return ReadInput(io, "-", maxBytes, bytes, reason);
  });
}

void ReportErrors(CCliIo& io, const std::vector<CInputError>& errors) {
  for (const CInputError& error : errors) io.m_err << error.CommandLineText() << '\n';
}

bool LoadGrammar(CCliIo& io, const CString& operand, CGrammar& grammar) {
  COperand loaded;
  std::vector<CInputError> errors;
  if (!CliLoader(io).LoadGrammar(operand, loaded, errors)) {
    ReportErrors(io, errors);
    return false;
  }
  grammar = loaded.m_grammar;
  return true;
}
