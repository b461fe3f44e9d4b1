// orvex-cli substrings: String > Substrings Accepted without the browser.
// The string passes the checks of the String dialog (at most 300
// characters, each a terminal of the grammar), the run is the window's
// (RunSubstringSearch), and the accepted strings come in the browser's
// order, each with the productions of its derivation.
#include <ostream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "grammar/TypedCharacter.h"
#include "substrings/SubstringRunResult.h"

namespace {

// The String dialog's field holds at most this many characters.
constexpr std::size_t kMaxSubstringsString = 300;

}  // namespace

const char* const kSubstringsHelp =
    "Usage: orvex-cli substrings [--json] FILE STRING\n"
    "Lists the substrings of STRING that the grammar of FILE derives, in the\n"
    "order of String > Substrings Accepted, one per line: the substring (@ for\n"
    "the empty string), a tab, and the productions of its derivation separated\n"
    "by blanks, such as\n"
    "  ab<TAB>S->aA A->b\n"
    "STRING has at most 300 characters, each a terminal of the grammar.\n"
    "\n"
    "The substrings tried are not only the contiguous pieces of STRING: they\n"
    "are STRING itself and every string left by deleting letters from STRING\n"
    "without its first letter or from STRING without its last. For the grammar\n"
    "S->aa, abab lists aa (aba less its b), while aba lists nothing (ba and ab\n"
    "hold one a each).\n"
    "\n"
    "  --json       one JSON object per substring instead:\n"
    "               {\"substring\": \"ab\", \"productions\": [\"S->aA\", \"A->b\"]}\n"
    "               (the empty string as \"\")\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 when some substring is accepted, 1 when none is, 2 for bad\n"
    "input, 3 when none was found among the first 100000 candidates tested\n"
    "(a string with more substrings than that), so none is not known.\n";

// The grammar and STRING are checked in the dialog's order: productions, then length, then
// characters. Only after that does the window's search run; its accepted strings are then printed
// in the order it returns them.
int RunSubstringsCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {{"--json", nullptr, false}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "substrings", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 2) {
    return UsageError(io, "substrings", operands.size() < 2 ? "expected a FILE and a STRING" : "too many arguments");
  }
  const CString& file = operands[0];
  const CString& text = operands[1];
  CGrammar grammar;
  if (!LoadGrammar(io, file, grammar)) return kExitBad;
  if (grammar.m_nProductions == 0) {
    ReportError(io, InputName(file), 0, "the grammar has no productions.");
    return kExitBad;
  }
  // The limit is counted in bytes of `text`.
  if (text.size() > kMaxSubstringsString) {
    io.m_err << "string: longer than " << kMaxSubstringsString << " characters.\n";
    return kExitBad;
  }
  // The first character that is not a terminal stops the command. Its position is reported from
  // one: for "xab" with x not a terminal, the message begins "string:1:".
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool terminal = false;
    for (int t = 0; t < grammar.m_nTerminals; ++t) terminal = terminal || grammar.m_terminals[t] == text[i];
    if (!terminal) {
      io.m_err << "string:" << i + 1 << ": Unknown identifier " << TypedCharacterAt(text, i) << "\n";
      return kExitBad;
    }
  }

  const std::shared_ptr<const CSubstringRunResult> run = RunSubstringSearch(grammar, text);
  // A truncated run is only warned about on the error stream; whatever it did accept is still
  // listed below.
  if (run->m_bTruncated) {
    io.m_err << "string: only the first " << MAX_CANDIDATES << " candidate substrings were tested.\n";
  }
  const bool json = parsed.Has("--json");
  CString output;
  for (int n = 0; n < run->m_nAccepted; ++n) {
    const std::size_t k = static_cast<std::size_t>(n);
    // The run writes the empty substring as "@". The text form prints it as given, while JSON
    // turns it into "".
    const CString substring = run->m_strAccepted[k];
    const std::vector<CString> steps = run->m_strSteps[k].Texts();
    if (json) {
      output +=
          CJsonObject().Add("substring", substring == "@" ? CString() : substring).Add("productions", steps).Text();
    } else {
      output += substring;
      // The first production follows a tab and the rest follow blanks. Steps S->aA and A->b for
      // "ab" give "ab<TAB>S->aA A->b", and a substring with no steps is printed alone.
      for (std::size_t s = 0; s < steps.size(); ++s) output += (s == 0 ? "\t" : " ") + steps[s];
    }
    output += '\n';
  }
  io.m_out << output;
  if (run->m_nAccepted > 0) return kExitOk;
  // Not tested is not refused: an incomplete search that found nothing
  // has no answer.
  return run->m_bTruncated ? kExitIncomplete : kExitNo;
}
