// What every subcommand reads and writes: its streams, input files (or
// standard input for "-"), grammars, and the file of -o (or standard
// output), with failures reported on standard error as "NAME:LINE: reason"
// (or "NAME: reason" for the whole input or output).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/InputError.h"
#include "grammar/Grammar.h"
#include "grammar/Types.h"
#include "language/OperandLoader.h"

// The program's standard streams, for the subcommands and for the tests that
// run them in the same process.
struct CCliIo {
  std::istream& m_in;
  std::ostream& m_out;
  std::ostream& m_err;
  bool m_bStdinTaken = false;  // some operand has already read standard input
  // The descriptor behind m_in, read directly so that a closed or
  // unreadable standard input is reported by its errno; -1 when m_in is
  // only a stream (the tests that run in the same process).
  int m_nInFd = -1;
};

// The name an operand is known by in messages: "(standard input)" for "-".
CString InputName(const CString& operand);

// Reads the whole regular file `operand`, or standard input for "-" (once:
// a second "-" is refused).  A folder, a FIFO or a device is refused without
// being opened for reading, so nothing can block; so is anything larger than
// `maxBytes`.  False with `reason` (no name in it) on failure.
bool ReadInput(CCliIo& io, const CString& operand, std::size_t maxBytes, std::string& bytes, CString& reason);

// Writes `bytes` to `out`, the file of -o: standard output for "-" and
// "/dev/stdout", a device or FIFO as a stream, a file complete or not at
// all.  On failure reports "OUT: reason" and returns false.
bool WriteOutput(CCliIo& io, const CString& out, const std::string& bytes);
// The model's operand loader, reading standard input through ReadInput.
COperandLoader CliLoader(CCliIo& io);

// Reads the grammar file `operand` (or standard input).  On failure writes
// every error as "NAME:LINE: reason" to standard error and returns false.
bool LoadGrammar(CCliIo& io, const CString& operand, CGrammar& grammar);

// Writes each error as "SOURCE:LINE:COLUMN: TEXT" to standard error.
void ReportErrors(CCliIo& io, const std::vector<CInputError>& errors);

// Writes "NAME: reason" or, for a line above 0, "NAME:LINE: reason" to
// standard error.
void ReportError(CCliIo& io, const CString& name, int line, const CString& reason);
