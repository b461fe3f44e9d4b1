// Fuzzer for String > Substrings Accepted: the first line (at most 40 bytes,
// any bytes at all) is the entered string, and the grammar is built from all
// the lines (FuzzOracle.h).  The collection and the run use small limits
// taken from the first byte, so the cut-off is reached often.
//   - CollectCandidates: distinct, non-empty subsequences of the string,
//     at most `limit` of them, the first `limit` of a longer collection, and
//     "truncated" exactly when the longer collection goes on;
//   - FindAcceptedSubstrings keeps exactly the strings the independent
//     reference derives, in the described order: "@", the whole string, then
//     each new candidate; its truncation flag is the collection's;
//   - every kept derivation replays to its string and is the one Derives
//     finds on its own (the run shares failures between its searches, which
//     must not change any answer);
//   - TestSubstrings on the collected candidates keeps the same list;
//   - the compact run the command keeps (CollectCandidateList,
//     TestCandidateList) has the same candidates, accepted strings and
//     derivations.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "FuzzOracle.h"
#include "substrings/SubstringRun.h"
#include "tests/reference/PlainSubstrings.h"

namespace {

using fuzz_oracle::Require;

constexpr std::size_t kLongestText = 40;

std::vector<CString> Texts(const CSubstringRun& run) {
  std::vector<CString> texts;
  for (const CAcceptedSubstring& a : run.m_accepted) {
    texts.push_back(a.m_strText);
  }
  return texts;
}

// Whether `part` is `whole` with some characters deleted.
bool IsSubsequence(const CString& part, const CString& whole) {
  std::size_t k = 0;
  for (char c : whole) {
    if (k < part.size() && part[k] == c) {
      ++k;
    }
  }
  return k == part.size();
}

void CheckCandidates(const CString& text, std::size_t limit, const std::vector<CString>& candidates, bool truncated) {
  Require(candidates.size() <= limit);
  std::set<CString> distinct;
  for (const CString& c : candidates) {
    Require(!c.empty() && IsSubsequence(c, text));
    Require(distinct.insert(c).second);
  }
  bool longerTruncated = false;
  const std::vector<CString> longer = CollectCandidates(text, limit + 1, &longerTruncated);
  Require(truncated == (longer.size() > limit));
  Require(std::equal(candidates.begin(), candidates.end(), longer.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<CString> lines = fuzz_oracle::Lines(data, size);
  const CString text = lines[0].substr(0, kLongestText);
  const std::size_t limit = 1 + (size ? data[0] % 64 : 0);
  const CGrammar g = fuzz_oracle::GrammarOf(lines);

  bool truncated = false;
  const std::vector<CString> candidates = CollectCandidates(text, limit, &truncated);
  CheckCandidates(text, limit, candidates, truncated);

  const CSubstringRun run = FindAcceptedSubstrings(g, text, limit);
  Require(run.m_bTruncated == truncated);

  // The kept list as described, from the reference.
  std::vector<CString> expected;
  if (g.GetStart() != EMPTY_SYMBOL) {
    fuzz_oracle::CReference reference(g);
    // The run tests the text "@" for the empty string, so an entered "@"
    // stands for it too.
    const auto derives = [&](const CString& t) {
      return reference.Derives(g.GetStart(), t == CString(1, EMPTY_SYMBOL) ? CString() : t);
    };
    if (derives(CString(1, EMPTY_SYMBOL))) {
      expected.push_back(CString(1, EMPTY_SYMBOL));
    }
    // An empty entered string is the empty string, listed once as "@".
    if (!text.empty() && derives(text)) {
      expected.push_back(text);
    }
    for (const CString& c : candidates) {
      if (std::find(expected.begin(), expected.end(), c) == expected.end() && derives(c)) {
        expected.push_back(c);
      }
    }
  }
  Require(Texts(run) == expected);

  for (const CAcceptedSubstring& a : run.m_accepted) {
    const CString wanted = a.m_strText == CString(1, EMPTY_SYMBOL) ? CString() : a.m_strText;
    CString produced;
    Require(fuzz_oracle::Replay(g, g.GetStart(), a.m_strSteps, produced) && produced == wanted);
    int depth = 0;
    std::vector<int> path;
    Require(g.Derives(a.m_strText, depth, path));
    Require(fuzz_oracle::StepsOf(g, depth, path) == a.m_strSteps);
  }

  Require(Texts(TestSubstrings(g, text, candidates)) == expected);

  bool compactTruncated = false;
  CTextList compact = CollectCandidateList(text, limit, &compactTruncated);
  Require(compact == candidates && compactTruncated == truncated);
  const CSubstringTable table = TestCandidateList(g, text, compact);
  Require(table.m_accepted.size() == run.m_accepted.size() && table.m_derivations.size() == run.m_accepted.size());
  for (std::size_t e = 0; e < run.m_accepted.size(); ++e) {
    Require(table.m_accepted[e] == run.m_accepted[e].GetDisplayText());
    Require(table.m_derivations[e].Texts() == run.m_accepted[e].GetStepTexts());
    Require(table.m_derivations.StepCount(e) == run.m_accepted[e].GetStepCount());
  }
  return 0;
}
