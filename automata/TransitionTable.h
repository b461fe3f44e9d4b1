// The transition table of an automaton: every transition in the order it
// was added, and one mark per table position.
#pragma once

#include <unordered_map>
#include <vector>

#include "automata/Transition.h"
#include "grammar/Types.h"

class CTransitionTable : public CObject {
 public:
  // One mark per table position ever used.  Marks belong to positions, not to
  // transitions: when entries move, the marks stay where they are.
  std::vector<bool> m_bMarked;
  int m_nCount = 0;                   // transitions in use
  std::vector<CTransition> m_items;   // the transitions in order of adding, m_nCount of them

  CTransitionTable() = default;
  ~CTransitionTable() override = default;

  // Appends the transition unless an entry equal to it (CTransition::IsEqual)
  // is already stored.  The mark of the new position is left as it is.
  void Add(const CString& from, char symbol, int count, const CString* targets);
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

 private:
  // A (from, symbol, to) triple, the key of both indexes.
  struct Key {
    CString from;
    char symbol;
    CString to;
    bool operator==(const Key& other) const {
      return symbol == other.symbol && from == other.from && to == other.to;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  using Index = std::unordered_map<Key, int, KeyHash>;

  // The indexes answer Contains and the duplicate test of Add without a
  // scan.  They are rebuilt whenever the count no longer matches the one they
  // were built for, so the fields stay the truth; change the table through
  // its operations, though, or a same-count edit goes unnoticed.
  mutable Index m_containing;   // triple -> entries holding `to` among their targets
  mutable Index m_single;       // triple -> one-target entries equal to it
  mutable int m_nIndexed = 0;   // the count the indexes describe

  int Used() const;  // m_nCount, kept within the array
  void EnsureIndex() const;
  void GrowMarks();
  void IndexEntry(const CTransition& entry, int delta) const;
  void Append(CTransition&& entry);
  int FindSingle(const CString& from, char symbol, const CString& to) const;
  int FindEqual(const CTransition& transition) const;
};
