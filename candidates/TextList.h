// A list of texts that reads like the std::vector<CString> it stands for
// (size, one text, comparison with a vector, conversion to one) while its
// entries are numbers of texts in a shared CTextArena.  The substring run's
// candidate list and its accepted list are two such lists over one arena:
// an accepted string is a candidate's number, not a second copy of its
// characters.  Lists share the arena (copying a list copies its numbers
// only); adding a text to a list appends it to the arena, which the other
// lists never see, since each holds the numbers of its own entries.
//
// Beside the arena the lists share an index of its texts (CCandidateIndex)
// while one is kept: KeepIndex builds it, texts added through any list are
// entered into it, and DropIndex drops it for all of them once nobody needs
// to look texts up any more.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "candidates/CandidateIndex.h"
#include "candidates/TextArena.h"
#include "grammar/Types.h"

class CTextList {
 public:
  CTextList() = default;
  // A list of its own holding these texts.
  CTextList(const std::vector<CString>& texts);  // NOLINT: reads as the list it stands for
  CTextList(std::initializer_list<CString> texts) : CTextList(std::vector<CString>(texts)) {}
  // An empty list over the texts (and index) of `other`.
  static CTextList SharingTextsOf(const CTextList& other);

  std::size_t size() const { return m_items.size(); }
  bool empty() const { return m_items.empty(); }
  void clear() { m_items.clear(); }
  // Entry n (0 <= n < size()), as a copy or in place.
  CString operator[](std::size_t n) const { return CString(View(n)); }
  CString front() const { return (*this)[0]; }
  CString back() const { return (*this)[size() - 1]; }
  std::string_view View(std::size_t n) const { return m_shared->texts[m_items[n]]; }
  // Keeps the first `count` entries; a longer list is filled with empty
  // texts.
  void resize(std::size_t count);
  // Appends a text, which goes into the arena as a new one.
  void push_back(std::string_view text);
  // Appends text number `number` of the arena.
  void PushNumber(std::uint32_t number) { m_items.push_back(number); }
  void Reserve(std::size_t count) { m_items.reserve(count); }

  // The arena number of entry n.
  std::uint32_t Number(std::size_t n) const { return m_items[n]; }
  // The shared arena, and its index (null when none is kept).
  const CTextArena& Arena() const;
  CTextArena& Arena();
  const CCandidateIndex* Index() const { return m_shared != nullptr ? m_shared->index.get() : nullptr; }
  // Builds the index when none is kept; returns it.
  CCandidateIndex& KeepIndex();
  // Drops the index, for every list sharing it.
  void DropIndex();
  // Makes the list entries 0 .. size - 1 of its arena, in order (the
  // arena's texts as they were added).
  void ListAllTexts();

  std::vector<CString> Texts() const;
  operator std::vector<CString>() const { return Texts(); }  // NOLINT: reads as the list it stands for

  friend bool operator==(const CTextList& list, const std::vector<CString>& texts);
  friend bool operator==(const std::vector<CString>& texts, const CTextList& list) { return list == texts; }
  friend bool operator!=(const CTextList& list, const std::vector<CString>& texts) { return !(list == texts); }
  friend std::ostream& operator<<(std::ostream& out, const CTextList& list);

 private:
  struct CShared {
    CTextArena texts;
    std::unique_ptr<CCandidateIndex> index;  // over `texts`, while kept
  };
  // Creates the shared texts when the list has none yet.
  CShared& Shared();

  std::shared_ptr<CShared> m_shared;   // null until the list holds a text
  std::vector<std::uint32_t> m_items;  // arena numbers, in list order
};
