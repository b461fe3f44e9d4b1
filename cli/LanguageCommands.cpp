// The subcommands that answer questions about languages: expressions to
// grammars and back, conversions between right- and left-linear grammars,
// comparisons and the facts of a language.  Each is a thin layer over the
// conversion and language layers: read and check the operands, ask, and
// print the answer as text or JSON.  An expression that does not parse is
// reported as "expression:COLUMN: reason", a grammar the layers refuse as
// "FILE: reason", both with exit status 2.
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "conversion/ExpressionToGrammar.h"
#include "conversion/LinearityConversion.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionParser.h"
#include "expression/ExpressionPrinter.h"
#include "grammar/GrammarFile.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "language/LanguageFacts.h"

namespace {

// Reads an expression; false after reporting "expression:COLUMN: reason".
bool ParseExpression(CCliIo& io, const CString& text, CExpression& expression) {
  CExpressionParser parser;
  CString reason;
  if (parser.Parse(text, expression, reason)) return true;
  io.m_err << "expression:" << parser.m_nErrorColumn << ": " << reason << "\n";
  return false;
}

// Writes a grammar's file text to the file of -o, or to standard output
// when there is none.
int WriteGrammar(CCliIo& io, const CArguments& parsed, const CGrammar& grammar) {
  return WriteOutput(io, parsed.Value("-o", "-"), WriteGrammarText(grammar)) ? kExitOk : kExitBad;
}

// One operand of compare: its name as given and its language's DFA.
struct COperand {
  CString m_strName;
  CLanguageDfa m_dfa;
};

// A grammar file, or an expression after -e; false after reporting why not.
bool LoadOperand(CCliIo& io, const CArgument& item, COperand& operand) {
  operand.m_strName = item.m_strValue;
  CString reason;
  if (item.m_strOption == "-e") {
    CExpression expression;
    if (!ParseExpression(io, item.m_strValue, expression)) return false;
    if (!CLanguageBuilder::MinimalFromExpression(expression, operand.m_dfa, reason)) {
      io.m_err << "expression: " << reason << "\n";
      return false;
    }
    return true;
  }
  operand.m_strName = InputName(item.m_strValue);
  CGrammar grammar;
  if (!LoadGrammar(io, item.m_strValue, grammar)) return false;
  if (!CLanguageBuilder::FromGrammar(grammar, operand.m_dfa, reason)) {
    ReportError(io, operand.m_strName, 0, reason);
    return false;
  }
  return true;
}

// A string as the text answers write it: the empty string as "@".
CString Written(const CString& text) { return text.empty() ? CString("@") : text; }

}  // namespace

const char* const kGrammarHelp =
    "Usage: orvex-cli grammar [-o OUT] EXPR\n"
    "Prints the .grammar text of the right-linear grammar of the expression\n"
    "EXPR (the grammar of its minimal DFA), or writes it to OUT.\n"
    "Expressions: terminals a-z; union + (also | and \xE2\x88\xAA); concatenation by\n"
    "juxtaposition; * star; parentheses; @ the empty string (also \xCE\xB5 and \xCE\xBB);\n"
    "\xE2\x88\x85 the empty language. Star binds tightest, then concatenation, then union.\n"
    "\n"
    "  -o, --output OUT   write the grammar file OUT instead (- is standard output)\n"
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
    "right-linear, left-linear, or the smallest right-linear grammar found\n"
    "(fewest variables, then productions, among FILE itself, its minimal\n"
    "DFA's grammar and reduced nondeterministic ones; never larger than a\n"
    "right-linear FILE, which comes back as it is when nothing is smaller).\n"
    "\n"
    "  --to KIND          right, left or smallest (the smallest found; required)\n"
    "  -o, --output OUT   write the grammar file OUT instead (- is standard output)\n"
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
  const std::vector<COptionRule> options = {{"-o", "--output", true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "grammar", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "grammar", operands.empty() ? "expected an expression" : "too many arguments");
  }
  CExpression expression;
  if (!ParseExpression(io, operands[0], expression)) return kExitBad;
  CGrammar grammar;
  CString reason;
  if (!ExpressionToGrammar(expression, grammar, reason)) {
    io.m_err << "expression: " << reason << "\n";
    return kExitBad;
  }
  return WriteGrammar(io, parsed, grammar);
}

int RunRegexCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--union", nullptr, true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "regex", args, options, parsed, status)) return status;
  const CString sign = parsed.Value("--union", "+");
  if (sign != "+" && sign != "|") return UsageError(io, "regex", "unknown union sign '" + sign + "': choose + or |");
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "regex", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  CGrammar grammar;
  if (!LoadGrammar(io, operands[0], grammar)) return kExitBad;
  CExpression expression;
  CString reason;
  if (!GrammarToExpression(grammar, expression, reason)) {
    ReportError(io, InputName(operands[0]), 0, reason);
    return kExitBad;
  }
  CExpressionPrinter printer;
  printer.m_chUnion = sign[0];
  io.m_out << printer.Print(expression) << "\n";
  return kExitOk;
}

int RunConvertCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--to", nullptr, true}, {"-o", "--output", true}};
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
  CGrammar source;
  if (!LoadGrammar(io, operands[0], source)) return kExitBad;
  CGrammar result;
  CString reason;
  const bool converted = to == "right"  ? ConvertToRightLinear(source, result, reason)
                         : to == "left" ? ConvertToLeftLinear(source, result, reason)
                                        : SmallestGrammar(source, result, reason);
  if (!converted) {
    ReportError(io, InputName(operands[0]), 0, reason);
    return kExitBad;
  }
  return WriteGrammar(io, parsed, result);
}

int RunCompareCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"-e", "--expression", true}, {"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "compare", args, options, parsed, status)) return status;
  // The operands in order, expressions among them.
  int count = 0;
  for (const CArgument& item : parsed.Items()) {
    if (item.m_strOption.empty() || item.m_strOption == "-e") ++count;
  }
  if (count < 2) return UsageError(io, "compare", "expected A and at least one B (files or -e EXPR)");
  std::vector<COperand> operands;
  for (const CArgument& item : parsed.Items()) {
    if (!item.m_strOption.empty() && item.m_strOption != "-e") continue;
    operands.emplace_back();
    if (!LoadOperand(io, item, operands.back())) return kExitBad;
  }
  const bool json = parsed.Has("--json");
  const bool several = operands.size() > 2;
  CString output;
  bool allEquivalent = true;
  for (std::size_t i = 1; i < operands.size(); ++i) {
    const CLanguageComparisonResult result = CLanguageComparison::Compare(operands[0].m_dfa, operands[i].m_dfa);
    allEquivalent = allEquivalent && result.m_bEquivalent;
    const CString& name = operands[i].m_strName;
    if (json) {
      CJsonObject object;
      object.Add("file", name).Add("equivalent", result.m_bEquivalent);
      if (result.m_bEquivalent) {
        object.AddNull("counterexample").AddNull("in");
      } else {
        object.Add("counterexample", result.m_strCounterexample)
            .Add("in", result.m_nSide == SIDE_FIRST ? "first" : "second");
      }
      output += object.Text() + "\n";
      continue;
    }
    if (several) output += name + ": ";
    if (result.m_bEquivalent) {
      output += "equivalent\n";
    } else {
      const CString& holder = result.m_nSide == SIDE_FIRST ? operands[0].m_strName : name;
      output += "not equivalent: \"" + Written(result.m_strCounterexample) + "\" is in " + holder + " only\n";
    }
  }
  io.m_out << output;
  return allEquivalent ? kExitOk : kExitNo;
}

int RunFactsCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "facts", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "facts", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  CGrammar grammar;
  if (!LoadGrammar(io, operands[0], grammar)) return kExitBad;
  CLanguageDfa dfa;
  CString reason;
  if (!CLanguageBuilder::MinimalFromGrammar(grammar, dfa, reason)) {
    ReportError(io, InputName(operands[0]), 0, reason);
    return kExitBad;
  }
  const CLanguageFacts facts(dfa);
  constexpr int kFirstStrings = 20;
  constexpr int kLongestCounted = 10;
  std::vector<CString> first;
  if (!facts.FirstStrings(kFirstStrings, first, reason)) {
    ReportError(io, InputName(operands[0]), 0, reason);
    return kExitBad;
  }
  std::vector<CString> counts;
  for (const CBigCount& count : facts.CountsByLength(kLongestCounted)) counts.push_back(count.ToString());
  CBigCount total;
  const bool finite = facts.Count(total);
  if (parsed.Has("--json")) {
    // Counts may need more than 64 bits: they are written as JSON numbers of
    // any length.
    CString countsJson = "[";
    for (std::size_t i = 0; i < counts.size(); ++i) countsJson += (i == 0 ? "" : ", ") + counts[i];
    countsJson += "]";
    io.m_out << CJsonObject()
                    .Add("empty", facts.IsEmpty())
                    .Add("finite", finite)
                    .AddRaw("count", finite ? total.ToString() : CString("null"))
                    .Add("shortest", first)
                    .AddRaw("counts", countsJson)
                    .Add("min_dfa_states", dfa.m_nStates)
                    .Text()
             << "\n";
    return kExitOk;
  }
  CString text;
  text += CString("empty: ") + (facts.IsEmpty() ? "yes" : "no") + "\n";
  text += finite ? "finite: yes, " + total.ToString() + " strings\n" : CString("finite: no\n");
  text += "minimal DFA states: " + std::to_string(dfa.m_nStates) + "\n";
  text += "first strings:";
  for (const CString& s : first) text += " " + Written(s);
  text += "\ncounts by length 0-" + std::to_string(kLongestCounted) + ":";
  for (const CString& count : counts) text += " " + count;
  io.m_out << text << "\n";
  return kExitOk;
}
