// orvex-cli show: the automaton commands of the main window, NFA > Show,
// DFA > Show and DFA > Minimize, with their refusals in the same order (a
// left-linear grammar before an empty one, then a DFA of too many states),
// answering with the automaton's text form or writing its picture.
#include <ostream>

#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "cli/Arguments.h"
#include "cli/AutomatonPicture.h"
#include "cli/Commands.h"

const char* const kShowHelp =
    "Usage: orvex-cli show nfa|dfa|min FILE [-o OUT] [--layout classic|layered]\n"
    "Builds the grammar's NFA, its DFA (the subset construction) or its\n"
    "minimised DFA, as NFA > Show, DFA > Show and DFA > Minimize do.\n"
    "Without -o, prints the automaton's text form. With -o, writes the picture\n"
    "the automaton window draws as PNG, SVG or PDF, or its Graphviz DOT graph,\n"
    "as OUT's extension says: .png, .svg, .pdf, .dot or .gv.\n"
    "\n"
    "  -o, --output OUT   write the picture to OUT\n"
    "  --layout classic   states in one row, as the window first draws them (default)\n"
    "  --layout layered   states in columns, laid out by Graphviz (at most 300 states)\n"
    "  -h, --help         show this help and exit\n"
    "\n"
    "Refused (exit 2): a left-linear grammar, a grammar without productions,\n"
    "and a DFA that needs more than 1000 states.\n";

int RunShowCommand(CCliIo& io, const std::vector<CString>& args) {
  const std::vector<COptionSpec> options = {{"-o", "--output", true}, {"--layout", nullptr, true}};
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
  if (parsed.Has("-o") && PictureFormatOf(out) == EPictureFormat::None) {
    return UsageError(io, "show", "'" + out + "': choose a name ending in .png, .svg, .pdf, .dot or .gv");
  }

  const CString& file = operands[1];
  CGrammar grammar;
  if (!LoadGrammar(io, file, grammar)) return kExitBad;
  const CString name = InputName(file);
  if (grammar.m_nLinearity == LIN_LEFT) {
    ReportError(io, name, 0, "This operation can not be done for left linear grammars.");
    return kExitBad;
  }
  if (grammar.m_nProductions == 0) {
    ReportError(io, name, 0, "the grammar has no productions.");
    return kExitBad;
  }

  CNfa nfa;
  CDfa dfa;
  const CAutomaton* automaton = nullptr;
  CDiagramScheme scheme;
  if (kind == "nfa") {
    grammar.BuildNfa(nfa);
    automaton = &nfa;
    scheme = NfaDiagramScheme();
  } else {
    if (!grammar.BuildDfa(dfa)) {
      ReportError(
          io, name, 0,
          "The DFA of this grammar needs more than " + std::to_string(MAX_DFA_STATES) + " states and cannot be shown.");
      return kExitBad;
    }
    if (kind == "min") dfa.Minimize();
    automaton = &dfa;
    scheme = DfaDiagramScheme();
  }

  if (!parsed.Has("-o")) {
    io.m_out << (kind == "nfa" ? ToText(*automaton) : ToText(dfa));
    return kExitOk;
  }
  CString reason;
  if (!WriteAutomatonPicture(*automaton, scheme, layout == "layered", out, reason)) {
    ReportError(io, out, 0, reason);
    return kExitBad;
  }
  return kExitOk;
}
