// The subcommands that answer questions about languages: expressions to
// grammars and back, conversions between right- and left-linear grammars,
// comparisons and the facts of a language.  Each is a thin layer over the
// conversion and language layers: read and check the operands, ask, and
// print the answer as text or JSON.  An expression that does not parse is
// reported as "expression:COLUMN: reason", a grammar the layers refuse as
// "FILE: reason", both with exit status 2.
#include <ostream>

#include "base/ShownString.h"
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "conversion/ExpressionToGrammar.h"
#include "conversion/LinearityConversion.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionPrinter.h"
#include "grammar/GrammarFile.h"
#include "language/FactsReport.h"
#include "language/OperandComparison.h"

namespace {

// Reads an expression; false after reporting "expression:COLUMN: reason".
bool ParseExpression(CCliIo& io, const CString& text, CExpression& expression) {
  // The expression parser fills a single error, which is wrapped in a vector so that ReportErrors
  // prints it in the same form as file errors.
  CInputError error;
  if (CliLoader(io).LoadExpression(text, expression, error)) return true;
  ReportErrors(io, {error});
  return false;
}

// Writes a grammar's file text to the file of -o, or to standard output
// when there is none.
int WriteGrammar(CCliIo& io, const CArguments& parsed, const CGrammar& grammar) {
  // Without -o the name defaults to "-", which WriteOutput sends to standard output; a failed file
  // write has already been reported, so only the status is chosen here.
  return WriteOutput(io, parsed.Value("-o", "-"), WriteGrammarText(grammar)) ? kExitOk : kExitBad;
}

// "1 string", "3 strings".
CString Counted(const CString& count, const char* one, const char* many) {
  // Compares the decimal text, so only exactly "1" takes the singular: "1 string", but "0 strings"
  // and "21 strings".
  return count + " " + (count == "1" ? one : many);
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

// The output forms listed here are the ones RunCompareCommand builds, so a change to that output
// needs a matching change in this text.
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
    "and exit 1 when any differs. A B that cannot be read gets its own line,\n"
    "NAME: error: reason (the reasons in full on standard error), the others\n"
    "are still compared, and the exit status is 2; an A that cannot be read\n"
    "stops the command at once (exit 2).\n"
    "\n"
    "  -e EXPR      an expression as an operand, in its place among the files\n"
    "  --json       one JSON object per B instead:\n"
    "               {\"file\": \"B\", \"equivalent\": false, \"counterexample\": \"abb\"|null,\n"
    "                \"in\": \"first\"|\"second\"|null}, or for a B that cannot be read\n"
    "               {\"file\": \"B\", \"equivalent\": null, ..., \"error\": \"reason\"}\n"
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
    "               with \"shortest_note\": \"...\" after \"shortest\" when the first\n"
    "               strings lie beyond the search budget (those found are listed)\n"
    "  -h, --help   show this help and exit\n";

// The single operand is the expression text itself, not a file name.
int RunGrammarCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"-o", "--output", true}};
  CArguments parsed;
  int status = kExitOk;
  // A false result also covers --help, so status is returned as set: kExitOk after printing help,
  // kExitBad after a rejected argument.
  if (!ParseCommandArguments(io, "grammar", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "grammar", operands.empty() ? "expected an expression" : "too many arguments");
  }
  CExpression expression;
  // ParseExpression has already printed the error with its column.
  if (!ParseExpression(io, operands[0], expression)) return kExitBad;
  CGrammar grammar;
  CString reason;
  if (!ExpressionToGrammar(expression, grammar, reason)) {
    // Conversion can fail after a successful parse; its reason carries no position, so line and
    // column are given as 0 under the source name "expression".
    ReportErrors(io, {{"expression", 0, 0, reason}});
    return kExitBad;
  }
  return WriteGrammar(io, parsed, grammar);
}

int RunRegexCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--union", nullptr, true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "regex", args, options, parsed, status)) return status;
  // The sign defaults to +, and only + or | passes; its first character is handed to the printer.
  const CString sign = parsed.Value("--union", "+");
  if (sign != "+" && sign != "|") return UsageError(io, "regex", "unknown union sign '" + sign + "': choose + or |");
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 1) {
    return UsageError(io, "regex", operands.empty() ? "expected a grammar FILE" : "too many arguments");
  }
  CGrammar grammar;
  // LoadGrammar has already printed each error, so only the status is left to return.
  if (!LoadGrammar(io, operands[0], grammar)) return kExitBad;
  CExpression expression;
  CString reason;
  if (!GrammarToExpression(grammar, expression, reason)) {
    // The failure is named as messages know the operand, "(standard input)" for "-", with no line.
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
  // --to has no default: leaving it out is a usage error, checked before the value itself.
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
  // --to selects one of the three conversions: "right", "left", and after the check above anything
  // else is "smallest".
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
  std::vector<COperandSource> sources;
  // Items keeps the command-line order, so "-e a* f.grammar" makes the expression A and the file
  // B; plain operands carry an empty option, and items of any other option add nothing.
  for (const CArgument& item : parsed.Items()) {
    if (item.m_strOption.empty()) sources.push_back({EOperandKind::GrammarFile, item.m_strValue});
    if (item.m_strOption == "-e") sources.push_back({EOperandKind::Expression, item.m_strValue});
  }
  // Fewer than two sources is a usage error: "compare a.grammar" names A but no B.
  if (sources.size() < 2) return UsageError(io, "compare", "expected A and at least one B (files or -e EXPR)");
  // The key first: without it nothing can be compared.  Then each answer on
  // its own, so one that cannot be read costs its own line only.
  const COperandLoader loader = CliLoader(io);
  std::vector<CInputError> errors;
  COperand key;
  if (!loader.LoadLanguage(sources[0], key, errors)) {
    ReportErrors(io, errors);
    return kExitBad;
  }
  const bool json = parsed.Has("--json");
  // With one B the text output is a bare verdict; with several, each line starts with that B's
  // name.
  const bool several = sources.size() > 2;
  CString output;
  bool allEquivalent = true;
  bool anyUnread = false;
  for (std::size_t i = 1; i < sources.size(); ++i) {
    COperand answer;
    // A B that fails is reported in full on standard error, and its standard-output line uses only
    // the first error. With one B in text mode nothing goes to standard output for it, leaving
    // standard error and exit 2.
    if (!loader.LoadLanguage(sources[i], answer, errors)) {
      anyUnread = true;
      ReportErrors(io, errors);
      // An expression operand is named by its own text, a file by loader.SourceName of its path.
      const CString name = sources[i].m_kind == EOperandKind::Expression ? sources[i].m_strText
                                                                         : loader.SourceName(sources[i].m_strText);
      if (json) {
        output += CJsonObject()
                      .Add("file", name)
                      .AddNull("equivalent")
                      .AddNull("counterexample")
                      .AddNull("in")
                      .Add("error", errors.front().WindowText())
                      .Text() +
                  "\n";
      } else if (several) {
        output += name + ": error: " + errors.front().WindowText() + "\n";
      }
      continue;
    }
    // The two minimal DFAs are compared; m_nSide tells which operand holds the counterexample.
    const CLanguageComparisonResult result = CompareMinimalLanguages(key.m_dfa, answer.m_dfa);
    // One differing B makes the status kExitNo, unless an unread B makes it kExitBad.
    allEquivalent = allEquivalent && result.m_bEquivalent;
    const CString& name = answer.m_strName;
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
      // SIDE_FIRST means the string is in A only, so A's name is used, and otherwise this B's: a
      // counterexample abb in A = a.grammar gives not equivalent: "abb" is in a.grammar only.
      const CString& holder = result.m_nSide == SIDE_FIRST ? key.m_strName : name;
      output += "not equivalent: \"" + ShownString(result.m_strCounterexample) + "\" is in " + holder + " only\n";
    }
  }
  // All lines go out together after the loop, once every error has already gone to standard error.
  io.m_out << output;
  // An unread B outranks a difference: status 2 first, then 1 when any B differed, else 0.
  return anyUnread ? kExitBad : allEquivalent ? kExitOk : kExitNo;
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
  COperand operand;
  std::vector<CInputError> errors;
  // Facts accepts only a grammar file, wrapped as a GrammarFile source so that the loader builds
  // its DFA.
  if (!CliLoader(io).LoadLanguage({EOperandKind::GrammarFile, operands[0]}, operand, errors)) {
    ReportErrors(io, errors);
    return kExitBad;
  }
  const CFactsReport facts = ReportFacts(operand.m_dfa);
  std::vector<CString> counts;
  // The counts are turned into decimal text once, and both output forms share them.
  for (const CBigCount& count : facts.m_counts) counts.push_back(count.ToString());
  if (parsed.Has("--json")) {
    // Counts may need more than 64 bits: they are written as JSON numbers of
    // any length.
    CString countsJson = "[";
    // Counts 1, 2 and 4 give [1, 2, 4], later written unquoted through AddRaw.
    for (std::size_t i = 0; i < counts.size(); ++i) countsJson += (i == 0 ? "" : ", ") + counts[i];
    countsJson += "]";
    CJsonObject object;
    // Members keep a fixed order: "count" is null for an infinite language, and "shortest_note"
    // sits between "shortest" and "counts" only when a note exists.
    object.Add("empty", facts.m_bEmpty)
        .Add("finite", facts.m_bFinite)
        .AddRaw("count", facts.m_bFinite ? facts.m_count.ToString() : CString("null"))
        .Add("shortest", facts.m_first);
    // Only when the first strings lie beyond the search budget: why the
    // list stops short.
    if (!facts.m_strFirstNote.empty()) object.Add("shortest_note", facts.m_strFirstNote);
    io.m_out << object.AddRaw("counts", countsJson).Add("min_dfa_states", facts.m_nMinimalStates).Text() << "\n";
    return kExitOk;
  }
  CString text;
  text += CString("empty: ") + (facts.m_bEmpty ? "yes" : "no") + "\n";
  // An infinite language prints only "finite: no", with no count.
  text += facts.m_bFinite ? "finite: yes, " + Counted(facts.m_count.ToString(), "string", "strings") + "\n"
                          : CString("finite: no\n");
  text += "minimal DFA states: " + std::to_string(facts.m_nMinimalStates) + "\n";
  text += "first strings:";
  for (const CString& s : facts.m_first) text += " " + ShownString(s);
  if (!facts.m_strFirstNote.empty()) text += " (" + facts.m_strFirstNote + ")";
  // The heading names lengths 0 to FACTS_LONGEST, and the counts follow on the same line in the
  // order facts.m_counts holds them.
  text += "\ncounts by length 0-" + std::to_string(FACTS_LONGEST) + ":";
  for (const CString& count : counts) text += " " + count;
  io.m_out << text << "\n";
  return kExitOk;
}
