// CGrammar::Derives and DeriveFrom: the first derivation in depth-first order,
// for right- and left-linear grammars, without exponential backtracking.
#include <random>
#include <string>

#include "TestGrammars.h"

namespace {

struct DeriveCase {
  std::initializer_list<const char*> productions;
  const char* text;
  std::vector<CString> steps;  // empty: not derived
};

TEST(DerivesTest, FindsTheFirstDerivationInGrammarOrder) {
  const DeriveCase cases[] = {
      // The worked example.
      {{"S->aS", "S->b", "S->@"}, "@", {"S->@"}},
      {{"S->aS", "S->b", "S->@"}, "ab", {"S->aS", "S->b"}},
      {{"S->aS", "S->b", "S->@"}, "b", {"S->b"}},
      {{"S->aS", "S->b", "S->@"}, "a", {"S->aS", "S->@"}},
      {{"S->aS", "S->b", "S->@"}, "", {"S->@"}},
      {{"S->aS", "S->b", "S->@"}, "ba", {}},
      // Left-linear.
      {{"S->Sa", "S->b"}, "baa", {"S->Sa", "S->Sa", "S->b"}},
      {{"S->Sa", "S->b"}, "ba", {"S->Sa", "S->b"}},
      {{"S->Sa", "S->b"}, "b", {"S->b"}},
      {{"S->Sa", "S->b"}, "aa", {}},
      {{"S->Sa", "S->b"}, "a", {}},
      {{"S->Sa", "S->b"}, "@", {}},
      // Several terminals per step, several variables.
      {{"S->abA", "A->bS", "A->c"}, "abbabc", {"S->abA", "A->bS", "S->abA", "A->c"}},
      {{"S->Aab", "A->Sb", "A->c"}, "cab", {"S->Aab", "A->c"}},
      // Ambiguous: the production listed first wins at every step.
      {{"S->aA", "S->aB", "A->b", "B->b"}, "ab", {"S->aA", "A->b"}},
      {{"S->aB", "S->aA", "A->b", "B->b"}, "ab", {"S->aB", "B->b"}},
      {{"S->aS", "S->a", "S->aa"}, "aa", {"S->aS", "S->a"}},
      {{"S->aa", "S->aS", "S->a"}, "aa", {"S->aa"}},
      // A dead end is left for the next production.
      {{"S->aA", "S->aB", "A->c", "B->b"}, "ab", {"S->aB", "B->b"}},
      {{"S->Ab", "S->Bb", "A->c", "B->a"}, "ab", {"S->Bb", "B->a"}},
  };
  for (const DeriveCase& c : cases) {
    const CGrammar grammar = MakeGrammar(c.productions);
    int depth = 0;
    std::vector<int> path;
    const bool derived = grammar.Derives(c.text, depth, path);
    SCOPED_TRACE(std::string("text \"") + c.text + "\", first production " + *c.productions.begin());
    ASSERT_EQ(derived, !c.steps.empty());
    if (derived) {
      EXPECT_EQ(StepTexts(grammar, depth, path), c.steps);
    }
  }
}

// Texts that must never be derived although a right side equals them, or
// although their letters could be matched one by one.
TEST(DerivesTest, RefusesTextsHoldingCharactersThatAreNotTerminals) {
  struct Bad {
    std::initializer_list<const char*> productions;
    const char* text;
  };
  const Bad cases[] = {
      {{"A->aB", "B->b"}, "aB"},  // a capital letter equal to the right side
      {{"A->Ba", "B->b"}, "Ba"},  // the same, left-linear
      {{"S->ab", "S->@"}, "a@"},  // '@' inside a text is not the empty string
      {{"S->ab", "S->@"}, "@@"},
      {{"S->ab"}, "ab "},  // a blank
      {{"S->ab"}, "ac"},   // a small letter that is no terminal
      {{"S->aS", "S->@"}, "a\xe1"},
  };
  for (const Bad& c : cases) {
    const CGrammar grammar = MakeGrammar(c.productions);
    int depth = 0;
    std::vector<int> path;
    EXPECT_FALSE(grammar.Derives(c.text, depth, path)) << c.text;
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(path.empty());
  }
  // A NUL byte inside the text, which a C string cannot carry.
  const CGrammar grammar = MakeGrammar({"S->aS", "S->@"});
  int depth = 0;
  std::vector<int> path;
  EXPECT_FALSE(grammar.Derives(CString("a\0a", 3), depth, path));
  EXPECT_TRUE(grammar.Derives("aa", depth, path));
}

TEST(DerivesTest, DeriveFromStartsAtTheGivenVariableAndStep) {
  const CGrammar grammar = MakeGrammar({"S->aA", "A->bA", "A->c"});
  std::vector<int> path = {7, 7};
  int depth = 1;
  ASSERT_TRUE(grammar.DeriveFrom("bbc", depth, path, 'A'));
  EXPECT_EQ(depth, 3);
  EXPECT_EQ(path, (std::vector<int>{7, 1, 1, 2}));
  // A failure leaves depth and path alone; so do a negative depth and a
  // variable without productions.
  for (char variable : {'A', 'S', 'Z', '@'}) {
    depth = 1;
    EXPECT_FALSE(grammar.DeriveFrom("bba", depth, path, variable));
    EXPECT_EQ(depth, 1);
  }
  depth = -1;
  EXPECT_FALSE(grammar.DeriveFrom("c", depth, path, 'A'));
  EXPECT_EQ(path, (std::vector<int>{7, 1, 1, 2}));
}

TEST(DerivesTest, AGrammarWithoutStartOrProductionsDerivesNothing) {
  CGrammar grammar;
  int depth = 0;
  std::vector<int> path;
  EXPECT_FALSE(grammar.Derives("@", depth, path));
  EXPECT_FALSE(grammar.Derives("", depth, path));
  grammar.AddVariable('S');
  grammar.AddTerminal('a');
  CString reason;
  ASSERT_TRUE(grammar.AddProduction("S->a", reason));
  EXPECT_FALSE(grammar.Derives("a", depth, path));  // no start variable yet
  ASSERT_TRUE(grammar.SetStart('S'));
  EXPECT_TRUE(grammar.Derives("a", depth, path));
}

// A right side of one variable is never stored, but the fields are public;
// such a production must not make the search loop.
TEST(DerivesTest, AUnitProductionWrittenIntoTheFieldsDoesNotLoop) {
  CGrammar grammar = MakeGrammar({"S->aS", "S->b"});
  grammar.m_productions[2].SetFromText("S->S");
  grammar.m_productions[3].SetFromText("S->b");
  grammar.m_nProductions = 4;
  int depth = 0;
  std::vector<int> path;
  EXPECT_TRUE(grammar.Derives("aab", depth, path));
  EXPECT_EQ(StepTexts(grammar, depth, path), (std::vector<CString>{"S->aS", "S->aS", "S->b"}));
  EXPECT_FALSE(grammar.Derives("aa", depth, path));
}

TEST(DerivesTest, LongTextsGiveLongDerivations) {
  const CGrammar right = MakeGrammar({"S->aS", "S->@"});
  const CGrammar left = MakeGrammar({"S->Sa", "S->b"});
  const CString as(300, 'a');
  int depth = 0;
  std::vector<int> path;
  ASSERT_TRUE(right.Derives(as, depth, path));
  EXPECT_EQ(depth, 300);
  EXPECT_EQ(Replay(right, depth, path), as);
  depth = 0;
  ASSERT_TRUE(left.Derives("b" + as, depth, path));
  EXPECT_EQ(depth, 300);
  EXPECT_EQ(Replay(left, depth, path), "b" + as);
  depth = 0;
  EXPECT_FALSE(left.Derives(as + "b", depth, path));
  EXPECT_EQ(depth, 0);
}

// --- Differential tests ------------------------------------------------------

// The search as a plain transcription, without memo: exponential, but the
// reference for which derivation is the first.
bool PlainDeriveFrom(const CGrammar& grammar, const CString& rest, int& depth, std::vector<int>& path, char variable) {
  for (int p = 0; p < grammar.m_nProductions; ++p) {
    const CProduction& production = grammar.m_productions[p];
    if (production.GetLeft()[0] != variable) {
      continue;
    }
    CString r = rest;
    bool complete = false;
    char next = variable;
    if (!production.Consume(r, complete, next)) {
      continue;
    }
    if (complete) {
      path.at(static_cast<std::size_t>(depth)) = p;
      return true;
    }
    int d = depth + 1;
    if (PlainDeriveFrom(grammar, r, d, path, next)) {
      path.at(static_cast<std::size_t>(depth)) = p;
      depth = d;
      return true;
    }
  }
  return false;
}

// Whether `variable` derives `s`, straight from the meaning of the
// productions (w, wB, Bw, @), without Consume.
bool Generates(const CGrammar& grammar, char variable, const CString& s) {
  for (int p = 0; p < grammar.m_nProductions; ++p) {
    const CString left = grammar.m_productions[p].GetLeft();
    const CString right = grammar.m_productions[p].GetRight();
    if (left[0] != variable) {
      continue;
    }
    if (right == "@") {
      if (s.empty()) return true;
    } else if (IsVariableSymbol(right.back())) {  // w B
      const CString w = right.substr(0, right.size() - 1);
      if (s.compare(0, w.size(), w) == 0 && s.size() >= w.size() &&
          Generates(grammar, right.back(), s.substr(w.size()))) {
        return true;
      }
    } else if (IsVariableSymbol(right[0])) {  // B w
      const CString w = right.substr(1);
      if (s.size() >= w.size() && s.compare(s.size() - w.size(), w.size(), w) == 0 &&
          Generates(grammar, right[0], s.substr(0, s.size() - w.size()))) {
        return true;
      }
    } else if (s == right) {
      return true;
    }
  }
  return false;
}

// A random grammar over S, A, B and a, b, built with the model's operations.
CGrammar RandomGrammar(std::mt19937& random, bool leftLinear) {
  CGrammar grammar;
  for (char c : CString("SAB")) grammar.AddVariable(c);
  for (char c : CString("ab")) grammar.AddTerminal(c);
  grammar.SetStart('S');
  auto pick = [&random](const CString& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  const int count = std::uniform_int_distribution<int>(2, 7)(random);
  for (int i = 0; i < count; ++i) {
    CString w(1, pick("ab"));
    if (random() % 3 == 0) w += pick("ab");
    CString right;
    switch (random() % 6) {
      case 0: right = "@"; break;
      case 1: right = w; break;
      default: right = leftLinear ? CString(1, pick("SAB")) + w : w + pick("SAB"); break;
    }
    CString reason;
    EXPECT_TRUE(grammar.AddProduction(CString(1, pick("SSAB")) + "->" + right, reason)) << reason;
  }
  return grammar;
}

TEST(DerivesTest, AgreesWithTheMeaningOfTheProductionsAndWithThePlainSearch) {
  std::mt19937 random(20261214);
  std::vector<CString> texts = {""};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].size() < 6) {
      texts.push_back(texts[k] + "a");
      texts.push_back(texts[k] + "b");
    }
  }
  int derived = 0;
  for (int round = 0; round < 300; ++round) {
    const CGrammar grammar = RandomGrammar(random, round % 2 == 1);
    for (const CString& text : texts) {
      const std::vector<CString> testedForms =
          text.empty() ? std::vector<CString>{"", "@"} : std::vector<CString>{text};
      for (const CString& tested : testedForms) {
        int depth = 0;
        std::vector<int> path;
        const bool result = grammar.Derives(tested, depth, path);
        ASSERT_EQ(result, Generates(grammar, 'S', text)) << "round " << round << ", text " << tested;
        if (!result) {
          continue;
        }
        ++derived;
        EXPECT_EQ(Replay(grammar, depth, path), text);
        int plainDepth = 0;
        std::vector<int> plainPath(16, -1);
        ASSERT_TRUE(PlainDeriveFrom(grammar, tested, plainDepth, plainPath, 'S'));
        ASSERT_EQ(depth, plainDepth);
        plainPath.resize(static_cast<std::size_t>(depth) + 1);
        ASSERT_EQ(path, plainPath) << "round " << round << ", text " << tested;
      }
    }
  }
  EXPECT_GT(derived, 1000);  // the rounds really exercise derivations
}

