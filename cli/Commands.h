// orvex-cli's subcommands.  Each takes its own arguments (after the
// subcommand's name), writes its answer to standard output and its
// complaints to standard error, and returns the exit status:
//
//   0  success (for a question, "yes")
//   1  a "no" answer: a string not as expected, no substring accepted,
//      languages that differ
//   2  bad input or usage
//   3  no answer: a search stopped at its limit before finding anything
//      (substrings), so "none" is not known
#pragma once

#include <vector>

#include "cli/CliInput.h"
#include "grammar/Types.h"

// The exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitNo = 1;
constexpr int kExitBad = 2;
constexpr int kExitIncomplete = 3;

struct CCliCommand {
  const char* m_pName;
  const char* m_pSummary;  // one line for the program's --help
  // The subcommand's own --help text.
  const char* m_pHelp;
  int (*m_pRun)(CCliIo& io, const std::vector<CString>& args);
};

// Every subcommand, in the order --help lists them.
const std::vector<CCliCommand>& CliCommands();

// Each subcommand's --help text.
extern const char* const kShowHelp;
extern const char* const kRunHelp;
extern const char* const kSubstringsHelp;
extern const char* const kGrammarHelp;
extern const char* const kRegexHelp;
extern const char* const kConvertHelp;
extern const char* const kCompareHelp;
extern const char* const kFactsHelp;

int RunShowCommand(CCliIo& io, const std::vector<CString>& args);
int RunRunCommand(CCliIo& io, const std::vector<CString>& args);
int RunSubstringsCommand(CCliIo& io, const std::vector<CString>& args);
int RunGrammarCommand(CCliIo& io, const std::vector<CString>& args);
int RunRegexCommand(CCliIo& io, const std::vector<CString>& args);
int RunConvertCommand(CCliIo& io, const std::vector<CString>& args);
int RunCompareCommand(CCliIo& io, const std::vector<CString>& args);
int RunFactsCommand(CCliIo& io, const std::vector<CString>& args);

// Reports a usage error of `command` ("orvex-cli show: reason") with a
// pointer to its help, and returns kExitBad.
int UsageError(CCliIo& io, const char* command, const CString& reason);
// Parses `args` for `command`; on --help prints its help and sets `status`
// to kExitOk, on a bad argument reports it and sets kExitBad.  True when the
// subcommand should go on.
class CArguments;
struct COptionRule;
bool ParseCommandArguments(CCliIo& io, const char* command, const std::vector<CString>& args,
                           const std::vector<COptionRule>& options, CArguments& parsed, int& status);
