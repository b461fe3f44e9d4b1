// orvex-cli as a script sees it: exit statuses, standard output and standard
// error of the built program, run as its own process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/FullDisk.h"
#include "CliProcess.h"

namespace {

// ORVEX_CLI_PROGRAM and ORVEX_EXAMPLES_DIR are macros the build must define. They give the path of
// the built program and the folder of example grammars.
const std::string kProgram = ORVEX_CLI_PROGRAM;
const std::string kExamples = ORVEX_EXAMPLES_DIR;

// For example, Example("substrings") gives kExamples + "/substrings.grammar".
std::string Example(const std::string& name) { return kExamples + "/" + name + ".grammar"; }

// Every run uses RunProgram's default 20-second deadline. A timeout fails the test here, but the
// result is still returned so the caller's own checks also run.
CProcessResult Cli(const std::vector<std::string>& args, const std::string& input = std::string()) {
  CProcessResult result = RunProgram(kProgram, args, input);
  EXPECT_FALSE(result.m_bTimedOut) << "orvex-cli did not finish";
  return result;
}

// A folder of its own for the files a test writes, removed afterwards.
class CliProgramTest : public ::testing::Test {
 protected:
  // mkdtemp rewrites the XXXXXX in place, so afterwards pattern holds the name of the new folder.
  void SetUp() override {
    char pattern[] = "/tmp/orvex-cli-test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  // The folder is removed through the shell, with its path in single quotes.
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  // Any file of that name is overwritten. The full path is returned so it can be passed straight
  // to the program as an argument.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = m_dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The file is returned byte for byte, or as an empty string if it cannot be opened, so a missing
  // file fails content comparisons rather than throwing.
  std::string Read(const std::string& name) {
    std::ifstream in(m_dir + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // access with F_OK checks only that the name exists, whatever kind of file it is.
  bool Exists(const std::string& name) { return ::access((m_dir + "/" + name).c_str(), F_OK) == 0; }

  std::string m_dir;
};

// Why "S -> aX" is refused when X is no variable.
const std::string kBrokenReason = "S->aX: Unknown identifier 'X'.";

// The language ab b* ab, or the empty string.
const char* const kAbStarAbDfa =
    "symbols a b\n"
    "state q0 start final\n"
    "state q1\n"
    "state q2\n"
    "state q3\n"
    "state q4 final\n"
    "start q0\n"
    "finals q4\n"
    "q0 -a-> q1\n"
    "q1 -b-> q2\n"
    "q2 -a-> q3\n"
    "q3 -b-> q4\n"
    "q2 -b-> q2\n";

// The version line must match the ORVEX_VERSION macro exactly. Every subcommand must appear in the
// top-level help and must answer its own --help with exit 0 and nothing on standard error.
TEST_F(CliProgramTest, VersionAndHelpNeedNothingAndSayWhatThereIs) {
  const CProcessResult version = Cli({"--version"});
  EXPECT_EQ(version.m_nStatus, 0);
  EXPECT_EQ(version.m_strOut, std::string("orvex-cli ") + ORVEX_VERSION + "\n");
  EXPECT_EQ(version.m_strErr, "");

  const CProcessResult help = Cli({"--help"});
  EXPECT_EQ(help.m_nStatus, 0);
  EXPECT_EQ(help.m_strOut.rfind("Usage: orvex-cli SUBCOMMAND", 0), 0u) << help.m_strOut;
  for (const char* sub : {"show", "run", "substrings", "grammar", "regex", "convert", "compare", "facts"}) {
    // Searching for a newline, two spaces, the name and a space makes a name count only where it
    // starts an indented help line, not where it appears inside other text.
    EXPECT_NE(help.m_strOut.find(std::string("\n  ") + sub + " "), std::string::npos) << sub;
    const CProcessResult own = Cli({sub, "--help"});
    EXPECT_EQ(own.m_nStatus, 0) << sub;
    EXPECT_EQ(own.m_strOut.rfind(std::string("Usage: orvex-cli ") + sub, 0), 0u) << own.m_strOut;
    EXPECT_EQ(own.m_strErr, "") << sub;
  }
}

// Qt and Graphviz are loaded for a picture only (the picture module): the
// program itself needs neither, so text answers skip their start-up, most of
// a batch compare's time.  The dynamic loader lists what the program needs.
TEST_F(CliProgramTest, TextAnswersLoadNeitherQtNorGraphviz) {
  // With LD_TRACE_LOADED_OBJECTS set, the dynamic loader lists the needed shared libraries instead
  // of running the program. The shell's exec runs $0, here kProgram, with that variable in its
  // environment. Finding libc shows that the listing really happened.
  const CProcessResult r = RunProgram("/bin/sh", {"-c", "LD_TRACE_LOADED_OBJECTS=1 exec \"$0\"", kProgram});
  EXPECT_EQ(r.m_nStatus, 0);
  EXPECT_NE(r.m_strOut.find("libc.so"), std::string::npos) << r.m_strOut;
  for (const char* library : {"libQt6", "libgvc", "libcgraph"}) {
    EXPECT_EQ(r.m_strOut.find(library), std::string::npos) << library << " in\n" << r.m_strOut;
  }
}

// Each show kind writes its automaton as text on standard output when no -o is given.
TEST_F(CliProgramTest, ShowPrintsTheTextFormOfEachAutomaton) {
  const CProcessResult dfa = Cli({"show", "dfa", Example("ab-b-star-ab")});
  EXPECT_EQ(dfa.m_nStatus, 0);
  EXPECT_EQ(dfa.m_strOut, kAbStarAbDfa);
  EXPECT_EQ(dfa.m_strErr, "");

  // Minimisation merges the two states that end in a or b.
  const CProcessResult min = Cli({"show", "min", "-"},
                                 "variables: S A B\nterminals: a b\nstart: S\n"
                                 "S -> aA | bB\nA -> aA | bB | @\nB -> aA | bB | @\n");
  EXPECT_EQ(min.m_nStatus, 0);
  // The merged state is named after both original states joined by +, while the finals line still
  // lists the original names.
  EXPECT_EQ(min.m_strOut,
            "symbols a b\n"
            "state q0 start\n"
            "state q1+q2 final\n"
            "start q0\n"
            "finals q1 q2\n"
            "q0 -a-> q1+q2\n"
            "q0 -b-> q1+q2\n"
            "q1+q2 -a-> q1+q2\n"
            "q1+q2 -b-> q1+q2\n");

  // For the NFA, only the symbols line and one transition are checked, not the whole listing.
  const CProcessResult nfa = Cli({"show", "nfa", Example("substrings")});
  EXPECT_EQ(nfa.m_nStatus, 0);
  EXPECT_EQ(nfa.m_strOut.rfind("symbols a b\n", 0), 0u) << nfa.m_strOut;
  EXPECT_NE(nfa.m_strOut.find("S -a-> S\n"), std::string::npos) << nfa.m_strOut;
}

// The picture format comes from the output name's extension, and the upper-case .GV is still taken
// as DOT. Only each file's first bytes are compared with the expected start.
TEST_F(CliProgramTest, ShowWritesEveryPictureFormatWithoutADisplay) {
  const struct {
    const char* name;
    const char* layout;
    std::string start;  // the first bytes of the file
  } cases[] = {
      {"dfa.png", "classic", "\x89PNG\r\n"}, {"dfa.svg", "classic", "<?xml"},
      {"dfa.pdf", "classic", "%PDF-"},       {"dfa.dot", "classic", "digraph"},
      {"dfa.GV", "classic", "digraph"},      {"layered.png", "layered", "\x89PNG\r\n"},
      {"layered.pdf", "layered", "%PDF-"},
  };
  for (const auto& c : cases) {
    const CProcessResult r =
        Cli({"show", "min", Example("ends-in-a-or-b"), "-o", m_dir + "/" + c.name, "--layout", c.layout});
    EXPECT_EQ(r.m_nStatus, 0) << c.name << ": " << r.m_strErr;
    EXPECT_EQ(r.m_strOut, "") << c.name;
    EXPECT_EQ(r.m_strErr, "") << c.name;
    // substr trims the file to the length of the expected start. An unwritten file reads as empty
    // and fails here.
    EXPECT_EQ(Read(c.name).substr(0, c.start.size()), c.start) << c.name;
  }
  // The DOT graph is the window's Save as DOT: states by name, labels by edge.
  EXPECT_NE(Read("dfa.dot").find("\"q1+q2\""), std::string::npos) << Read("dfa.dot");
}

TEST_F(CliProgramTest, ShowConvertsLeftLinearGrammarsAndKeepsTheOtherRefusals) {
  // A left-linear grammar is shown through an equivalent right-linear one.
  const CProcessResult left = Cli({"show", "min", Example("left-linear")});
  EXPECT_EQ(left.m_nStatus, 0) << left.m_strErr;
  EXPECT_EQ(left.m_strOut.rfind("symbols a b\n", 0), 0u) << left.m_strOut;
  // The right-linear grammar written by convert must give exactly the same minimal DFA text as
  // showing the left-linear grammar directly.
  const CProcessResult right = Cli({"convert", "--to", "right", Example("left-linear"), "-o", m_dir + "/r.grammar"});
  ASSERT_EQ(right.m_nStatus, 0);
  EXPECT_EQ(left.m_strOut, Cli({"show", "min", m_dir + "/r.grammar"}).m_strOut);

  // A start without productions is read (the empty language), but like DFA
  // > Show, show draws no automaton of a grammar without productions.
  const CProcessResult empty = Cli({"show", "dfa", "-"}, "variables: S\nterminals: a\nstart: S\n");
  // Exit 2, with the source named "(standard input)" because the grammar came through "-".
  EXPECT_EQ(empty.m_nStatus, 2);
  EXPECT_EQ(empty.m_strErr, "(standard input): the grammar has no productions.\n");

  // The eleventh symbol from the end is a: 2048 DFA states.
  std::string text = "variables: S A B C D E F G H I J K\nterminals: a b\nstart: S\nS -> aS | bS | aA\n";
  // The loop writes A -> aB | bB through J -> aK | bK, a chain of variables that K ends with one
  // more terminal.
  for (char v = 'A'; v < 'K'; ++v) text += std::string(1, v) + " -> a" + char(v + 1) + " | b" + char(v + 1) + "\n";
  text += "K -> a | b\n";
  const std::string big = Write("big.grammar", text);
  for (const char* kind : {"dfa", "min"}) {
    const CProcessResult r = Cli({"show", kind, big, "-o", m_dir + "/big.png"});
    EXPECT_EQ(r.m_nStatus, 2) << kind;
    // Both dfa and min are refused with the same message, and no picture file is created.
    EXPECT_EQ(r.m_strErr, big + ": The DFA of this grammar needs more than 1000 states and cannot be shown.\n");
    EXPECT_FALSE(Exists("big.png"));
  }
  // The NFA of the same grammar is still shown: the state limit applies to the DFA kinds only.
  const CProcessResult nfa = Cli({"show", "nfa", big});
  EXPECT_EQ(nfa.m_nStatus, 0) << nfa.m_strErr;
}

// The strings file has a byte order mark, a CRLF line and a blank line, and gives both word and
// sign forms of expectations. Each output line holds the verdict, a tab and the string as written,
// with "as expected" only where an expectation was given. "abx" holds a non-terminal letter but is
// simply rejected.
TEST_F(CliProgramTest, RunPrintsOneLinePerStringWithItsExpectation) {
  const std::string strings = Write("strings.txt",
                                    "\xEF\xBB\xBF@\n"
                                    "abab accept\r\n"
                                    "\n"
                                    "abbab\t+\n"
                                    "ab   reject\n"
                                    "abx\n");
  const CProcessResult r = Cli({"run", Example("ab-b-star-ab"), strings});
  EXPECT_EQ(r.m_nStatus, 0) << r.m_strErr;
  EXPECT_EQ(r.m_strOut,
            "accepted\t@\n"
            "accepted\tabab\tas expected\n"
            "accepted\tabbab\tas expected\n"
            "rejected\tab\tas expected\n"
            "rejected\tabx\n");
  EXPECT_EQ(r.m_strErr, "");

  // From standard input, one result not as expected.
  const CProcessResult wrong = Cli({"run", Example("ab-b-star-ab")}, "ab +\nabab -\n");
  // Exit 1 means at least one result differed from its expectation. Every line is still printed,
  // each marked "NOT as expected".
  EXPECT_EQ(wrong.m_nStatus, 1);
  EXPECT_EQ(wrong.m_strOut, "rejected\tab\tNOT as expected\naccepted\tabab\tNOT as expected\n");

  // A left-linear grammar is asked through its derivations.
  const CProcessResult left = Cli({"run", Example("left-linear")}, "ab\nbb\naab accept\nba\n@\n");
  // A left-linear grammar is run without error. Strings outside its language, including the empty
  // string "@", come back rejected.
  EXPECT_EQ(left.m_nStatus, 0);
  EXPECT_EQ(left.m_strOut, "accepted\tab\nrejected\tbb\naccepted\taab\tas expected\nrejected\tba\nrejected\t@\n");
}

TEST_F(CliProgramTest, RunAndSubstringsGiveOneJsonObjectPerResult) {
  const CProcessResult run = Cli({"run", "--json", Example("ab-b-star-ab")}, "@\nab +\nabab\n");
  // The exit status is 1 because "ab +" is rejected. The expected member is null where no
  // expectation was written, and "@" appears in JSON as the empty string.
  EXPECT_EQ(run.m_nStatus, 1);
  EXPECT_EQ(run.m_strOut,
            "{\"string\": \"\", \"accepted\": true, \"expected\": null}\n"
            "{\"string\": \"ab\", \"accepted\": false, \"expected\": true}\n"
            "{\"string\": \"abab\", \"accepted\": true, \"expected\": null}\n");

  // --json is accepted after the grammar file. Each object pairs a substring with the productions
  // of its derivation, as a JSON list.
  const CProcessResult subs = Cli({"substrings", Example("substrings"), "--json", "ab"});
  EXPECT_EQ(subs.m_nStatus, 0);
  EXPECT_EQ(subs.m_strOut,
            "{\"substring\": \"\", \"productions\": [\"S->@\"]}\n"
            "{\"substring\": \"ab\", \"productions\": [\"S->aS\", \"S->b\"]}\n"
            "{\"substring\": \"b\", \"productions\": [\"S->b\"]}\n"
            "{\"substring\": \"a\", \"productions\": [\"S->aS\", \"S->@\"]}\n");
}

TEST_F(CliProgramTest, SubstringsListsTheBrowsersOrderWithDerivations) {
  const CProcessResult r = Cli({"substrings", Example("substrings"), "ab"});
  EXPECT_EQ(r.m_nStatus, 0);
  // Each line holds the substring (the empty one as @), a tab, and its productions separated by
  // spaces. The lines come in the order shown, not sorted.
  EXPECT_EQ(r.m_strOut, "@\tS->@\nab\tS->aS S->b\nb\tS->b\na\tS->aS S->@\n");
  EXPECT_EQ(r.m_strErr, "");

  // The empty string is one string: listed once, as in the window.
  const CProcessResult empty = Cli({"substrings", Example("substrings"), ""});
  EXPECT_EQ(empty.m_nStatus, 0);
  EXPECT_EQ(empty.m_strOut, "@\tS->@\n");

  // No substring of "ba" ends in a: a "no" answer.
  const CProcessResult none = Cli({"substrings", "-", "bb"}, "variables: S\nterminals: a b\nstart: S\nS -> aS | a\n");
  // Exit 1 with empty standard output is the "no" answer.
  EXPECT_EQ(none.m_nStatus, 1);
  EXPECT_EQ(none.m_strOut, "");

  // A search stopped at the candidate limit with nothing found has no
  // answer: exit 3, not a "no".
  std::string text;
  // Builds 300 a/b characters: index i gives a when (i * 7 + i / 3) % 5 is below 2, else b. The
  // grammar S -> aS never ends, so no substring can be derived.
  for (int i = 0; i < 300; ++i) text += "ab"[(i * 7 + i / 3) % 5 < 2 ? 0 : 1];
  const CProcessResult unknown = Cli({"substrings", "-", text}, "variables: S\nterminals: a b\nstart: S\nS -> aS\n");
  // Exit 3, distinct from the "no" of exit 1, reports a search cut off at its candidate limit.
  EXPECT_EQ(unknown.m_nStatus, 3);
  EXPECT_EQ(unknown.m_strOut, "");
  EXPECT_EQ(unknown.m_strErr, "string: only the first 100000 candidate substrings were tested.\n");
}

TEST_F(CliProgramTest, GrammarRegexAndConvertGoBetweenExpressionsAndGrammars) {
  const CProcessResult grammar = Cli({"grammar", "(a+b)*abb"});
  EXPECT_EQ(grammar.m_nStatus, 0) << grammar.m_strErr;
  // The expected grammar lists each production on its own line and uses @ for the empty string.
  EXPECT_EQ(grammar.m_strOut,
            "variables: S A B C\nterminals: a b\nstart: S\n"
            "S -> aA\nS -> bS\nA -> aA\nA -> bB\nB -> aA\nB -> bC\nC -> aA\nC -> bS\nC -> @\n");
  // With -o the same grammar text goes to the file and standard output stays empty.
  const CProcessResult written = Cli({"grammar", "-o", m_dir + "/abb.grammar", "(a+b)*abb"});
  EXPECT_EQ(written.m_nStatus, 0);
  EXPECT_EQ(written.m_strOut, "");
  EXPECT_EQ(Read("abb.grammar"), grammar.m_strOut);

  const CProcessResult regex = Cli({"regex", Example("ab-b-star-ab")});
  EXPECT_EQ(regex.m_nStatus, 0);
  EXPECT_EQ(regex.m_strOut, "@+abb*ab\n");
  // --union | writes alternatives with a bar instead of +.
  const CProcessResult bar = Cli({"regex", "--union", "|", Example("left-linear")});
  EXPECT_EQ(bar.m_strOut, "a(a|b)*b\n");
  const CProcessResult none = Cli({"regex", "-"}, "variables: S\nterminals: a\nstart: S\nS -> aS\n");
  EXPECT_EQ(none.m_nStatus, 0);
  EXPECT_EQ(none.m_strOut, "\xE2\x88\x85\n");  // the empty language

  // The grammar of ∅ (a start, no productions) is written, and every
  // language command reads it.
  const CProcessResult empty = Cli({"grammar", "\xE2\x88\x85", "-o", m_dir + "/e.grammar"});
  EXPECT_EQ(empty.m_nStatus, 0) << empty.m_strErr;
  // The grammar of the empty language has an empty terminals list and no productions.
  EXPECT_EQ(Read("e.grammar"), "variables: S\nterminals:\nstart: S\n");
  const CProcessResult emptyRegex = Cli({"regex", m_dir + "/e.grammar"});
  EXPECT_EQ(emptyRegex.m_nStatus, 0) << emptyRegex.m_strErr;
  EXPECT_EQ(emptyRegex.m_strOut, "\xE2\x88\x85\n");
  const CProcessResult emptyFacts = Cli({"facts", m_dir + "/e.grammar"});
  EXPECT_EQ(emptyFacts.m_nStatus, 0) << emptyFacts.m_strErr;
  EXPECT_NE(emptyFacts.m_strOut.find("empty"), std::string::npos) << emptyFacts.m_strOut;
  // Concatenating a with the empty language gives the empty language again, so the two agree.
  const CProcessResult emptyCompare = Cli({"compare", m_dir + "/e.grammar", "-e", "a\xE2\x88\x85"});
  EXPECT_EQ(emptyCompare.m_nStatus, 0) << emptyCompare.m_strErr;
  EXPECT_EQ(emptyCompare.m_strOut, "equivalent\n");
  // Every string is rejected, the empty string included, and the run still exits 0.
  const CProcessResult emptyRun = Cli({"run", m_dir + "/e.grammar"}, "a\n@\n");
  EXPECT_EQ(emptyRun.m_nStatus, 0) << emptyRun.m_strErr;
  EXPECT_EQ(emptyRun.m_strOut, "rejected\ta\nrejected\t@\n");

  // Converted one way and back, the language stays.
  const CProcessResult right = Cli({"convert", "--to", "right", Example("left-linear"), "-o", m_dir + "/r.grammar"});
  EXPECT_EQ(right.m_nStatus, 0) << right.m_strErr;
  // Comparing the grammar with its right-linear conversion checks that the language survived the
  // conversion.
  const CProcessResult same = Cli({"compare", Example("left-linear"), m_dir + "/r.grammar"});
  EXPECT_EQ(same.m_strOut, "equivalent\n");
  // Three variables for (a+b)(a+b)*: the minimal DFA's grammar has two,
  // the smallest found one (S->aS|bS|a|b).
  const CProcessResult smallest = Cli({"convert", "--to", "smallest", Example("ends-in-a-or-b")});
  EXPECT_EQ(smallest.m_nStatus, 0);
  // The expected answer has one variable and lists its productions in the order a, aS, b, bS.
  EXPECT_EQ(smallest.m_strOut, "variables: S\nterminals: a b\nstart: S\nS -> a\nS -> aS\nS -> b\nS -> bS\n");
}

TEST_F(CliProgramTest, CompareNamesTheShortestCounterexample) {
  const std::string g = Example("ab-b-star-ab");
  const CProcessResult same = Cli({"compare", g, "-e", "@+abb*ab"});
  // Exit 0 means equivalent.
  EXPECT_EQ(same.m_nStatus, 0);
  EXPECT_EQ(same.m_strOut, "equivalent\n");
  const CProcessResult differ = Cli({"compare", "-e", "abb*ab", g});
  // When A is an expression and B a file, the counterexample names the file whose language holds
  // it, here the grammar g. With a single B, the line has no source prefix.
  EXPECT_EQ(differ.m_nStatus, 1);
  EXPECT_EQ(differ.m_strOut, "not equivalent: \"@\" is in " + g + " only\n");

  // With several B sources, each line starts with its source: the expression text, or "(standard
  // input)" for "-". The stdin grammar holds only the empty string, so the shortest difference
  // from g is "abab".
  const CProcessResult several =
      Cli({"compare", g, "-e", "@+abb*ab", "-e", "@+abab", "-"}, "variables: S\nstart: S\nS -> @\n");
  EXPECT_EQ(several.m_nStatus, 1);
  EXPECT_EQ(several.m_strOut,
            "@+abb*ab: equivalent\n"
            "@+abab: not equivalent: \"abbab\" is in " +
                g +
                " only\n"
                "(standard input): not equivalent: \"abab\" is in " +
                g + " only\n");

  const CProcessResult json = Cli({"compare", "--json", "-e", "ab", "-e", "ab+@", "-e", "b+ab"});
  EXPECT_EQ(json.m_nStatus, 1);
  // The first -e is A and is not printed. In each object "file" holds the B expression,
  // "counterexample" the shortest differing string, and "in" the side holding it. The exit status
  // is 1 because at least one B differs.
  EXPECT_EQ(json.m_strOut,
            "{\"file\": \"ab+@\", \"equivalent\": false, \"counterexample\": \"\", \"in\": \"second\"}\n"
            "{\"file\": \"b+ab\", \"equivalent\": false, \"counterexample\": \"b\", \"in\": \"second\"}\n");
}

// S -> aA | b with A -> b | @ gives exactly {a, b, ab}. The first strings are listed shortest
// first, and the counts give 0 strings of length 0, 2 of length 1 and 1 of length 2.
TEST_F(CliProgramTest, FactsGivesCountsAndFirstStrings) {
  const CProcessResult text =
      Cli({"facts", "-"}, "variables: S A\nterminals: a b\nstart: S\nS -> aA | b\nA -> b | @\n");
  EXPECT_EQ(text.m_nStatus, 0) << text.m_strErr;
  EXPECT_EQ(text.m_strOut,
            "empty: no\nfinite: yes, 3 strings\nminimal DFA states: 4\nfirst strings: a b ab\n"
            "counts by length 0-10: 0 2 1 0 0 0 0 0 0 0 0\n");
  // The count is null because the language is infinite. The per-length counts start at 16 for
  // length 5 and double with each length.
  const CProcessResult json = Cli({"facts", "--json", Example("fifth-from-last")});
  EXPECT_EQ(json.m_nStatus, 0);
  EXPECT_NE(json.m_strOut.find("\"empty\": false, \"finite\": false, \"count\": null, \"shortest\": [\"aaaaa\", "),
            std::string::npos)
      << json.m_strOut;
  EXPECT_NE(json.m_strOut.find("\"counts\": [0, 0, 0, 0, 0, 16, 32, 64, 128, 256, 512], \"min_dfa_states\": 32}\n"),
            std::string::npos)
      << json.m_strOut;
}

// -o onto a full disk: exit 2 with the reason, the old file byte for byte,
// nothing else left in the folder.
TEST_F(CliProgramTest, AnOutputOnAFullDiskFailsAndKeepsTheOldFile) {
  // Each old output file holds 142 '#' bytes and is written before the disk is filled, so its
  // survival can be checked byte for byte.
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty()) << "no temporary folder could be made";
  const std::string grammar = Example("ab-b-star-ab");
  const std::string old(142, '#');
  const std::vector<std::string> names = {"answer.grammar", "x.dot", "x.pdf"};
  for (const std::string& name : names) std::ofstream(disk.Path(name), std::ios::binary) << old;
  disk.Fill();
  const std::vector<std::vector<std::string>> cases = {
      {"convert", "--to", "right", "-o", disk.Path("answer.grammar"), grammar},
      {"grammar", "-o", disk.Path("answer.grammar"), "(a+b)*abb"},
      {"grammar", "-o", disk.Path("new.grammar"), "(a+b)*abb"},
      {"show", "dfa", grammar, "-o", disk.Path("x.dot")},
      {"show", "nfa", grammar, "-o", disk.Path("x.pdf")},
  };
  for (const std::vector<std::string>& args : cases) {
    // The output path is the argument right after "-o". Each case in the list contains one.
    const std::string& out = *(std::find(args.begin(), args.end(), "-o") + 1);
    const CProcessResult r = Cli(args);
    EXPECT_EQ(r.m_nStatus, 2) << out;
    // The error line is the output path, a colon, and the reason the disk object reports.
    EXPECT_EQ(r.m_strErr, out + ": " + disk.Reason() + "\n");
    EXPECT_EQ(r.m_strOut, "");
    std::vector<std::string> left = disk.Names();
    // The listing is sorted so that only the set of names matters. Exactly the three old files
    // must remain, so "new.grammar" must not have been left behind.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"answer.grammar", "x.dot", "x.pdf"})) << out;
    for (const std::string& name : names) {
      std::ifstream in(disk.Path(name), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << name;
    }
  }
}

// -o into a device or a FIFO writes into it; "-" and /dev/stdout are
// standard output, here a pipe.
TEST_F(CliProgramTest, OutputGoesIntoDevicesFifosAndStandardOutput) {
  const std::string grammar = Example("ab-b-star-ab");
  // These reference answers are written to standard output and to a regular file, for comparison
  // with the other outputs below.
  const CProcessResult text = Cli({"grammar", "a*"});
  ASSERT_EQ(text.m_nStatus, 0);
  const CProcessResult dotFile = Cli({"show", "dfa", grammar, "-o", m_dir + "/file.dot"});
  ASSERT_EQ(dotFile.m_nStatus, 0) << dotFile.m_strErr;
  const std::string dot = Read("file.dot");
  ASSERT_NE(dot, "");

  // "-" and /dev/stdout both mean standard output, which RunProgram makes a pipe. The picture case
  // passes --format dot, because neither name has an extension.
  for (const char* out : {"-", "/dev/stdout"}) {
    const CProcessResult r = Cli({"grammar", "-o", out, "a*"});
    EXPECT_EQ(r.m_nStatus, 0) << out << r.m_strErr;
    EXPECT_EQ(r.m_strOut, text.m_strOut) << out;
    const CProcessResult picture = Cli({"show", "dfa", grammar, "-o", out, "--format", "dot"});
    EXPECT_EQ(picture.m_nStatus, 0) << out << picture.m_strErr;
    EXPECT_EQ(picture.m_strOut, dot) << out;
  }

  // A device node of the test's own: it stays a device.
  const std::string node = m_dir + "/node";
  // Creating a character device usually needs privileges, so this part runs only when mknod
  // succeeds. Afterwards the node must still be a character device and not a regular file.
  if (::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    const CProcessResult r = Cli({"grammar", "-o", node, "a*"});
    EXPECT_EQ(r.m_nStatus, 0) << r.m_strErr;
    struct stat info {};
    ASSERT_EQ(::stat(node.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }

  const std::string fifo = m_dir + "/pipe.dot";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // With no reader on the FIFO, the program must fail with exit 2 and a message instead of
  // blocking.
  const CProcessResult alone = Cli({"show", "dfa", grammar, "-o", fifo});
  EXPECT_EQ(alone.m_nStatus, 2);
  EXPECT_EQ(alone.m_strErr, fifo + ": No program is reading from this FIFO.\n");
  std::string got;
  // The reader thread blocks opening the FIFO until a writer appears. Each attempt that finds no
  // reader yet fails and is retried 10 ms later, up to 200 times. A successful write ends with end
  // of file for the reader, so join returns.
  std::thread reader([&] { got = Read("pipe.dot"); });
  CProcessResult r;
  for (int attempt = 0; attempt < 200; ++attempt) {
    r = Cli({"show", "dfa", grammar, "-o", fifo});
    if (r.m_nStatus == 0) break;
    ::usleep(10000);
  }
  reader.join();
  EXPECT_EQ(r.m_nStatus, 0) << r.m_strErr;
  EXPECT_EQ(got, dot);
  struct stat info {};
  ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
  // The FIFO must still be a FIFO, so the program wrote into it rather than replacing it.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A closed or unreadable standard input is reported by its reason.
TEST_F(CliProgramTest, AClosedOrUnreadableStandardInputIsReported) {
  const std::string grammar = Example("ab-b-star-ab");
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"exec \"$0\" facts - <&-", "(standard input): Bad file descriptor\n"},
      {"exec \"$0\" facts - </", "(standard input): Is a directory\n"},
      {"exec \"$0\" run \"$1\" <&-", "(standard input): Bad file descriptor\n"},
      {"exec \"$0\" show dfa - </", "(standard input): Is a directory\n"},
  };
  for (const auto& c : cases) {
    const CProcessResult r = RunProgram("/bin/sh", {"-c", c.script, kProgram, grammar});
    // Both failures exit 2, give the system's reason after "(standard input)", and print nothing
    // on standard output.
    EXPECT_EQ(r.m_nStatus, 2) << c.script;
    EXPECT_EQ(r.m_strErr, c.error) << c.script;
    EXPECT_EQ(r.m_strOut, "") << c.script;
  }
}

// A teacher's batch: one answer that cannot be read costs its own line, the
// others are still compared, and the exit status says so at the end.  A key
// that cannot be read stops the command at once.
TEST_F(CliProgramTest, ABatchGoesOnPastAnswersThatCannotBeRead) {
  const std::string key = Example("ab-b-star-ab");
  const std::string broken = Write("broken.grammar", "variables: S\nterminals: a\nstart: S\nS -> aX\n");
  const std::string missing = m_dir + "/missing.grammar";
  // The key comes first. The B sources are then compared in argument order, with files and -e
  // expressions mixed as given. An unreadable B gets its own "error:" line and the rest still run.
  const CProcessResult batch = Cli({"compare", key, "-e", "@+abb*ab", broken, missing, "-e", "ab)", "-e", "abab"});
  // Exit 2 because some answers could not be read, even though others were compared.
  EXPECT_EQ(batch.m_nStatus, 2);
  EXPECT_EQ(batch.m_strOut, "@+abb*ab: equivalent\n" + broken + ": error: Line 4: " + kBrokenReason + "\n" + missing +
                                ": error: No such file or directory\n"
                                "ab): error: unbalanced ')' at column 3\n"
                                "abab: not equivalent: \"@\" is in " +
                                key + " only\n");
  EXPECT_EQ(batch.m_strErr, broken + ":4: " + kBrokenReason + "\n" + missing +
                                ": No such file or directory\n"
                                "expression:3: unbalanced ')'\n");

  const CProcessResult json = Cli({"compare", "--json", key, missing, "-e", "@+abb*ab"});
  EXPECT_EQ(json.m_nStatus, 2);
  // An unreadable B gives an object whose comparison members are null and that adds an "error"
  // member.
  EXPECT_EQ(json.m_strOut,
            "{\"file\": \"" + missing +
                "\", \"equivalent\": null, \"counterexample\": null, \"in\": null, \"error\": \"No such "
                "file or directory\"}\n"
                "{\"file\": \"@+abb*ab\", \"equivalent\": true, \"counterexample\": null, \"in\": null}\n");

  // When the key itself cannot be read, nothing is compared: standard output stays empty and only
  // the key's error is reported.
  const CProcessResult noKey = Cli({"compare", broken, "-e", "@+abb*ab", key});
  EXPECT_EQ(noKey.m_nStatus, 2);
  EXPECT_EQ(noKey.m_strOut, "");
  EXPECT_EQ(noKey.m_strErr, broken + ":4: " + kBrokenReason + "\n");
}

TEST_F(CliProgramTest, RunGoesOnPastStringsFilesThatCannotBeRead) {
  const std::string grammar = Example("ab-b-star-ab");
  const std::string first = Write("first.txt", "abab +\nab -\n");
  const std::string bad = Write("bad.txt", "ab\nab maybe\n");
  const std::string second = Write("second.txt", "@\n");
  // With several strings files, each output line starts with its file name. A bad file is refused
  // as a whole, so its valid first line "ab" gives no result, while the next file still runs.
  const CProcessResult text = Cli({"run", grammar, first, bad, second});
  EXPECT_EQ(text.m_nStatus, 2);
  EXPECT_EQ(text.m_strOut, first + ": accepted\tabab\tas expected\n" + first + ": rejected\tab\tas expected\n" + bad +
                               ": error: Line 2: 'maybe' is no expectation: write accept, reject, + or -.\n" + second +
                               ": accepted\t@\n");
  EXPECT_EQ(text.m_strErr, bad + ":2: 'maybe' is no expectation: write accept, reject, + or -.\n");
  const CProcessResult json = Cli({"run", "--json", grammar, bad, second});
  EXPECT_EQ(json.m_nStatus, 2);
  // In JSON, the refused file gives one object holding only "file" and "error", and each result
  // object gains a "file" member.
  EXPECT_EQ(json.m_strOut,
            "{\"file\": \"" + bad +
                "\", \"error\": \"Line 2: 'maybe' is no expectation: write accept, reject, + or -.\"}\n{\"file\": \"" +
                second + "\", \"string\": \"\", \"accepted\": true, \"expected\": null}\n");
}

// Each error is one line, its place given once: SOURCE:LINE:COLUMN: TEXT.
TEST_F(CliProgramTest, ErrorsNameTheirPlaceOnce) {
  const std::string broken = Write("broken.grammar", "variables: S\nterminals: a\nstart: S\nS -> aX\n");
  const struct {
    std::vector<std::string> args;
    std::string error;  // the whole of standard error
  } cases[] = {
      {{"grammar", "(a+b"}, "expression:1: unbalanced '('\n"},
      {{"grammar", "a)"}, "expression:2: unbalanced ')'\n"},
      {{"grammar", "a+"}, "expression:3: expected a symbol or '(' after '+'\n"},
      {{"compare", broken, "-e", "ab)"}, broken + ":4: " + kBrokenReason + "\n"},
      {{"show", "dfa", broken}, broken + ":4: " + kBrokenReason + "\n"},
      {{"facts", broken}, broken + ":4: " + kBrokenReason + "\n"},
  };
  for (const auto& c : cases) {
    const CProcessResult r = Cli(c.args);
    EXPECT_EQ(r.m_nStatus, 2) << c.args[1];
    EXPECT_EQ(r.m_strErr, c.error) << c.args[1];
  }
}

TEST_F(CliProgramTest, FactsCountOneStringInTheSingular) {
  const CProcessResult one = Cli({"facts", "-"}, "variables: S\nterminals: a\nstart: S\nS -> a\n");
  EXPECT_EQ(one.m_nStatus, 0) << one.m_strErr;
  // One string is written as "1 string" without the plural s.
  EXPECT_EQ(one.m_strOut,
            "empty: no\nfinite: yes, 1 string\nminimal DFA states: 3\nfirst strings: a\n"
            "counts by length 0-10: 0 1 0 0 0 0 0 0 0 0 0\n");
}

// Bad input and usage: a clear message, nothing on standard output, exit 2.
TEST_F(CliProgramTest, BadInputIsRefusedWithItsReason) {
  const std::string fifo = m_dir + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string grammar = Example("ab-b-star-ab");
  const std::string binary = Write("binary.grammar", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  const std::string nul = Write("nul.grammar", std::string("variables: S\n\0terminals: a\n", 26));
  const std::string broken = Write("broken.grammar", "variables: S\nterminals: a\nstart: S\nS -> aX\n");
  const std::string nulStrings = Write("nul.txt", std::string("ab\na\0b\n", 7));
  // 1 << 20 = 1048576 characters on one line, far past the 10000-character limit.
  const std::string longLine = Write("long.txt", std::string(1 << 20, 'a') + "\n");
  std::string manyLines;
  for (int i = 0; i < 1000000; ++i) manyLines += "a\n";
  const std::string many = Write("many.txt", manyLines);
  // Only blank and whitespace-only lines: no string at all, so the message gives no line number.
  const std::string empty = Write("empty.txt", "\n  \n");

  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string error;  // the first line of standard error, whole
  } cases[] = {
      {{}, "", "orvex-cli: a subcommand is missing."},
      {{"frobnicate"}, "", "orvex-cli: unknown subcommand 'frobnicate'"},
      {{"--frobnicate"}, "", "orvex-cli: unknown option '--frobnicate'"},
      {{"show", "--frobnicate", "dfa", grammar}, "", "orvex-cli show: unknown option '--frobnicate'"},
      {{"show", "dfa", grammar, "-o"}, "", "orvex-cli show: the option '-o' needs a value"},
      {{"run", "--json=yes", grammar}, "", "orvex-cli run: the option '--json' takes no value"},
      {{"show", "pda", grammar}, "", "orvex-cli show: unknown automaton 'pda': choose nfa, dfa or min"},
      {{"show", "dfa"}, "", "orvex-cli show: expected an automaton (nfa, dfa or min) and a FILE"},
      {{"show", "dfa", grammar, "--layout", "round"},
       "",
       "orvex-cli show: unknown layout 'round': choose classic or layered"},
      {{"show", "dfa", grammar, "-o", m_dir + "/out.jpeg"},
       "",
       "orvex-cli show: '" + m_dir +
           "/out.jpeg': choose a name ending in .png, .svg, .pdf, .dot or .gv, or give --format"},
      {{"show", "dfa", m_dir + "/missing.grammar"}, "", m_dir + "/missing.grammar: No such file or directory"},
      {{"show", "dfa", m_dir}, "", m_dir + ": It is a folder, not a file."},
      {{"show", "dfa", fifo}, "", fifo + ": It is not a regular file."},
      {{"show", "dfa", binary}, "", binary + ":3: the file holds a NUL byte: it is not a text file."},
      {{"show", "dfa", nul}, "", nul + ":2: the file holds a NUL byte: it is not a text file."},
      {{"show", "dfa", broken}, "", broken + ":4: " + kBrokenReason},
      {{"show", "dfa", "-"}, "", "(standard input): The file holds no grammar: it is empty or has only comments."},
      {{"run", grammar, nulStrings}, "", nulStrings + ":2: the line holds a NUL byte: this is not a text file."},
      {{"run", grammar},
       "ab\n\xC3\xA9t\xC3\xA9\n",
       "(standard input):2: the line holds a character outside ASCII; strings are made of terminals a-z."},
      {{"run", grammar, longLine}, "", longLine + ":1: the string is longer than 10000 characters."},
      {{"run", grammar, many}, "", many + ":100001: more than 100000 strings."},
      {{"run", grammar, empty}, "", empty + ": there are no strings to run (write @ for the empty string)."},
      {{"run", grammar},
       "ab \n",
       "(standard input):1: the expectation is missing after the blank: accept, reject, + or -."},
      {{"run", grammar},
       "ab\nab maybe\n",
       "(standard input):2: 'maybe' is no expectation: write accept, reject, + or -."},
      {{"run", grammar}, " ab\n", "(standard input):1: the line starts with a blank; write @ for the empty string."},
      {{"run", "-", "-"}, "", "orvex-cli run: the grammar and the strings cannot both come from standard input"},
      {{"run", grammar, fifo}, "", fifo + ": It is not a regular file."},
      {{"substrings", grammar, "abz"}, "", "string:3: Unknown identifier z"},
      {{"substrings", grammar, "a\xC3\xA9"}, "", "string:2: Unknown identifier \xC3\xA9"},
      {{"substrings", grammar, std::string(301, 'a')}, "", "string: longer than 300 characters."},
      {{"grammar", "(a+b"}, "", "expression:1: unbalanced '('"},
      {{"grammar", "a+"}, "", "expression:3: expected a symbol or '(' after '+'"},
      {{"grammar", "a", "b"}, "", "orvex-cli grammar: too many arguments"},
      {{"compare", grammar, "-e", "ab)"}, "", "expression:3: unbalanced ')'"},
      {{"compare", grammar, "-e"}, "", "orvex-cli compare: the option '-e' needs a value"},
      {{"regex", "--union", "&", grammar}, "", "orvex-cli regex: unknown union sign '&': choose + or |"},
      {{"convert", grammar}, "", "orvex-cli convert: --to right, left or smallest is required"},
      {{"convert", "--to", "up", grammar}, "", "orvex-cli convert: unknown kind 'up': choose right, left or smallest"},
      {{"convert", "--to", "left", broken}, "", broken + ":4: " + kBrokenReason},
      {{"compare", grammar}, "", "orvex-cli compare: expected A and at least one B (files or -e EXPR)"},
      {{"compare", grammar, m_dir + "/missing.grammar"}, "", m_dir + "/missing.grammar: No such file or directory"},
      {{"facts", "--json", nul}, "", nul + ":2: the file holds a NUL byte: it is not a text file."},
  };
  for (const auto& c : cases) {
    std::string what;
    // Each argument is cut to 40 characters, so long ones like the 301 'a's keep the failure
    // message short.
    for (const std::string& arg : c.args) what += arg.substr(0, 40) + " ";
    const CProcessResult r = Cli(c.args, c.input);
    EXPECT_EQ(r.m_nStatus, 2) << what << "\n" << r.m_strErr;
    EXPECT_EQ(r.m_strOut, "") << what;
    // Only standard error's first line, up to the first newline, is compared with the whole
    // expected text. Anything after it is not checked.
    EXPECT_EQ(r.m_strErr.substr(0, r.m_strErr.find('\n')), c.error) << what;
  }
}

}  // namespace