// Highly ambiguous grammars, where the memo cuts most of the search: the
// first derivation is still the plain search's.
TEST(DerivesTest, TheMemoKeepsTheFirstDerivationOnAmbiguousGrammars) {
  const CGrammar grammars[] = {
      MakeGrammar({"S->aS", "S->aA", "A->aS", "A->aA", "A->b"}),
      MakeGrammar({"S->aA", "S->aS", "A->aA", "A->aS", "A->ab", "S->bb"}),
      MakeGrammar({"S->Sa", "S->Aa", "A->Sa", "A->Aa", "A->b", "S->b"}),
      MakeGrammar({"S->Aa", "S->Sa", "S->Sb", "A->Sb", "A->Ab", "A->b", "S->a"}),
  };
  std::mt19937 random(7);
  for (const CGrammar& grammar : grammars) {
    for (int round = 0; round < 200; ++round) {
      const std::size_t length = 1 + random() % 13;
      CString text;
      for (std::size_t i = 0; i < length; ++i) text += random() % 4 == 0 ? 'b' : 'a';
      int depth = 0, plainDepth = 0;
      std::vector<int> path, plainPath(32, -1);
      const bool result = grammar.Derives(text, depth, path);
      ASSERT_EQ(result, PlainDeriveFrom(grammar, text, plainDepth, plainPath, 'S')) << text;
      if (result) {
        plainPath.resize(static_cast<std::size_t>(plainDepth) + 1);
        EXPECT_EQ(path, plainPath) << text;
        EXPECT_EQ(Replay(grammar, depth, path), text);
      }
    }
  }
}

