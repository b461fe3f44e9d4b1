// Reading and writing grammar files.
//
// The idea: a grammar file is the record of what a student would type into
// the New Regular Grammar dialog, in the same order, so reading one replays
// that typing.  The declarations (variables:, terminals:, start: and the
// rarely needed linearity:) come first; every further line is a production,
// and each of its '|' alternatives goes through exactly the checks a typed
// production passes (JudgeEnteredProduction: symbols, syntax, linearity,
// then AddProduction with its capacity), in file order, against the grammar
// read so far.  So the first production that decides the linearity decides
// it here too, and a file holds nothing the dialogs would refuse.
//
// Where it departs from plain line splitting:
// - the whole file is refused at the first NUL byte or invalid UTF-8
//   sequence (a binary file), before any line is judged;
// - otherwise every line is judged and every error kept (up to
//   kMaxErrors), so one message can list them all; a refused production is
//   simply not added, and later lines are judged without it;
// - a UTF-8 byte order mark and tabs are taken as a plain start and
//   blanks, since editors add them;
// - a line ends at LF, at CR LF or at a CR alone, as in text editors: so
//   files from old Mac editors (CR) and files converted twice (CR CR LF,
//   LF CR) open as the lines the user sees, never with an invisible CR
//   inside a line, and no CR ever reaches the header (which is written
//   back with LF ends, so reading what was saved gives the same header);
// - the comment and blank lines before the first declaration are the
//   file's header, kept verbatim so that saving writes them back.
//
// Writing gives the canonical form: the header, the three declarations in
// the grammar's own symbol order, "linearity:" only when no production
// shows the grammar's linearity (after deletions), then one production per
// line in order.  Reading that text gives back the same grammar and header,
// and writing it again the same bytes.
//
// Cost: linear in the file's size, plus the production checks (each linear
// in its 256 characters); nothing is kept of the text but the header.
#include "grammar/GrammarFile.h"

#include <algorithm>
#include <cassert>

#include "grammar/ProductionEntry.h"
#include "grammar/TypedCharacter.h"

namespace {

constexpr std::size_t kMaxErrors = 100;                    // reading stops once this many are found
const char* const kStoppedNote = "Reading stopped after";  // opens the note that it did

const char* const kKeys[] = {"variables", "terminals", "start", "linearity"};
constexpr int kKeyCount = 4;
enum Key { kVariables = 0, kTerminals = 1, kStart = 2, kLinearity = 3 };

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

CString Trim(const CString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

CString TrimEnd(CString text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  return text;
}

// A text for a message: long ones are cut.
CString Quote(const CString& text) {
  constexpr std::size_t kLongest = 40;
  return text.size() <= kLongest ? text : text.substr(0, kLongest - 3) + "...";
}

// The offset of the first byte that does not belong to a well-formed UTF-8
// sequence; npos when the text is UTF-8 throughout.
std::size_t FindInvalidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;  // ASCII, the common case, without building a character
      continue;
    }
    const std::size_t length = TypedCharacterAt(text, i).size();
    if (length == 1) return i;
    i += length;
  }
  return CString::npos;
}

