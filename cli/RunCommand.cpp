// orvex-cli run: String > Accept for a whole list of strings at once, with
// the expectations a strings file may give, so a teacher's list of test
// strings checks a student's grammar in one line.  Each list is read and
// checked whole before any of its strings runs: a bad line refuses its file
// before anything of it is printed, and the other files still run.  The
// strings are judged by the model's judge, the one Multiple Run uses.
#include <algorithm>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "language/StringJudge.h"
#include "language/StringsFile.h"

const char* const kRunHelp =
    "Usage: orvex-cli run [--json] FILE [STRINGS...]\n"
    "Runs every string of the file STRINGS (standard input when it is missing)\n"
    "on the grammar of FILE and prints one line per string:\n"
    "  accepted<TAB>STRING   or   rejected<TAB>STRING\n"
    "followed by <TAB>as expected or <TAB>NOT as expected where the line gave\n"
    "an expectation. With several STRINGS files, each line starts with the\n"
    "file's name and \": \"; a file that cannot be read gets one line,\n"
    "NAME: error: reason, and the others still run.\n"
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
    "               (with \"file\" first for several files, {\"file\": ..., \"error\": ...}\n"
    "               for one that cannot be read)\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 when every result is as expected, 1 when one is not,\n"
    "2 for a grammar or a strings file that cannot be read (at the end, after\n"
    "the files that could).\n";

int RunRunCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "run", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.empty()) return UsageError(io, "run", "expected a grammar FILE");
  const CString& file = operands[0];
  std::vector<CString> stringsFiles(operands.begin() + 1, operands.end());
  if (stringsFiles.empty()) stringsFiles.push_back("-");
  // Every check that needs no file comes first, so a usage error exits before the grammar or any
  // strings file is read.
  if (file == "-" && std::find(stringsFiles.begin(), stringsFiles.end(), "-") != stringsFiles.end()) {
    return UsageError(io, "run", "the grammar and the strings cannot both come from standard input");
  }

  CGrammar grammar;
  if (!LoadGrammar(io, file, grammar)) return kExitBad;
  const COperandLoader loader = CliLoader(io);
  const bool json = parsed.Has("--json");
  const bool several = stringsFiles.size() > 1;
  // The judge is built once from the grammar and reused for every string of every file.
  const CStringJudge judge(grammar);
  // The results are gathered here and written to standard output in one piece after the last file,
  // so a file that fails partway through prints none of its result lines.
  CString output;
  bool allAsExpected = true;
  bool anyUnread = false;
  for (const CString& stringsFile : stringsFiles) {
    const CString name = loader.SourceName(stringsFile);
    std::vector<CRunString> strings;
    CInputError error;
    // A file that fails to load adds no result lines. With a single file, ReportErrors alone
    // reports it; with several, a `NAME: error:` line or JSON error object also goes into the
    // output, and the loop moves on to the next file.
    if (!loader.LoadStrings(stringsFile, strings, error)) {
      anyUnread = true;
      ReportErrors(io, {error});
      if (json && several) {
        output += CJsonObject().Add("file", name).Add("error", error.WindowText()).Text() + "\n";
      } else if (several) {
        output += name + ": error: " + error.WindowText() + "\n";
      }
      continue;
    }
    for (const CRunString& entry : strings) {
      const bool accepted = judge.Accepts(entry.m_strText);
      // A negative m_nExpected means the line gave no expectation, and such a line always counts
      // as expected. For example, m_nExpected 0 with a rejected string gives (0 == 1) == false, so
      // it is as expected; m_nExpected 1 with a rejected string is not.
      const bool asExpected = entry.m_nExpected < 0 || (entry.m_nExpected == 1) == accepted;
      allAsExpected = allAsExpected && asExpected;
      if (json) {
        CJsonObject object;
        if (several) object.Add("file", name);
        output += object.Add("string", entry.m_strText)
                      .Add("accepted", accepted)
                      .AddTriState("expected", entry.m_nExpected)
                      .Text();
      } else {
        if (several) output += name + ": ";
        output += accepted ? "accepted\t" : "rejected\t";
        // Text lines print m_strWritten, while JSON lines use m_strText, the text that was judged.
        output += entry.m_strWritten;
        if (entry.m_nExpected >= 0) output += asExpected ? "\tas expected" : "\tNOT as expected";
      }
      output += '\n';
    }
  }
  io.m_out << output;
  // An unreadable file outranks a failed expectation: if one file cannot be read and another has a
  // NOT as expected line, the exit status is still kExitBad.
  return anyUnread ? kExitBad : allAsExpected ? kExitOk : kExitNo;
}