// The search works out once what each production does to a rest from its
// right side's shape.  Right sides that no checked text gives (written into
// the fields), of every shape, in one grammar with both linearities: the
// search takes the same steps as CProduction::Consume in the plain search.
TEST(DerivesTest, RightSidesOfEveryShapeStepAsConsumeDoes) {
  CGrammar grammar = MakeGrammar({"S->aS", "B->b"});
  grammar.AddVariable('A');
  const char* const written[] = {"A->Aa",  "S->aAB", "S->@A", "A->Bab", "A->AaBb", "S->ab", "B->@",
                                 "A->aBb", "S->Ab",  "B->bC", "A->Cb",  "S->@",    "B->ba", "A->b"};
  int count = grammar.m_nProductions;
  for (const char* text : written) {
    grammar.m_productions[count++].SetFromText(text);
  }
  grammar.m_nProductions = count;
  std::vector<CString> texts = {"", "@"};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].size() < 6 && texts[k] != "@") {
      texts.push_back(texts[k] + "a");
      texts.push_back(texts[k] + "b");
    }
  }
  int derived = 0;
  for (const CString& text : texts) {
    for (char start : {'S', 'A', 'B'}) {
      int depth = 0, plainDepth = 0;
      std::vector<int> path, plainPath(32, -1);
      const bool result = grammar.DeriveFrom(text, depth, path, start);
      ASSERT_EQ(result, PlainDeriveFrom(grammar, text, plainDepth, plainPath, start)) << start << " " << text;
      if (result) {
        ++derived;
        plainPath.resize(static_cast<std::size_t>(plainDepth) + 1);
        EXPECT_EQ(path, plainPath) << start << " " << text;
      }
    }
  }
  EXPECT_GT(derived, 20);
}

