// Grammar files: good files and the grammar each gives, the bad-input table
// (each refused with its line and reason, nothing changed), and round trips
// on every shipped example and on random grammars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/GrammarFile.h"
#include "grammar/ProductionEntry.h"

namespace {

// A grammar as the test tables write it.
struct Expected {
  // The variables in index order as one string, for example "SA" for S then A; ExpectGrammar joins
  // GetVariable(0 .. n-1) to compare with it.
  CString variables;
  CString terminals;
  char start;
  std::vector<CString> productions;
  // The value GetLinearity must return; the tables use LIN_RIGHT, LIN_LEFT and LIN_NONE.
  int linearity;
};

// Order counts: symbols are joined in index order, so "variables: B S A" must give "BSA", not a
// sorted list, and productions are compared as text in index order with duplicates kept.
void ExpectGrammar(const CGrammar& g, const Expected& e, const CString& what) {
  CString variables, terminals;
  for (int i = 0; i < g.GetVariableCount(); ++i) variables += g.GetVariable(i);
  for (int i = 0; i < g.GetTerminalCount(); ++i) terminals += g.GetTerminal(i);
  std::vector<CString> productions;
  for (int i = 0; i < g.GetProductionCount(); ++i) productions.push_back(g.GetProduction(i));
  EXPECT_EQ(variables, e.variables) << what;
  EXPECT_EQ(terminals, e.terminals) << what;
  EXPECT_EQ(g.GetStart(), e.start) << what;
  EXPECT_EQ(productions, e.productions) << what;
  EXPECT_EQ(g.GetLinearity(), e.linearity) << what;
}

// Reads, writes, reads again: the same grammar and header, and the written
// text is a fixed point.
void ExpectRoundTrip(const CGrammar& grammar, const CString& header, const CString& what) {
  // Write, read back, compare with SameGrammar and the header, then write again: the second text
  // must equal the first byte for byte.
  const std::string text = WriteGrammarText(grammar, header);
  CGrammar again;
  CString againHeader;
  std::vector<CGrammarFileError> errors;
  ASSERT_TRUE(ReadGrammarText(text, again, againHeader, errors)) << what << "\n"
                                                                 << text << DescribeGrammarFileErrors(errors);
  EXPECT_TRUE(SameGrammar(grammar, again)) << what << "\n" << text;
  EXPECT_EQ(againHeader, header) << what;
  EXPECT_EQ(WriteGrammarText(again, againHeader), text) << what;
}

// Binary mode passes "\r\n" and a byte order mark through untouched, which the byte-for-byte
// example check depends on.
CString ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A grammar that is not empty, to see that refusals leave it alone.
CGrammar Previous() {
  // Holds X, x and X->x, which no table grammar uses, so any of them left after a read shows a
  // merge instead of a replacement.
  CGrammar g;
  g.AddVariable('X');
  g.AddTerminal('x');
  g.SetStart('X');
  CString reason;
  g.AddProduction("X->x", reason);
  return g;
}

std::string ManyProductions(int count) {
  std::string text = "variables: S\nterminals: a\nstart: S\n";
  for (int i = 0; i < count; ++i) text += "S -> aS\n";
  return text;
}

struct GoodCase {
  const char* name;
  std::string text;
  Expected grammar;
  CString header;
};

// Lets gtest print a failing case by its name instead of dumping its fields.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class GoodFiles : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodFiles, GiveTheGrammarTheDialogsWouldBuild) {
  const GoodCase& c = GetParam();
  // The read must replace the earlier grammar and the header "old" entirely; a leftover X or x
  // would show up in ExpectGrammar.
  CGrammar g = Previous();
  CString header = "old";
  std::vector<CGrammarFileError> errors;
  ASSERT_TRUE(ReadGrammarText(c.text, g, header, errors)) << DescribeGrammarFileErrors(errors);
  EXPECT_TRUE(errors.empty());
  ExpectGrammar(g, c.grammar, c.name);
  EXPECT_EQ(header, c.header);
  // Each good file must also survive write, read and write again with its header.
  ExpectRoundTrip(g, header, c.name);
}

