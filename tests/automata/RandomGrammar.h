// Seeded random grammars and every short string over their terminals, for
// the tests where several engines must agree.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "TestGrammar.h"

// A random grammar over S, A, B, C and a, b, c, the one generator of the
// tests: each production's form is drawn below `forms`; below `empty` it is
// @, below `words` a word of one to three terminals, otherwise a word with a
// variable after it (LIN_RIGHT) or before it (LIN_LEFT).  With
// `startMayLack`, one grammar in eight has no start variable.
inline CGrammar RandomShapedGrammar(std::mt19937& random, int forms, int empty, int words, int linearity,
                                    bool startMayLack) {
  const std::string variables = std::string("SABC").substr(0, 1 + random() % 4);
  const std::string terminals = std::string("abc").substr(0, 1 + random() % 3);
  auto pick = [&](const std::string& from) { return from[random() % from.size()]; };
  auto word = [&]() {
    std::string w;
    for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) {
      w += pick(terminals);
    }
    return w;
  };
  std::vector<std::string> productions;
  for (int p = 1 + static_cast<int>(random() % 8); p > 0; --p) {
    std::string text = std::string(1, pick(variables)) + "->";
    const int form = static_cast<int>(random() % static_cast<unsigned>(forms));
    if (form < empty) {
      text += "@";
    } else if (form < words) {
      text += word();
    } else if (linearity == LIN_LEFT) {
      text += std::string(1, pick(variables)) + word();
    } else {
      text += word() + pick(variables);
    }
    productions.push_back(text);
  }
  const char start = startMayLack && random() % 8 == 0 ? EMPTY_SYMBOL : 'S';
  return MakeGrammar(variables, terminals, start, productions);
}

// Right-linear grammars mix in productions that fit either linearity; the
// others hold only those.
inline CGrammar RandomGrammar(std::mt19937& random, bool rightLinear) {
  return rightLinear ? RandomShapedGrammar(random, 20, 3, 10, LIN_RIGHT, true)
                     : RandomShapedGrammar(random, 20, 5, 20, LIN_RIGHT, true);
}

// Ninety-nine chains of 201 letters into A, B, C or D whose names of one
// length agree in their first and last characters and differ only in the
// middle letter, and A->@: long names that a hash of their ends cannot
// tell apart.
inline CGrammar ChainsAlikeAtBothEnds() {
  std::vector<std::string> productions;
  const std::string middle = "bcdefghijklmnopqrstuvwxyz";
  for (int p = 0; p < 99; ++p) {
    productions.push_back("S->" + std::string(100, 'a') + middle[p % 25] + std::string(100, 'a') + "ABCD"[p / 25]);
  }
  productions.push_back("A->@");
  return MakeGrammar("SABCD", "a" + middle, 'S', productions);
}

// Every string over `terminals` of length 0 ... `longest`, shortest first.
inline std::vector<std::string> AllStrings(const std::string& terminals, int longest) {
  std::vector<std::string> strings{""};
  for (size_t from = 0; from < strings.size(); ++from) {
    if (static_cast<int>(strings[from].size()) == longest) {
      continue;
    }
    for (char t : terminals) {
      strings.push_back(strings[from] + t);
    }
  }
  return strings;
}
