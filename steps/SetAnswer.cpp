// Reading and judging a typed NFA set.
//
// The text is checked before it is read: too long, non-ASCII or control
// characters refuse it at once, so no answer costs more than MAX_LENGTH
// characters of work.  Then at most one pair of braces around the whole,
// and names separated by commas and blanks (blanks are free, order and
// repetition carry no meaning).  Every name must be a state of the NFA;
// a lone input symbol gets its own hint, since typing the symbol read is
// the likeliest slip.  Nothing is judged until the whole text parses.
#include "steps/SetAnswer.h"

#include <algorithm>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

const char* const kExample = "type the states the step reaches, such as {B, @} or B,@ ({} for the empty set)";

}  // namespace

bool CSetAnswer::Parse(const CNfa& nfa, const CString& text, std::vector<int>& positions, CString& hint) {
  if (static_cast<int>(text.size()) > MAX_LENGTH) {
    hint = "The answer is too long (" + std::to_string(text.size()) + " characters): " + kExample + ".";
    return false;
  }
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      hint = "The answer holds a character that is not plain ASCII: " + CString(kExample) + ".";
      return false;
    }
    if (u < 0x20 && !IsBlank(c)) {
      hint = "The answer holds a control character: " + CString(kExample) + ".";
      return false;
    }
  }
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) {
    ++begin;
  }
  while (end > begin && IsBlank(text[end - 1])) {
    --end;
  }
  if (begin == end) {
    hint = "The answer is empty: " + CString(kExample) + ".";
    return false;
  }
  const bool open = text[begin] == '{';
  // A lone "{" opens without closing: its last character is no '}'.
  const bool close = text[end - 1] == '}';
  if (open != close) {
    hint = "Unbalanced brace: a set in braces opens with { and closes with }.";
    return false;
  }
  if (open) {
    ++begin;
    --end;
  }
  if (std::find_if(text.begin() + static_cast<std::ptrdiff_t>(begin), text.begin() + static_cast<std::ptrdiff_t>(end),
                   [](char c) { return c == '{' || c == '}'; }) != text.begin() + static_cast<std::ptrdiff_t>(end)) {
    hint = "Unbalanced brace: only one pair of braces, around the whole set.";
    return false;
  }

  // Names separated by commas and blanks.  Two commas with nothing
  // between them, or a comma at either end, are a slip worth naming.
  std::vector<int> found;
  bool sawName = false;
  bool afterComma = false;
  for (std::size_t k = begin; k < end;) {
    if (IsBlank(text[k])) {
      ++k;
      continue;
    }
    if (text[k] == ',') {
      if (!sawName || afterComma) {
        hint = "A comma with no state before it: " + CString(kExample) + ".";
        return false;
      }
      afterComma = true;
      ++k;
      continue;
    }
    std::size_t stop = k;
    while (stop < end && !IsBlank(text[stop]) && text[stop] != ',') {
      ++stop;
    }
    const CString name = text.substr(k, stop - k);
    const int at = nfa.FindState(name);
    if (at < 0) {
      const bool symbol =
          name.size() == 1 && std::find(nfa.m_symbols.begin(), nfa.m_symbols.end(), name[0]) != nfa.m_symbols.end();
      hint = symbol ? name + " is an input symbol, not a state: " + kExample + "."
                    : "There is no state " + name + " in the NFA: " + kExample + ".";
      return false;
    }
    found.push_back(at);
    sawName = true;
    afterComma = false;
    k = stop;
  }
  if (afterComma) {
    hint = "A comma with no state after it: " + CString(kExample) + ".";
    return false;
  }
  if (!sawName && !open) {
    hint = "The answer holds no state: " + CString(kExample) + ".";
    return false;
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  positions = std::move(found);
  return true;
}

CSetAnswer::Verdict CSetAnswer::Judge(const CSubsetSteps& steps, int step, const CString& text) {
  Verdict verdict;
  if (step < 0 || step >= steps.Count()) {
    verdict.hint = "There is no step to answer here.";
    return verdict;
  }
  std::vector<int> answer;
  if (!Parse(steps.Nfa(), text, answer, verdict.hint)) {
    return verdict;
  }
  const CSubsetSteps::Step taken = steps.GetStep(step);
  const std::vector<int> expected = taken.target < 0 ? std::vector<int>() : steps.SetOf(taken.target);
  verdict.judged = true;
  verdict.right = answer == expected;
  if (verdict.right) {
    return verdict;
  }

  // The moves of each member of the set moved, on the symbol read, in
  // one pass over the table.
  const CNfa& nfa = steps.Nfa();
  const char symbol = nfa.m_symbols[static_cast<std::size_t>(taken.symbol)];
  const std::vector<int> members = steps.SetOf(taken.from);
  std::vector<int> rank(static_cast<std::size_t>(nfa.m_nStates), -1);
  for (std::size_t k = 0; k < members.size(); ++k) {
    rank[static_cast<std::size_t>(members[k])] = static_cast<int>(k);
  }
  std::vector<std::vector<int>> reached(members.size());
  for (int e = 0; e < nfa.m_transitions.m_nCount; ++e) {
    const CTransition& edge = nfa.m_transitions.m_items[static_cast<std::size_t>(e)];
    if (edge.m_chSymbol != symbol) {
      continue;
    }
    const int from = nfa.FindState(edge.m_strFrom);
    if (from < 0 || rank[static_cast<std::size_t>(from)] < 0) {
      continue;
    }
    for (int t = 0; t < edge.m_nTargets; ++t) {
      const int to = nfa.FindState(edge.GetTarget(t));
      std::vector<int>& into = reached[static_cast<std::size_t>(rank[static_cast<std::size_t>(from)])];
      if (to >= 0 && std::find(into.begin(), into.end(), to) == into.end()) {
        into.push_back(to);
      }
    }
  }
  // A set of hundreds of members is summed up after the first few.
  constexpr std::size_t kShown = 8;
  for (std::size_t k = 0; k < members.size() && k < kShown; ++k) {
    std::vector<int>& into = reached[k];
    std::sort(into.begin(), into.end());
    CString targets;
    for (std::size_t t = 0; t < into.size(); ++t) {
      targets += (t == 0                 ? ""
                  : t + 1 == into.size() ? " and "
                                         : ", ") +
                 nfa.m_states[static_cast<std::size_t>(into[t])].m_strName;
    }
    verdict.hint += CString(k == 0 ? "From " : "; from ") +
                    nfa.m_states[static_cast<std::size_t>(members[k])].m_strName + " on " + CString(1, symbol) +
                    " you reach " + (into.empty() ? CString("nothing") : targets);
  }
  if (members.size() > kShown) {
    verdict.hint += "; and so on for the " + std::to_string(members.size() - kShown) + " other states of the set";
  }
  if (members.empty()) {
    verdict.hint = CSubsetSteps::StateName(taken.from) + " stands for the empty set, which reaches nothing";
  }
  return verdict;
}
