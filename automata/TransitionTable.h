// The transition table of an automaton: every transition in the order it
// was added, and one mark per table position.
#pragma once

#include <cstdint>
#include <vector>

#include "automata/Transition.h"
#include "base/OpenTable.h"
#include "grammar/Types.h"

class CTransitionTable : public CObject {
 public:
  // One mark per table position ever used.  Marks belong to positions, not to
  // transitions: when entries move, the marks stay where they are.
  std::vector<bool> m_bMarked;
  int m_nCount = 0;                  // transitions in use
  std::vector<CTransition> m_items;  // the transitions in order of adding, m_nCount of them

  CTransitionTable() = default;
  ~CTransitionTable() override = default;
  CTransitionTable(const CTransitionTable&) = default;
  CTransitionTable(CTransitionTable&&) noexcept = default;
  CTransitionTable& operator=(const CTransitionTable&) = default;
  CTransitionTable& operator=(CTransitionTable&&) noexcept = default;

  // Appends the transition unless an entry equal to it (CTransition::IsEqual)
  // is already stored.  The mark of the new position is left as it is.
  void Add(const CString& from, char symbol, int count, const CString* targets);
  // Add of the one-target transition (from, symbol, {to}), the names' hashes
  // (CAutomaton::NameHash of each) given, so that long names are not hashed
  // again.
  void AddSingle(const CString& from, std::uint64_t fromHash, char symbol, const CString& to, std::uint64_t toHash);
  // AddSingle without the duplicate test, for a caller that knows no entry
  // equal to (from, symbol, {to}) is stored (no entry leaves `from` yet).
  void AppendSingle(const CString& from, std::uint64_t fromHash, char symbol, const CString& to, std::uint64_t toHash);
  // Some entry leaves `from` on `symbol` and has `to` among its targets.
  bool Contains(const CString& from, char symbol, const CString& to) const;
  // Deletes the first entry equal to the one-target transition (from,
  // symbol, {to}); later entries move down one position in order.
  void Remove(const CString& from, char symbol, const CString& to);
  // Sets the mark of the first entry equal to the given transition.
  void Mark(const CString& from, char symbol, int count, const CString* targets);
  // The first entry equal to (from, symbol, {to}) exists and is unmarked.
  bool IsUnmarked(const CString& from, char symbol, const CString& to) const;

  // Replaces the entries by `items` at once: the end state of a run of Remove
  // and Add calls that leaves exactly these entries.  Marks stay with their
  // positions.
  void Assign(std::vector<CTransition> items);
  // Makes room for this many transitions (and as many names) in advance.
  void Reserve(int transitions);

 private:
  // The index answers Contains, Remove and the duplicate test of Add without
  // a scan: every entry is filed under the hash of each (from, symbol, to)
  // triple it holds, and candidates are checked against the entries.  It is
  // rebuilt whenever the count no longer matches the one it was built for,
  // so the fields stay the truth; change the table through its operations,
  // though, or a same-count edit goes unnoticed.
  mutable CPositionTable m_index;  // triple hash -> positions of the entries holding it
  mutable int m_nIndexed = 0;      // the count the index describes

  static std::uint64_t TripleHash(const CString& from, char symbol, const CString& to);
  static std::uint64_t TripleHash(std::uint64_t fromHash, char symbol, std::uint64_t toHash);
  int Used() const;  // m_nCount, kept within the array
  void EnsureIndex() const;
  // Files (or unfiles) the entry at `position` under each triple it holds.
  void IndexEntry(int position, bool file) const;
  void GrowMarks();
  // Stores the entry at the end; `singleHash`, when given, is the triple
  // hash of a one-target entry.
  void Append(CTransition&& entry, const std::uint64_t* singleHash);
  int FindSingle(const CString& from, char symbol, const CString& to) const;
  int FindSingle(const CString& from, char symbol, const CString& to, std::uint64_t hash) const;
  int FindEqual(const CTransition& transition) const;
};