// The line of `offset`, counting line ends as the reader splits them (LF,
// CR LF, a CR alone).
int LineOf(const std::string& text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

// The symbols of a declaration: blanks and commas separate them.
std::vector<CString> Tokens(const CString& value) {
  std::vector<CString> tokens;
  CString token;
  for (char c : value + " ") {
    if (IsBlank(c) || c == ',') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  return tokens;
}

class CGrammarFileReader {
 public:
  explicit CGrammarFileReader(std::vector<CGrammarFileError>& errors) : m_errors(errors) {}

  bool Read(const std::string& text) {
    std::size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    int line = 1;
    // Invariant: `start` is the offset of line `line`; m_grammar holds
    // exactly what the lines before it declared and added.
    while (start <= text.size() && !Full()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      assert(start == 0 || start == 3 || text[start - 1] == '\n' || text[start - 1] == '\r');
      const CString raw = text.substr(start, end - start);
      if (!(end == text.size() && raw.empty())) ReadLine(line, raw);
      start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
      ++line;
    }
    if (Full()) {
      m_errors.push_back({CString(), 0, 0, kStoppedNote + (" " + std::to_string(kMaxErrors) + " errors.")});
      return false;
    }
    Finish();
    return m_errors.empty();
  }

  CGrammar m_grammar;
  CString m_strHeader;

 private:
  void Error(int line, const CString& text) { m_errors.push_back({CString(), line, 0, text}); }
  // Reading stops here, within a line too: a line of a million '|' or
  // symbols must not make a million errors.
  bool Full() const { return m_errors.size() >= kMaxErrors; }

  void ReadLine(int line, const CString& raw) {
    CString content = raw;
    std::replace(content.begin(), content.end(), '\t', ' ');
    const std::size_t hash = content.find('#');
    if (hash != CString::npos) content.erase(hash);
    content = Trim(content);
    if (content.empty()) {
      if (!m_bContent) m_strHeader += raw + "\n";
      return;
    }
    m_bContent = true;
    // A colon makes a declaration, unless it stands in a production (where
    // the production checks name it).
    const std::size_t colon = content.find(':');
    if (colon != CString::npos && content.rfind("->", colon) == CString::npos) {
      ReadDeclaration(line, Trim(content.substr(0, colon)), content.substr(colon + 1));
    } else {
      ReadProductionLine(line, content);
    }
  }

  void ReadDeclaration(int line, const CString& name, const CString& value) {
    int key = -1;
    for (int k = 0; k < kKeyCount; ++k) {
      if (name == kKeys[k]) key = k;
    }
    if (key < 0) {
      Error(line, (name.empty() ? CString("a ':' without a key before it") : "unknown key '" + Quote(name) + "'") +
                      "; the keys are 'variables:', 'terminals:', 'start:' and 'linearity:'.");
      return;
    }
    const CString keyText = CString("'") + kKeys[key] + ":'";
    if (m_nFirstProductionLine != 0) {
      Error(line, keyText + " must come before the productions (the first is line " +
                      std::to_string(m_nFirstProductionLine) + ").");
      return;
    }
    if (m_keyLines[key] != 0) {
      Error(line, "a second " + keyText + " line (the first is line " + std::to_string(m_keyLines[key]) + ").");
      return;
    }
    m_keyLines[key] = line;
    switch (key) {
      case kVariables: ReadSymbols(line, value, true); break;
      case kTerminals: ReadSymbols(line, value, false); break;
      case kStart: ReadStart(line, value); break;
      default: ReadLinearity(line, Trim(value)); break;
    }
  }

  void ReadSymbols(int line, const CString& value, bool variables) {
    const char* kind = variables ? "variable" : "terminal";
    for (const CString& token : Tokens(value)) {
      if (Full()) return;
      const bool oneCharacter = TypedCharacterAt(token, 0) == token;
      if (!oneCharacter) {
        Error(line, "'" + Quote(token) + "' is not one " + kind + "; separate the " + kind + "s by blanks.");
        continue;
      }
      const char c = token[0];
      if (variables ? !IsVariableSymbol(c) : !IsTerminalSymbol(c)) {
        Error(line, "'" + token + "' is not a " + kind + ": " + kind + "s are the " +
                        (variables ? "capital letters A-Z." : "small letters a-z."));
        continue;
      }
      const char* begin = variables ? m_grammar.m_variables : m_grammar.m_terminals;
      const int count = variables ? m_grammar.m_nVariables : m_grammar.m_nTerminals;
      if (std::find(begin, begin + count, c) != begin + count) {
        Error(line, CString("the ") + kind + " '" + token + "' is listed twice.");
        continue;
      }
      if (variables) {
        m_grammar.AddVariable(c);
      } else {
        m_grammar.AddTerminal(c);
      }
    }
  }

  void ReadStart(int line, const CString& value) {
    const std::vector<CString> tokens = Tokens(value);
    if (tokens.size() != 1) {
      Error(line, tokens.empty() ? "'start:' names no variable." : "'start:' names more than one variable.");
      return;
    }
    if (tokens[0].size() != 1 || !m_grammar.SetStart(tokens[0][0])) {
      Error(line, "the start '" + Quote(tokens[0]) + "' is not one of the variables declared above.");
    }
  }

  void ReadLinearity(int line, const CString& value) {
    if (value == "right") {
      m_grammar.m_nLinearity = LIN_RIGHT;
    } else if (value == "left") {
      m_grammar.m_nLinearity = LIN_LEFT;
    } else {
      Error(line, "the linearity '" + Quote(value) + "' is neither 'right' nor 'left'.");
    }
  }

  void ReadProductionLine(int line, const CString& content) {
    if (m_nFirstProductionLine == 0) m_nFirstProductionLine = line;
    const std::size_t arrow = content.find("->");
    if (arrow == CString::npos) {
      ReadProduction(line, content);  // the checks say what is missing
      return;
    }
    const CString left = Trim(content.substr(0, arrow));
    const CString right = content.substr(arrow + 2);
    std::size_t start = 0;
    // Invariant: right[start ..] holds the alternatives not yet read.
    while (!Full()) {
      const std::size_t bar = right.find('|', start);
      ReadProduction(line, left + "->" + Trim(right.substr(start, bar == CString::npos ? CString::npos : bar - start)));
      if (bar == CString::npos) break;
      start = bar + 1;
    }
  }

  void ReadProduction(int line, const CString& text) {
    if (text.size() > static_cast<std::size_t>(MAX_PRODUCTION_TEXT)) {
      Error(line,
            Quote(text) + ": a production may have at most " + std::to_string(MAX_PRODUCTION_TEXT) + " characters.");
      return;
    }
    const CEntrySymbols symbols{m_grammar.m_variables, m_grammar.m_nVariables, m_grammar.m_terminals,
                                m_grammar.m_nTerminals, m_grammar.m_nLinearity};
    const CEntryVerdict verdict = JudgeEnteredProduction(text, symbols);
    CString reason = verdict.m_strReason;
    if (verdict.Accepted() && m_grammar.AddProduction(text, reason)) return;
    Error(line, Quote(text) + ": " + TrimEnd(reason));
  }

  void Finish() {
    if (!m_bContent) {
      Error(0, "The file holds no grammar: it is empty or has only comments.");
      return;
    }
    if (m_keyLines[kStart] == 0) Error(0, "The file has no 'start:' line.");
    // A start and no production is the grammar of the empty language.
  }

  std::vector<CGrammarFileError>& m_errors;
  bool m_bContent = false;         // a line with more than comments and blanks was read
  int m_keyLines[kKeyCount] = {};  // the line of each declaration, 0 while none
  int m_nFirstProductionLine = 0;  // 0 while no production line was read
};

}  // namespace

bool ReadGrammarText(const std::string& text, CGrammar& grammar, CString& header,
                     std::vector<CGrammarFileError>& errors) {
  errors.clear();
  if (text.size() > MAX_GRAMMAR_FILE_BYTES) {
    errors.push_back({CString(), 0, 0,
                      "The file is too large for a grammar (" + std::to_string(text.size()) + " bytes; at most " +
                          std::to_string(MAX_GRAMMAR_FILE_BYTES) + ")."});
    return false;
  }
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    errors.push_back({CString(), LineOf(text, nul), 0, "the file holds a NUL byte: it is not a text file."});
    return false;
  }
  const std::size_t invalid = FindInvalidUtf8(text);
  if (invalid != CString::npos) {
    errors.push_back({CString(), LineOf(text, invalid), 0, "the file is not UTF-8 text."});
    return false;
  }
  CGrammarFileReader reader(errors);
  if (!reader.Read(text)) return false;
  grammar = reader.m_grammar;
  header = reader.m_strHeader;
  return true;
}

