// The candidate substrings of an entered string: the pieces that String >
// Substrings Accepted tests (see Candidates.cpp for how they are collected).
#pragma once

#include <cstddef>
#include <vector>

#include "candidates/CandidateIndex.h"
#include "candidates/TextArena.h"
#include "candidates/TextList.h"
#include "grammar/Types.h"

// The most candidates one run collects and tests.
constexpr std::size_t MAX_CANDIDATES = 100000;

// The candidate substrings of `text`, in order of discovery: the strings
// reached from `text` by deleting one character at a time, each listed when it
// occurs as a contiguous piece of the string it was made from (and `text`
// itself when it has one character), without repetition.  For "abc": bc, c, b,
// a, ab.  Returns at most `limit` candidates; `*truncated` (when `truncated`
// is not null) tells whether the list goes on beyond them.
std::vector<CString> CollectCandidates(const CString& text, std::size_t limit, bool* truncated);

// The same candidates in a list over an arena of their own that keeps its
// index for the tests to come.
CTextList CollectCandidateList(const CString& text, std::size_t limit, bool* truncated);

// Collects the candidates of `text` as CollectCandidates does, appending them
// to `list` (empty on entry) and entering each into `index` (built over
// `list`).  Returns whether the list was cut off at `limit`.
bool CollectCandidatesInto(const CString& text, std::size_t limit, CTextArena& list, CCandidateIndex& index);
