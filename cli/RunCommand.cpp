// orvex-cli run: String > Accept for a whole list of strings at once, with
// the expectations a strings file may give, so a teacher's list of test
// strings checks a student's grammar in one line.  The list is read and
// checked whole before any string runs: a bad line stops the command
// before it prints anything.
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "cli/StringJudge.h"
#include "language/StringsFile.h"

const char* const kRunHelp =
    "Usage: orvex-cli run [--json] FILE [STRINGS]\n"
    "Runs every string of the file STRINGS (standard input when it is missing)\n"
    "on the grammar of FILE and prints one line per string:\n"
    "  accepted<TAB>STRING   or   rejected<TAB>STRING\n"
    "followed by <TAB>as expected or <TAB>NOT as expected where the line gave\n"
    "an expectation.\n"
    "\n"
    "A strings file has one string per line; @ is the empty string; blank lines\n"
    "are skipped; a line may end with a blank or a tab and accept or reject\n"
    "(or + or -), the expected result:\n"
    "  abb accept\n"
    "  @\t-\n"
    "A string with a character that is no terminal of the grammar is rejected.\n"
    "\n"
    "  --json       one JSON object per string instead:\n"
    "               {\"string\": \"abb\", \"accepted\": true, \"expected\": true|false|null}\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 when every result is as expected, 1 when one is not,\n"
    "2 for a grammar or a strings file that cannot be read.\n";

int RunRunCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "run", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.empty()) return UsageError(io, "run", "expected a grammar FILE");
  if (operands.size() > 2) return UsageError(io, "run", "too many arguments");
  const CString& file = operands[0];
  const CString stringsFile = operands.size() == 2 ? operands[1] : CString("-");
  if (file == "-" && stringsFile == "-") {
    return UsageError(io, "run", "the grammar and the strings cannot both come from standard input");
  }

  CGrammar grammar;
  if (!LoadGrammar(io, file, grammar)) return kExitBad;
  std::string text;
  CString reason;
  if (!ReadInput(io, stringsFile, MAX_STRINGS_FILE_BYTES, text, reason)) {
    ReportError(io, InputName(stringsFile), 0, reason);
    return kExitBad;
  }
  std::vector<CRunString> strings;
  int line = 0;
  if (!ReadStringsText(text, strings, line, reason)) {
    ReportError(io, InputName(stringsFile), line, reason);
    return kExitBad;
  }

  const bool json = parsed.Has("--json");
  const CStringJudge judge(grammar);
  CString output;
  bool allAsExpected = true;
  for (const CRunString& entry : strings) {
    const bool accepted = judge.Accepts(entry.m_strText);
    const bool asExpected = entry.m_nExpected < 0 || (entry.m_nExpected == 1) == accepted;
    allAsExpected = allAsExpected && asExpected;
    if (json) {
      output += CJsonObject()
                    .Add("string", entry.m_strText)
                    .Add("accepted", accepted)
                    .AddTriState("expected", entry.m_nExpected)
                    .Text();
    } else {
      output += accepted ? "accepted\t" : "rejected\t";
      output += entry.m_strWritten;
      if (entry.m_nExpected >= 0) output += asExpected ? "\tas expected" : "\tNOT as expected";
    }
    output += '\n';
  }
  io.m_out << output;
  return allAsExpected ? kExitOk : kExitNo;
}