// Headers are the leading comment lines with every line end turned into "\n": "\r\r\n" and "\n\r"
// each count as two ends, giving "# hello\n\n". "S -> a" alone shows no linearity (LIN_NONE)
// unless a "linearity:" line declares one. The last argument names each instance by its case name,
// for example Table/GoodFiles.GiveTheGrammarTheDialogsWouldBuild/Canonical.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodFiles,
    testing::Values(
        GoodCase{"Canonical",
                 "variables: S A\nterminals: a b\nstart: S\nS -> aA\nA -> b\n",
                 {"SA", "ab", 'S', {"S->aA", "A->b"}, LIN_RIGHT},
                 ""},
        GoodCase{"AlternativesInOrder",
                 "variables: S A B\nterminals: a b\nstart: S\nS -> aA | bB\nA -> aA | bB | @\n",
                 {"SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@"}, LIN_RIGHT},
                 ""},
        GoodCase{"SymbolOrderIsTheFilesNotTheAlphabets",
                 "variables: B S A\nterminals: b a\nstart: A\nA->ab\n",
                 {"BSA", "ba", 'A', {"A->ab"}, LIN_NONE},
                 ""},
        GoodCase{"LeftLinear",
                 "variables: S A\nterminals: a b\nstart: S\nS -> Ab\nA -> Aa | a\n",
                 {"SA", "ab", 'S', {"S->Ab", "A->Aa", "A->a"}, LIN_LEFT},
                 ""},
        GoodCase{"CommentsBlanksTabsAndCommas",
                 "# a header\n\n# more\nvariables:\tS ,A  # the variables\n  terminals: a,b\nstart:S\n\n"
                 "# between\nS  ->  a b A   # with blanks\n",
                 {"SA", "ab", 'S', {"S->abA"}, LIN_RIGHT},
                 "# a header\n\n# more\n"},
        GoodCase{"WindowsLineEndsAndAByteOrderMark",
                 "\xEF\xBB\xBF# hello\r\nvariables: S\r\nterminals: a\r\nstart: S\r\nS -> aS | a\r\n",
                 {"S", "a", 'S', {"S->aS", "S->a"}, LIN_RIGHT},
                 "# hello\n"},
        GoodCase{"OldMacLineEnds",
                 "# hello\rvariables: S\rterminals: a\rstart: S\rS -> aS | a\r",
                 {"S", "a", 'S', {"S->aS", "S->a"}, LIN_RIGHT},
                 "# hello\n"},
        GoodCase{"LineEndsConvertedTwice",
                 "# hello\r\r\nvariables: S\r\r\nterminals: a\r\r\nstart: S\r\r\nS -> a\r\r\n",
                 {"S", "a", 'S', {"S->a"}, LIN_NONE},
                 "# hello\n\n"},
        GoodCase{"LineFeedThenCarriageReturn",
                 "# hello\n\rvariables: S\n\rstart: S\n\rS -> @\n\r",
                 {"S", "", 'S', {"S->@"}, LIN_NONE},
                 "# hello\n\n"},
        GoodCase{"MixedLineEnds",
                 "# one\r\n# two\r# three\nvariables: S\rstart: S\r\nS -> @",
                 {"S", "", 'S', {"S->@"}, LIN_NONE},
                 "# one\n# two\n# three\n"},
        GoodCase{
            "NoLastLineEnd", "variables: S\nterminals: a\nstart: S\nS->a", {"S", "a", 'S', {"S->a"}, LIN_NONE}, ""},
        GoodCase{"NoTerminalsLine", "variables: S\nstart: S\nS -> @\n", {"S", "", 'S', {"S->@"}, LIN_NONE}, ""},
        GoodCase{"DeclaredLinearityKept",
                 "variables: S\nterminals: a\nstart: S\nlinearity: right\nS -> a\n",
                 {"S", "a", 'S', {"S->a"}, LIN_RIGHT},
                 ""},
        GoodCase{"TheSameProductionTwice",
                 "variables: S\nterminals: a\nstart: S\nS -> a | a\n",
                 {"S", "a", 'S', {"S->a", "S->a"}, LIN_NONE},
                 ""},
        GoodCase{"CommentsInUtf8",
                 "# Grammatik für Übungen\nvariables: S\nterminals: a\nstart: S\nS -> a\n",
                 {"S", "a", 'S', {"S->a"}, LIN_NONE},
                 "# Grammatik für Übungen\n"},
        GoodCase{"OneHundredProductions",
                 ManyProductions(100),
                 {"S", "a", 'S', std::vector<CString>(100, "S->aS"), LIN_RIGHT},
                 ""}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

