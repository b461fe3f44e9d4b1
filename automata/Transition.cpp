// A transition record and its comparison.
//
// IsEqual is deliberately one-sided: it asks whether every target of this
// transition occurs among the other's, with equal counts.  For the one-target
// transitions that Orvex creates this is plain equality of the triple.
#include "automata/Transition.h"

#include <algorithm>

void CTransition::Set(const CString& from, char symbol, int count, const CString* targets) {
  m_strFrom = from;
  m_chSymbol = symbol;
  m_nTargets = (targets != nullptr && count > 0) ? count : 0;
  m_strTargets.assign(targets, targets + m_nTargets);
}

CString CTransition::GetTarget(int i) const {
  if (i < 0 || i >= m_nTargets || i >= static_cast<int>(m_strTargets.size())) {
    return CString();
  }
  return m_strTargets[i];
}

bool CTransition::IsEqual(const CTransition& other) const {
  if (m_chSymbol != other.m_chSymbol || m_nTargets != other.m_nTargets || m_strFrom != other.m_strFrom) {
    return false;
  }
  const auto otherEnd =
      other.m_strTargets.begin() + std::min<size_t>(other.m_strTargets.size(), std::max(other.m_nTargets, 0));
  for (int i = 0; i < m_nTargets && i < static_cast<int>(m_strTargets.size()); ++i) {
    if (std::find(other.m_strTargets.begin(), otherEnd, m_strTargets[i]) == otherEnd) {
      return false;
    }
  }
  return true;
}

bool CTransition::IsSingle(const CString& from, char symbol, const CString& to) const {
  return m_chSymbol == symbol && m_nTargets == 1 && !m_strTargets.empty() && m_strFrom == from && m_strTargets[0] == to;
}
