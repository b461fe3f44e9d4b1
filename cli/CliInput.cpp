/*
 * Reads operands from files or standard input, writes the output of -o, and reports failures on
 * the error stream of a CCliIo. ReadInput sets m_bStdinTaken before reading, so a second "-" is
 * refused even when the first read failed. It reads the raw descriptor when m_nInFd is set and
 * otherwise the stream's buffer. CliLoader routes the loaders' standard-input reads through
 * ReadInput, so they obey the same once-only rule.
 */
#include "cli/CliInput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "base/FileRead.h"
#include "winlib/FileIO.h"

namespace {

// The message both read loops give when the next chunk would take the total past maxBytes.
CString TooLarge(std::size_t maxBytes) {
  return "the input is too large (more than " + std::to_string(maxBytes) + " bytes).";
}

// Reads `fd` to its end.  A closed descriptor, a folder or a failing read
// is reported with its errno text ("Bad file descriptor", "Is a directory").
bool ReadDescriptor(int fd, std::size_t maxBytes, std::string& bytes, CString& reason) {
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      // A read interrupted by a signal is retried rather than reported.
      if (errno == EINTR) continue;
      reason = std::strerror(errno);
      bytes.clear();
      return false;
    }
    if (got == 0) return true;
    // Checked before appending, so bytes never grows past maxBytes: with maxBytes 100 and 90 bytes
    // held, a chunk of 20 fails while a chunk of 10 is kept, and exactly maxBytes is accepted.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      reason = TooLarge(maxBytes);
      bytes.clear();
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace

CString InputName(const CString& operand) { return operand == "-" ? CString("(standard input)") : operand; }

bool ReadInput(CCliIo& io, const CString& operand, std::size_t maxBytes, std::string& bytes, CString& reason) {
  bytes.clear();
  if (operand != "-") return ReadRegularFile(operand, maxBytes, bytes, reason);
  if (io.m_bStdinTaken) {
    reason = "standard input can be read only once.";
    return false;
  }
  // Set before any byte is read, so a failed read of standard input still uses it up.
  io.m_bStdinTaken = true;
  if (io.m_nInFd >= 0) return ReadDescriptor(io.m_nInFd, maxBytes, bytes, reason);
  std::streambuf* in = io.m_in.rdbuf();
  char chunk[65536];
  // A stream with no buffer reads as empty input and succeeds.
  while (in != nullptr) {
    const std::streamsize got = in->sgetn(chunk, sizeof chunk);
    // Only a count of zero ends the loop; a short chunk is appended and reading goes on.
    if (got <= 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      reason = TooLarge(maxBytes);
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

bool WriteOutput(CCliIo& io, const CString& out, const std::string& bytes) {
  if (out == "-" || out == "/dev/stdout") {
    // Into the stream itself: its state is checked when the program ends.
    io.m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return true;
  }
  CString reason;
  // Any other name goes through WriteFileAtomically, and its reason is reported under the output's
  // name with no line.
  if (WriteFileAtomically(out, bytes, reason)) return true;
  ReportError(io, out, 0, reason);
  return false;
}

void ReportError(CCliIo& io, const CString& name, int line, const CString& reason) {
  io.m_err << name;
  if (line > 0) io.m_err << ':' << line;
  io.m_err << ": " << reason << '\n';
}

COperandLoader CliLoader(CCliIo& io) {
  // The lambda holds io by reference, so the loader must not outlive io; every standard-input read
  // it makes counts against m_bStdinTaken.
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