std::string WriteGrammarText(const CGrammar& grammar, const CString& header) {
  std::string out = header;
  out += "variables:";
  for (int i = 0; i < grammar.GetVariableCount(); ++i) out += CString(" ") + grammar.GetVariable(i);
  out += "\nterminals:";
  for (int i = 0; i < grammar.GetTerminalCount(); ++i) out += CString(" ") + grammar.GetTerminal(i);
  out += "\nstart:";
  if (grammar.GetStart() != EMPTY_SYMBOL) out += CString(" ") + grammar.GetStart();
  out += "\n";
  // Without a production of its class the linearity would read back as
  // undecided, so it is written out.
  const int linearity = grammar.GetLinearity();
  bool shown = false;
  for (int i = 0; i < grammar.GetProductionCount(); ++i) {
    shown = shown || grammar.m_productions[i].Classify() == linearity;
  }
  if (linearity != LIN_NONE && !shown) out += linearity == LIN_RIGHT ? "linearity: right\n" : "linearity: left\n";
  for (int i = 0; i < grammar.GetProductionCount(); ++i) {
    const CProduction& p = grammar.m_productions[i];
    out += p.GetLeft() + " -> " + p.GetRight() + "\n";
  }
  return out;
}

CString DescribeGrammarFileErrors(const std::vector<CGrammarFileError>& errors, int maxShown) {
  CString text;
  const int shown = std::min(static_cast<int>(errors.size()), std::max(maxShown, 0));
  for (int i = 0; i < shown; ++i) {
    const CGrammarFileError& e = errors[static_cast<std::size_t>(i)];
    if (!text.empty()) text += "\n";
    text += e.WindowText();
  }
  // When reading stopped early, its note comes last and the errors beyond
  // it were never counted: the count is a lower bound then.
  const bool stopped =
      !errors.empty() && errors.back().m_nLine == 0 && errors.back().m_strText.rfind(kStoppedNote, 0) == 0;
  if (stopped) {
    const int rest = static_cast<int>(errors.size()) - 1 - std::min(shown, static_cast<int>(errors.size()) - 1);
    if (rest > 0) {
      text += "\n... and at least " + std::to_string(rest) + " more errors (reading stopped after the first " +
              std::to_string(kMaxErrors) + ").";
    }
    return text;
  }
  const int rest = static_cast<int>(errors.size()) - shown;
  if (rest > 0) text += "\n... and " + std::to_string(rest) + (rest == 1 ? " more error." : " more errors.");
  return text;
}

bool SameGrammar(const CGrammar& a, const CGrammar& b) {
  if (a.GetVariableCount() != b.GetVariableCount() || a.GetTerminalCount() != b.GetTerminalCount() ||
      a.GetProductionCount() != b.GetProductionCount() || a.GetStart() != b.GetStart() ||
      a.GetLinearity() != b.GetLinearity()) {
    return false;
  }
  for (int i = 0; i < a.GetVariableCount(); ++i) {
    if (a.GetVariable(i) != b.GetVariable(i)) return false;
  }
  for (int i = 0; i < a.GetTerminalCount(); ++i) {
    if (a.GetTerminal(i) != b.GetTerminal(i)) return false;
  }
  for (int i = 0; i < a.GetProductionCount(); ++i) {
    if (a.GetProduction(i) != b.GetProduction(i)) return false;
  }
  return true;
}
