/*
 * Runs orvex-cli's top level. It answers --help and --version itself, and otherwise finds the
 * subcommand named by the first argument in a fixed table and hands the remaining arguments to its
 * runner. Runners use ParseCommandArguments, which prints usage errors and the subcommand's help
 * and sets the exit status. This file also provides the program-wide help text built from the
 * table.
 */
#include "cli/Cli.h"

#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"

#ifndef ORVEX_VERSION
// The build may define the version; without it the version line reads "orvex-cli unknown".
#define ORVEX_VERSION "unknown"
#endif

// The table is built once, on the first call. Its order sets the order of the help listing and of
// the search in RunCli.
const std::vector<CCliCommand>& CliCommands() {
  static const std::vector<CCliCommand> commands = {
      {"show", "an automaton of the grammar as text, or its picture", kShowHelp, RunShowCommand},
      {"run", "accept or reject each string of a list", kRunHelp, RunRunCommand},
      {"substrings", "the substrings of a string that the grammar derives", kSubstringsHelp, RunSubstringsCommand},
      {"grammar", "the right-linear grammar of an expression", kGrammarHelp, RunGrammarCommand},
      {"regex", "an expression of the grammar's language", kRegexHelp, RunRegexCommand},
      {"convert", "an equivalent right-linear, left-linear or smallest grammar", kConvertHelp, RunConvertCommand},
      {"compare", "whether grammars and expressions mean the same language", kCompareHelp, RunCompareCommand},
      {"facts", "emptiness, finiteness, counts and first strings of the language", kFactsHelp, RunFactsCommand},
  };
  return commands;
}

CString CliHelp() {
  CString text =
      "Usage: orvex-cli SUBCOMMAND [OPTION]... [ARGUMENT]...\n"
      "       orvex-cli --help | --version\n"
      "Orvex for scripts: automata, runs, substrings and comparisons of regular\n"
      "grammars, without a window.\n"
      "\n"
      "Subcommands:\n";
  for (const CCliCommand& command : CliCommands()) {
    CString name = command.m_pName;
    // Each name is padded with spaces to a 12-column field so the summaries line up; a longer name
    // would be cut to 12 characters.
    name.resize(12, ' ');
    text += "  " + name + command.m_pSummary + "\n";
  }
  text +=
      "\n"
      "A FILE is a .grammar file, or - for standard input.\n"
      "Exit status: 0 success, 1 a \"no\" answer, 2 bad input or usage, 3 no\n"
      "answer (a search stopped at its limit before finding anything).\n"
      "'orvex-cli SUBCOMMAND --help' describes a subcommand.\n";
  return text;
}

CString CliVersion() { return CString("orvex-cli ") + ORVEX_VERSION; }

// Writes, for example, "orvex-cli run: unknown option '--x'" followed by a hint line, and returns
// kExitBad.
int UsageError(CCliIo& io, const char* command, const CString& reason) {
  io.m_err << "orvex-cli " << command << ": " << reason << "\n"
           << "Try 'orvex-cli " << command << " --help'.\n";
  return kExitBad;
}

// Returns false both on an error and after printing help, so a caller must stop and return
// `status`: kExitBad for the error, kExitOk for help.
bool ParseCommandArguments(CCliIo& io, const char* command, const std::vector<CString>& args,
                           const std::vector<COptionRule>& options, CArguments& parsed, int& status) {
  CString error;
  if (!parsed.Parse(args, options, error)) {
    status = UsageError(io, command, error);
    return false;
  }
  if (parsed.WantsHelp()) {
    for (const CCliCommand& entry : CliCommands()) {
      // Prints the help of the table entry whose name equals `command`. Nothing is printed if no
      // entry matches.
      if (CString(entry.m_pName) == command) io.m_out << entry.m_pHelp;
    }
    status = kExitOk;
    return false;
  }
  return true;
}

// Only the first argument is checked for top-level options. A later "--help" reaches the
// subcommand's own parser instead.
int RunCli(CCliIo& io, const std::vector<CString>& args) {
  if (args.empty()) {
    io.m_err << "orvex-cli: a subcommand is missing.\n" << CliHelp();
    return kExitBad;
  }
  const CString& first = args[0];
  if (first == "--help" || first == "-h") {
    io.m_out << CliHelp();
    return kExitOk;
  }
  if (first == "--version" || first == "-v") {
    io.m_out << CliVersion() << "\n";
    return kExitOk;
  }
  for (const CCliCommand& command : CliCommands()) {
    // The subcommand's name is dropped, so the runner sees only its own arguments.
    if (first == command.m_pName) return command.m_pRun(io, std::vector<CString>(args.begin() + 1, args.end()));
  }
  // A leading '-' gets a different message, so a mistyped top-level option is not reported as a
  // subcommand.
  if (!first.empty() && first[0] == '-') {
    io.m_err << "orvex-cli: unknown option '" << first << "'\nTry 'orvex-cli --help'.\n";
  } else {
    io.m_err << "orvex-cli: unknown subcommand '" << first << "'\nTry 'orvex-cli --help'.\n";
  }
  return kExitBad;
}
