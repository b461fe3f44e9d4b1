// orvex-cli show: the automaton commands of the main window, NFA > Show,
// DFA > Show and DFA > Minimize, answering with the automaton's text form or
// writing its picture.  Where the window refuses a left-linear grammar, this
// command first converts it to an equivalent right-linear one (through the
// reversed language) and shows that grammar's automaton; the other
// refusals are the window's, in its order (an empty grammar, then a DFA of
// too many states).
#include <ostream>

#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "cli/Arguments.h"
#include "cli/AutomatonPicture.h"
#include "cli/Commands.h"
#include "conversion/LinearityConversion.h"

const char* const kShowHelp =
    "Usage: orvex-cli show nfa|dfa|min FILE [-o OUT] [--format FORMAT]\n"
    "                      [--layout classic|layered]\n"
    "Builds the grammar's NFA, its DFA (the subset construction) or its\n"
    "minimised DFA, as NFA > Show, DFA > Show and DFA > Minimize do.\n"
    "Without -o, prints the automaton's text form. With -o, writes the picture\n"
    "the automaton window draws as PNG, SVG or PDF, or its Graphviz DOT graph,\n"
    "as OUT's extension says: .png, .svg, .pdf, .dot or .gv. OUT - (or\n"
    "/dev/stdout) is standard output; a device or FIFO is written into.\n"
    "\n"
    "  -o, --output OUT   write the picture to OUT\n"
    "  --format FORMAT    png, svg, pdf or dot, whatever OUT's extension says\n"
    "  --layout classic   states in one row, as the window first draws them (default)\n"
    "  --layout layered   states in columns, laid out by Graphviz (at most 2000 states)\n"
    "  -h, --help         show this help and exit\n"
    "\n"
    "A left-linear grammar is first converted to an equivalent right-linear\n"
    "one. Refused (exit 2): a grammar without productions, and a DFA that needs\n"
    "more than 1000 states.\n";

// After the options are checked, the grammar is loaded. A left-linear grammar is converted, and
// the NFA or DFA is built and, for min, minimised. The result is then printed as text or drawn
// into the file given by -o.
int RunShowCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionRule> options = {
      {"-o", "--output", true}, {"--format", nullptr, true}, {"--layout", nullptr, true}};
  CArguments parsed;
  int status = kExitOk;
  if (!ParseCommandArguments(io, "show", args, options, parsed, status)) return status;
  const std::vector<CString> operands = parsed.Operands();
  if (operands.size() != 2) {
    return UsageError(
        io, "show", operands.size() < 2 ? "expected an automaton (nfa, dfa or min) and a FILE" : "too many arguments");
  }
  const CString& kind = operands[0];
  if (kind != "nfa" && kind != "dfa" && kind != "min") {
    return UsageError(io, "show", "unknown automaton '" + kind + "': choose nfa, dfa or min");
  }
  const CString layout = parsed.Value("--layout", "classic");
  if (layout != "classic" && layout != "layered") {
    return UsageError(io, "show", "unknown layout '" + layout + "': choose classic or layered");
  }
  const CString out = parsed.Value("-o");
  // With no -o, `out` is empty and `format` is only used if --format is given. An explicit
  // --format replaces whatever OUT's extension suggested.
  EPictureFormat format = PictureFormatOf(out);
  if (parsed.Has("--format")) {
    format = PictureFormatNamed(parsed.Value("--format"));
    if (format == EPictureFormat::None) {
      return UsageError(io, "show", "unknown format '" + parsed.Value("--format") + "': choose png, svg, pdf or dot");
    }
  }
  // This error is raised before the grammar is loaded: an -o whose format comes neither from its
  // extension nor from --format is refused at once.
  if (parsed.Has("-o") && format == EPictureFormat::None) {
    return UsageError(io, "show",
                      "'" + out + "': choose a name ending in .png, .svg, .pdf, .dot or .gv, or give --format");
  }

  const CString& file = operands[1];
  CGrammar grammar;
  if (!LoadGrammar(io, file, grammar)) return kExitBad;
  const CString name = InputName(file);
  // The conversion comes before the productions check, so it is the converted right-linear grammar
  // that is checked, built and shown.
  if (grammar.m_nLinearity == LIN_LEFT) {
    CGrammar right;
    CString reason;
    if (!ConvertToRightLinear(grammar, right, reason)) {
      ReportError(io, name, 0, reason);
      return kExitBad;
    }
    grammar = right;
  }
  if (grammar.m_nProductions == 0) {
    ReportError(io, name, 0, "the grammar has no productions.");
    return kExitBad;
  }

  // Both automata are declared at this scope so that `automaton` stays valid until it is printed
  // or drawn.
  CNfa nfa;
  CDfa dfa;
  const CAutomaton* automaton = nullptr;
  if (kind == "nfa") {
    grammar.BuildNfa(nfa);
    automaton = &nfa;
  } else {
    // BuildDfa returns false when the DFA would need more than MAX_DFA_STATES states, which is the
    // refusal the message names.
    if (!grammar.BuildDfa(dfa)) {
      ReportError(
          io, name, 0,
          "The DFA of this grammar needs more than " + std::to_string(MAX_DFA_STATES) + " states and cannot be shown.");
      return kExitBad;
    }
    // Minimize changes `dfa` in place, so dfa and min share the same object and differ only by
    // this call.
    if (kind == "min") dfa.Minimize();
    automaton = &dfa;
  }

  if (!parsed.Has("-o")) {
    // For dfa and min, the CDfa itself is passed rather than the CAutomaton reference.
    io.m_out << (kind == "nfa" ? ToText(*automaton) : ToText(dfa));
    return kExitOk;
  }
  CString reason;
  std::string bytes;
  // Only this call can load the picture module, so printing the text form never loads it. A module
  // that cannot be loaded shows up here as a false return with its reason.
  if (!AutomatonPictureBytes(*automaton, kind == "nfa", layout == "layered", format, bytes, reason)) {
    ReportError(io, out, 0, reason);
    return kExitBad;
  }
  return WriteOutput(io, out, bytes) ? kExitOk : kExitBad;
}