// Only the first error is checked for its line and text; later errors in the same file are not
// asserted.
struct BadCase {
  const char* name;
  std::string text;
  int line;             // of the first error (0: the whole file)
  const char* message;  // the first error's text, or a part of it
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadFiles : public testing::TestWithParam<BadCase> {};

TEST_P(BadFiles, AreRefusedWholeWithTheirLineAndReasonAndChangeNothing) {
  const BadCase& c = GetParam();
  CGrammar g = Previous();
  CString header = "old header";
  std::vector<CGrammarFileError> errors;
  // A refused file must leave both the grammar and the header exactly as they were before the
  // read.
  EXPECT_FALSE(ReadGrammarText(c.text, g, header, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().m_nLine, c.line) << DescribeGrammarFileErrors(errors);
  EXPECT_NE(errors.front().m_strText.find(c.message), CString::npos) << DescribeGrammarFileErrors(errors);
  EXPECT_TRUE(SameGrammar(g, Previous()));
  EXPECT_EQ(header, "old header");
  const CString described = DescribeGrammarFileErrors(errors);
  if (c.line > 0) {
    EXPECT_EQ(described.rfind("Line " + std::to_string(c.line) + ": ", 0), 0u) << described;
  }
}

const std::string kHead = "variables: S A\nterminals: a b\nstart: S\n";

std::string BinaryFile() {
  std::string bytes;
  for (int i = 0; i < 512; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
  return bytes;
}

std::string TwentySevenVariables() {
  std::string text = "variables:";
  for (int i = 0; i < 27; ++i) text += CString(" ") + static_cast<char>('A' + i % 26);
  return text + "\nstart: A\nA -> @\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    testing::Values(
        BadCase{"Empty", "", 0, "empty or has only comments"},
        BadCase{"OnlyComments", "# one\n\n   # two\n", 0, "empty or has only comments"},
        BadCase{"Binary", BinaryFile(), 1, "NUL byte"}, BadCase{"NotUtf8", "variables: S\n# caf\xE9\n", 2, "not UTF-8"},
        BadCase{"TenMegabytes", std::string(10 * 1024 * 1024, 'a'), 0, "too large"},
        BadCase{"UnknownKey", kHead + "colour: blue\nS -> a\n", 4, "unknown key 'colour'"},
        BadCase{"ColonWithoutKey", kHead + ": S\nS -> a\n", 4, "a ':' without a key"},
        BadCase{"RepeatedKey", kHead + "start: A\nS -> a\n", 4, "a second 'start:' line (the first is line 3)"},
        BadCase{"KeyAfterProductions", kHead + "S -> a\nterminals: c\n", 5,
                "must come before the productions (the first is line 4)"},
        BadCase{"VariableListedTwice", "variables: S A S\nstart: S\nS -> @\n", 1, "the variable 'S' is listed twice"},
        BadCase{"TwentySevenVariables", TwentySevenVariables(), 1, "the variable 'A' is listed twice"},
        BadCase{"TerminalThatIsACapital", "variables: S\nterminals: a B\nstart: S\nS -> a\n", 2,
                "'B' is not a terminal"},
        BadCase{"SymbolsRunTogether", "variables: SA\nstart: S\nS -> @\n", 1, "'SA' is not one variable"},
        BadCase{"NonAsciiVariable", "variables: S É\nstart: S\nS -> @\n", 1, "'É' is not a variable"},
        BadCase{"NonAsciiInAProduction", kHead + "S -> aé\n", 4, "S->aé: Unknown identifier 'é'."},
        BadCase{"UndeclaredSymbol", kHead + "S -> aA\nA -> cA\n", 5, "A->cA: Unknown identifier 'c'."},
        BadCase{"SyntaxOfATypedProduction", kHead + "S -> aA -> b\n", 4, "Additional symbole '-'."},
        BadCase{"NoArrow", kHead + "S aA\n", 4, "Productions should contain '->'"},
        BadCase{"EmptyAlternative", kHead + "S -> a |\n", 4, "S->: Right of '->' contains no symbole"},
        BadCase{"NotLinear", kHead + "S -> aAb\n", 4, "S->aAb: This production is not linear."},
        BadCase{"EmptyBesideOtherSymbols", kHead + "S -> aA\nA -> a@\n", 5,
                "A->a@: Right of '->' contains '@' with other symbols"},
        BadCase{"RightAndLeftLinear", kHead + "S -> aA\nA -> Ab\n", 5,
                "A->Ab: Linearity of production does not mach with grammar's"},
        BadCase{"AgainstTheDeclaredLinearity", kHead + "linearity: left\nS -> aA\n", 5, "does not mach"},
        BadCase{"UnknownLinearity", kHead + "linearity: both\nS -> a\n", 4, "neither 'right' nor 'left'"},
        BadCase{"OneHundredAndOneProductions", ManyProductions(101), 104, "The grammar already holds 100 productions."},
        BadCase{"ProductionLongerThanTheField", kHead + "S -> " + std::string(255, 'a') + "\n", 4,
                "at most 256 characters"},
        BadCase{"MissingStart", "variables: S\nterminals: a\nS -> a\n", 0, "no 'start:' line"},
        BadCase{"StartNotDeclared", "variables: S\nstart: X\nS -> @\n", 2, "the start 'X' is not one of the variables"},
        BadCase{"StartBeforeVariables", "start: S\nvariables: S\nS -> @\n", 1,
                "the start 'S' is not one of the variables"},
        BadCase{"LinesCountedAsEditorsShowThem", "variables: S\rstart: S\r\rS -> c\r", 4, "Unknown identifier 'c'"},
        BadCase{"NotUtf8AfterCarriageReturns", "variables: S\r# caf\xE9\r", 2, "not UTF-8"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(GrammarFileErrors, ListTheFirstTenAndCountTheRest) {
  std::string text = kHead;
  for (int i = 0; i < 13; ++i) text += "S -> c\n";
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  ASSERT_FALSE(ReadGrammarText(text, g, header, errors));
  EXPECT_EQ(errors.size(), 13u);
  const CString described = DescribeGrammarFileErrors(errors);
  EXPECT_EQ(described.rfind("Line 4: S->c: Unknown identifier 'c'.\nLine 5: ", 0), 0u) << described;
  EXPECT_NE(described.find("\n... and 3 more errors."), CString::npos) << described;
}

TEST(GrammarFileErrors, ReadingStopsAfterAHundred) {
  std::string text = kHead;
  for (int i = 0; i < 5000; ++i) text += "S -> c\n";
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  ASSERT_FALSE(ReadGrammarText(text, g, header, errors));
  // 100 errors plus one closing entry make 101, however many bad lines follow.
  EXPECT_EQ(errors.size(), 101u);
  EXPECT_EQ(errors.back().m_strText, "Reading stopped after 100 errors.");
  // The message cannot know how many errors follow: it says so.
  const CString described = DescribeGrammarFileErrors(errors);
  // Only ten of the 101 entries are listed; the count beyond the first 100 is unknown, so the text
  // says "at least 90".
  EXPECT_NE(described.find("\n... and at least 90 more errors (reading stopped after the first 100)."), CString::npos)
      << described;
  // No exact count may appear: 101 entries minus ten listed would give 91, which would count the
  // closing entry as an error.
  EXPECT_EQ(described.find("91"), CString::npos) << described;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The limit holds within one line: a production line of a million
// alternatives, or a declaration of a million symbols, stops at 100 too.
TEST(GrammarFileErrors, ReadingStopsAfterAHundredWithinOneLine) {
  // A million '|' give a million empty alternatives on one line, and 400,000 " 1" entries give
  // 400,000 bad symbols; each must still stop at 101 entries.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"alternatives", kHead + "S -> c" + std::string(1000000, '|') + "\n"},
      {"symbols", "variables:" + Repeated(" 1", 400000) + "\n"},
  };
  for (const auto& c : cases) {
    CGrammar g;
    CString header;
    std::vector<CGrammarFileError> errors;
    ASSERT_FALSE(ReadGrammarText(c.text, g, header, errors)) << c.name;
    EXPECT_EQ(errors.size(), 101u) << c.name;
    EXPECT_EQ(errors.back().m_strText, "Reading stopped after 100 errors.") << c.name;
  }
}

TEST(GrammarFileErrors, TheUnknownKeyMessageQuotesTheKeys) {
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  ASSERT_FALSE(ReadGrammarText(kHead + "colour: blue\nS -> a\n", g, header, errors));
  // The full message, not a part of it, so the list and order of the four keys are fixed here.
  EXPECT_EQ(errors.front().m_strText,
            "unknown key 'colour'; the keys are 'variables:', 'terminals:', 'start:' and 'linearity:'.");
}

// A start and no production is the grammar of the empty language (New from
// Expression makes it of ∅): it is read, and written back the same.
TEST(GrammarFileRead, AStartWithoutProductionsIsTheEmptyLanguage) {
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  // kHead alone declares a start and no production; it must be read and accepted as is.
  ASSERT_TRUE(ReadGrammarText(kHead, g, header, errors)) << DescribeGrammarFileErrors(errors);
  EXPECT_EQ(g.GetProductionCount(), 0);
  EXPECT_EQ(g.GetStart(), 'S');
  ExpectRoundTrip(g, "", "the empty language");
}

TEST(GrammarFileWrite, WritesTheLinearityOnlyWhenNoProductionShowsIt) {
  const std::string text = "variables: S\nterminals: a\nstart: S\nS -> aS\nS -> a\n";
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  ASSERT_TRUE(ReadGrammarText(text, g, header, errors));
  // With "S -> aS" present the productions show right linearity, so no "linearity:" line is
  // written.
  EXPECT_EQ(WriteGrammarText(g), text);
  g.DeleteProduction("S->aS");  // still right-linear, but nothing shows it
  // The line is placed after "start:" and before the productions, and reading it back keeps
  // LIN_RIGHT.
  EXPECT_EQ(WriteGrammarText(g), "variables: S\nterminals: a\nstart: S\nlinearity: right\nS -> a\n");
  ExpectRoundTrip(g, "", "after a deletion");
}

// Saving never changes a header nobody edited: whatever line ends the
// opened file had, reading what was written gives the header read, and
// writing that again gives the same bytes.
TEST(GrammarFileRoundTrip, HeadersWithAnyLineEndsSurviveEverySave) {
  const std::string body = "variables: S\nterminals: a\nstart: S\nS -> a\n";
  // The headers mix "\r", "\r\n", "\n\r", repeated "\r", a tab, leading blanks and a UTF-8
  // character, so every line-end form a file may have is opened at least once.
  const std::string headers[] = {"# c\r\r\n",        "# c\r\n\r\n",       "# c\n\r# d\r",    "# c\r\r\r\n",
                                 "\r\n# c \r\t\r\n", "#\r#\r\n#\n\r\r\n", "  # c\r\r\r\r\n", "# \xC3\xA9\r\r\n"};
  for (const std::string& opened : headers) {
    CGrammar g;
    CString header;
    std::vector<CGrammarFileError> errors;
    ASSERT_TRUE(ReadGrammarText(opened + body, g, header, errors)) << DescribeGrammarFileErrors(errors);
    // The header read holds no "\r" at all; each line end has been turned into "\n".
    EXPECT_EQ(header.find('\r'), CString::npos);
    ExpectRoundTrip(g, header, "header " + testing::PrintToString(opened));
  }
}

// Every example opens, round-trips byte for byte (its comments included)
// and its automata are what its comments promise.
TEST(GrammarFileExamples, OpenAndRoundTripByteForByte) {
  // ORVEX_EXAMPLES_DIR is a macro naming the directory of shipped examples.
  const std::filesystem::path dir = ORVEX_EXAMPLES_DIR;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".grammar") continue;
    ++count;
    const CString text = ReadFile(entry.path());
    const CString name = entry.path().filename().string();
    CGrammar g;
    CString header;
    std::vector<CGrammarFileError> errors;
    ASSERT_TRUE(ReadGrammarText(text, g, header, errors)) << name << "\n" << DescribeGrammarFileErrors(errors);
    // Every example must start with comments, which come back as its header.
    EXPECT_FALSE(header.empty()) << name << " explains itself in comments";
    // The file as written must match the file on disk byte for byte, comments and line ends
    // included.
    EXPECT_EQ(WriteGrammarText(g, header), text) << name;
    ExpectRoundTrip(g, header, name);
  }
  // At least six examples must be found, so an empty or wrong directory fails instead of passing
  // with nothing checked.
  EXPECT_GE(count, 6);
}

// Reads a shipped example, builds its NFA, converts that to a DFA and optionally minimises it;
// failures are EXPECTs, not ASSERTs, so a DFA is still returned.
CDfa ExampleDfa(const CString& file, bool minimise) {
  CGrammar g;
  CString header;
  std::vector<CGrammarFileError> errors;
  EXPECT_TRUE(ReadGrammarText(ReadFile(std::filesystem::path(ORVEX_EXAMPLES_DIR) / file), g, header, errors)) << file;
  CNfa nfa;
  g.BuildNfa(nfa);
  CDfa dfa;
  EXPECT_TRUE(nfa.ToDfa(dfa));
  if (minimise) dfa.Minimize();
  return dfa;
}

TEST(GrammarFileExamples, DoWhatTheirCommentsSay) {
  // fifth-from-last has 32 states both before and after minimising, so minimising merges none of
  // them.
  EXPECT_EQ(ExampleDfa("fifth-from-last.grammar", false).m_nStates, 32);
  EXPECT_EQ(ExampleDfa("fifth-from-last.grammar", true).m_nStates, 32);
  const CDfa merged = ExampleDfa("any-number-of-a.grammar", true);
  EXPECT_EQ(merged.m_nStates, 1);
  // Minimising any-number-of-a merges its states into one named "q0+q1", their names joined with
  // '+'.
  EXPECT_EQ(merged.m_strStart, "q0+q1");
  EXPECT_EQ(ExampleDfa("ends-in-a-or-b.grammar", true).m_nStates, 2);
  CGrammar left;
  CString header;
  std::vector<CGrammarFileError> errors;
  ASSERT_TRUE(ReadGrammarText(ReadFile(std::filesystem::path(ORVEX_EXAMPLES_DIR) / "left-linear.grammar"), left, header,
                              errors));
  EXPECT_EQ(left.GetLinearity(), LIN_LEFT);
}

// Random grammars grown as a student would grow them: symbols, typed
// productions (most refused), deletions and resets of the linearity.
TEST(GrammarFileRoundTrip, RandomGrammars) {
  // The fixed seed 12 makes every run grow the same 400 grammars, so a failing round can be
  // repeated.
  std::mt19937 random(12);
  const CString alphabet = "SABCabc@->| ";
  for (int round = 0; round < 400; ++round) {
    CGrammar g;
    // One to eight variables and zero to seven terminals, taken as prefixes of the two strings.
    for (char c : CString("SABCDEFG").substr(0, 1 + random() % 8)) g.AddVariable(c);
    for (char c : CString("abcdefg").substr(0, random() % 8)) g.AddTerminal(c);
    // The start is one of the declared variables, picked at random.
    g.SetStart(g.GetVariable(static_cast<int>(random() % static_cast<unsigned>(g.GetVariableCount()))));
    const int steps = static_cast<int>(random() % 150);
    for (int step = 0; step < steps; ++step) {
      // move 0 deletes a random production when there is one, move 1 resets the linearity, and
      // moves 2 to 19 try a new production, so each of the first two comes up about 1 time in 20.
      const unsigned move = random() % 20;
      if (move == 0 && g.GetProductionCount() > 0) {
        g.RemoveProductionAt(static_cast<int>(random() % static_cast<unsigned>(g.GetProductionCount())));
      } else if (move == 1) {
        g.ResetLinearity();
      } else {
        CString text(1, g.GetVariable(static_cast<int>(random() % static_cast<unsigned>(g.GetVariableCount()))));
        text += "->";
        const int length = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < length; ++i) {
          // A variable with chance one in three, or always when there are no terminals, so
          // GetTerminal is never asked to pick from none.
          const bool variable = random() % 3 == 0 || g.GetTerminalCount() == 0;
          text += variable ? g.GetVariable(static_cast<int>(random() % static_cast<unsigned>(g.GetVariableCount())))
                           : g.GetTerminal(static_cast<int>(random() % static_cast<unsigned>(g.GetTerminalCount())));
        }
        // About one production in ten becomes "S->@", even when S is not declared.
        if (random() % 10 == 0) text = "S->@";
        // About one in ten gets the character at index 3 mod length replaced; the text is at least
        // four long, so that is the first right-hand symbol, for example the 'a' of "A->ab", and
        // the new one may be '-', '>', '|' or a blank.
        if (random() % 10 == 0) text[3 % text.size()] = alphabet[random() % alphabet.size()];
        // Passes the grammar's own symbols and linearity to JudgeEnteredProduction, so only
        // productions the entry check accepts reach AddProduction.
        const CEntrySymbols symbols{g.m_variables, g.m_nVariables, g.m_terminals, g.m_nTerminals, g.m_nLinearity};
        CString reason;
        if (JudgeEnteredProduction(text, symbols).Accepted()) g.AddProduction(text, reason);
      }
    }
    // A grammar with no production is skipped, since Orvex would not save it.
    if (g.GetProductionCount() == 0) continue;  // nothing Orvex would save
    // Odd rounds use the header "# round N\n\n" and even rounds none, so both forms are
    // round-tripped.
    ExpectRoundTrip(g, round % 2 ? "# round " + std::to_string(round) + "\n\n" : CString(),
                    "round " + std::to_string(round));
  }
}

}  // namespace