// 100000 characters: the search keeps its pairs on a stack of its own, and a
// derivation of 100001 steps is found, replayed, and refused when the end is
// wrong, for either linearity.
TEST(DerivesTest, AHundredThousandCharactersNeedNoDeepStack) {
  const struct {
    std::initializer_list<const char*> productions;
    bool derived;
    bool fromTheEnd;  // the derivation reads the text backwards
  } cases[] = {
      {{"S->aS", "S->bS", "S->@"}, true, false},
      {{"S->Sa", "S->Sb", "S->@"}, true, true},
      // Ambiguous, and its strings end in b: every pair fails once.
      {{"S->aS", "S->aA", "A->aS", "A->aA", "A->b"}, false, false},
  };
  CString text(100000, 'a');
  text[50000] = 'b';
  for (const auto& c : cases) {
    const CGrammar grammar = MakeGrammar(c.productions);
    int depth = 0;
    std::vector<int> path;
    ASSERT_EQ(grammar.Derives(text, depth, path), c.derived);
    if (c.derived) {
      // Production 0 reads an a, 1 a b, and 2 ends the derivation.
      std::vector<int> expected;
      for (std::size_t k = 0; k < text.size(); ++k) {
        expected.push_back(text[c.fromTheEnd ? text.size() - 1 - k : k] == 'a' ? 0 : 1);
      }
      expected.push_back(2);
      EXPECT_EQ(depth, 100000);
      path.resize(static_cast<std::size_t>(depth) + 1);
      EXPECT_EQ(path, expected);
    } else {
      EXPECT_EQ(depth, 0);
    }
  }
}

}  // namespace
