// CGrammar's derivation search: a fresh CDerivationSearch per question (see
// derivation/DerivationSearch.cpp for how the search works and what it costs).
#include "derivation/DerivationSearch.h"

bool CGrammar::Derives(const CString& text, int& depth, std::vector<int>& path) const {
  return DeriveFrom(text, depth, path, m_chStart);
}

bool CGrammar::DeriveFrom(const CString& rest, int& depth, std::vector<int>& path, char variable) const {
  CDerivationSearch search(*this);
  return search.DeriveFrom(rest, depth, path, variable);
}
