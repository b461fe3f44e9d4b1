// The textbook subset construction's bookkeeping, by names: which set of NFA
// states each DFA state stands for.  The program's construction keeps its
// sets as runs of integers (automata/construct/SubsetStore.h); this form is
// the oracle the tests check it against.
#pragma once

#include <unordered_map>
#include <vector>

#include "grammar/Types.h"

// One DFA state and the NFA state names it stands for.
class CStateSet : public CObject {
 public:
  CString m_strName;                  // the DFA state's name
  int m_nMembers = 0;                 // member names in use
  std::vector<CString> m_strMembers;  // NFA state names; order and repetition carry no meaning

  CStateSet() = default;
  ~CStateSet() override = default;

  // Set equality with the first `count` names, ignoring order and
  // repetition.  An empty entry equals only an empty list.
  bool IsEqual(int count, const CString* names) const;
};

// The DFA states' sets in order of creation: entry i belongs to DFA state i.
class CStateSetList {
 public:
  int m_nCount = 0;               // entries in use
  std::vector<CStateSet> m_sets;  // the entries

  // Appends an entry; no test for an equal entry.
  void Add(const CString& name, int count, const CString* members);
  // True for an empty list of names (the empty set always counts as
  // present), otherwise when some entry equals the names.
  bool Contains(int count, const CString* names) const;
  // Copies entry `index` out: its member count, members and name.
  void GetAt(int index, int& count, std::vector<CString>& members, CString& name) const;
  // The name of the first entry equal to the names; "none" when there is none.
  CString FindName(int count, const CString* names) const;
  // The position of the first entry equal to the names; -1 when there is none.
  int Find(int count, const CString* names) const;

 private:
  // Canonical form of a set (sorted, without repetition) -> first entry.
  // Rebuilt when the count is not the one it describes.
  mutable std::unordered_map<CString, int> m_index;
  mutable int m_nIndexed = 0;
  static CString CanonicalKey(int count, const CString* names);
};
