// The subcommands that answer questions about languages: expressions to
// grammars and back, conversions between right- and left-linear grammars,
// comparisons and the facts of a language.  Their command lines, help texts
// and input checks are complete; the answers need the expression and
// language layers, which this build does not have yet, so after checking
// everything they say so and exit 2.
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"

namespace {

int NotAvailable(CCliIo& io, const char* command) {
  io.m_err << "orvex-cli " << command << ": not available yet: this build has no expressions or language facts.\n";
  return kExitBad;
}

// Loads every grammar file among `operands` (so their errors are reported
// even before the answer can be given); false when one fails.
bool LoadAll(CCliIo& io, const std::vector<CString>& operands) {
  bool ok = true;
  for (const CString& operand : operands) {
    CGrammar grammar;
    ok = LoadGrammar(io, operand, grammar) && ok;
  }
  return ok;
}

}  // namespace

const char* const kGrammarHelp =
    "Usage: orvex-cli grammar [-o OUT] EXPR\n"
    "Prints the .grammar text of the right-linear grammar of the expression\n"
    "EXPR (the grammar of its minimal DFA), or writes it to OUT.\n"
    "Expressions: terminals a-z; union + (also | and \xE2\x88\xAA); concatenation by\n"
    "juxtaposition; * star; parentheses; @ the empty string (also \xCE\xB5 and \xCE\xBB);\n"
    "\xE2\x88\x85 the empty language. Star binds tightest, then concatenation, then union.\n"
    "\n"
    "  -o, --output OUT   write the grammar file OUT instead\n"
    "  -h, --help         show this help and exit\n"
    "\n"
    "An expression that does not parse is reported as expression:COLUMN: reason\n"
    "(exit 2).\n";

const char* const kRegexHelp =
    "Usage: orvex-cli regex [--union +|'|'] FILE\n"
    "Prints one line: an expression of the language of the grammar of FILE\n"
    "(right- or left-linear), \xE2\x88\x85 for the empty language.\n"
    "\n"
    "  --union +|'|'   the union sign to write (default +)\n"
    "  -h, --help      show this help and exit\n";

const char* const kConvertHelp =
    "Usage: orvex-cli convert --to right|left|smallest [-o OUT] FILE\n"
    "Prints the .grammar text of a grammar of the same language as FILE:\n"
    "right-linear, left-linear, or the smallest right-linear grammar (the\n"
    "grammar of the minimal DFA).\n"
    "\n"
    "  --to KIND          right, left or smallest (required)\n"
    "  -o, --output OUT   write the grammar file OUT instead\n"
    "  -h, --help         show this help and exit\n";

const char* const kCompareHelp =
    "Usage: orvex-cli compare [--json] A B...\n"
    "Compares the language of A with that of each B. A and each B are a\n"
    ".grammar file (- for standard input) or -e EXPR, an expression.\n"
    "With one B, prints\n"
    "  equivalent                                   (exit 0)\n"
    "  not equivalent: \"abb\" is in A only            (exit 1)\n"
    "naming the operand as given, the shortest such string (the first in\n"
    "alphabetical order among the shortest; @ for the empty string). With\n"
    "several B, one line per B: NAME: equivalent, or NAME: not equivalent: ...\n"
    "and exit 1 when any differs.\n"
    "\n"
    "  -e EXPR      an expression as an operand, in its place among the files\n"
    "  --json       one JSON object per B instead:\n"
    "               {\"file\": \"B\", \"equivalent\": false, \"counterexample\": \"abb\"|null,\n"
    "                \"in\": \"first\"|\"second\"|null}\n"
    "  -h, --help   show this help and exit\n";

const char* const kFactsHelp =
    "Usage: orvex-cli facts [--json] FILE\n"
    "Prints the facts of the language of the grammar of FILE: empty, finite\n"
    "(with its number of strings) or infinite; the size of the minimal DFA;\n"
    "the first 20 strings in order; the number of strings of each length up\n"
    "to 10.\n"
    "\n"
    "  --json       one JSON object instead:\n"
    "               {\"empty\": false, \"finite\": true, \"count\": 3|null,\n"
    "                \"shortest\": [...], \"counts\": [...], \"min_dfa_states\": 4}\n"
    "  -h, --help   show this help and exit\n";

int RunGrammarCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"-o", "--output", true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "grammar", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "grammar", operands.empty() ? "expected an expression" : "too many arguments");
  }
  return NotAvailable(io, "grammar");
}

int RunRegexCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"--union", nullptr, true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "regex", args, options, parsed, status)) return status;
  const CString sign = parsed.Value("--union", "+");
  if (sign != "+" && sign != "|") return UsageError(io, "regex", "unknown union sign '" + sign + "': choose + or |");
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "regex", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  if (!LoadAll(io, operands)) return kExitBad;
  return NotAvailable(io, "regex");
}

int RunConvertCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"--to", nullptr, true}, {"-o", "--output", true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "convert", args, options, parsed, status)) return status;
  if (!parsed.Has("--to")) return UsageError(io, "convert", "--to right, left or smallest is required");
  const CString to = parsed.Value("--to");
  if (to != "right" && to != "left" && to != "smallest") {
    return UsageError(io, "convert", "unknown kind '" + to + "': choose right, left or smallest");
  }
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "convert", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  if (!LoadAll(io, operands)) return kExitBad;
  return NotAvailable(io, "convert");
}

int RunCompareCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"-e", "--expression", true}, {"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "compare", args, options, parsed, status)) return status;
  // The operands in order, expressions among them.
  int count = 0;
  for (const CArgument& item : parsed.Items()) {
    if (item.m_strOption.empty() || item.m_strOption == "-e") ++count;
  }
  if (count < 2) return UsageError(io, "compare", "expected A and at least one B (files or -e EXPR)");
  if (!LoadAll(io, parsed.Operands())) return kExitBad;
  return NotAvailable(io, "compare");
}

int RunFactsCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "facts", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "facts", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  if (!LoadAll(io, operands)) return kExitBad;
  return NotAvailable(io, "facts");
}
