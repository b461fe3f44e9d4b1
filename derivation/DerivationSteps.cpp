// Texts of a derivation, built from production indexes when asked for.
#include "derivation/DerivationSteps.h"

#include <utility>

#include "derivation/DerivationStore.h"

// Counts the steps once, so size() and empty() need no walk; with no store the derivation has zero
// steps.
CDerivationSteps::CDerivationSteps(std::shared_ptr<const CDerivationStore> store, std::int64_t piece, int variable)
    : m_store(std::move(store)), m_nPiece(piece), m_nVariable(variable) {
  m_nSteps = m_store != nullptr ? m_store->CountSteps(m_nPiece, m_nVariable) : 0;
}

std::vector<int> CDerivationSteps::Productions() const {
  std::vector<int> path;
  if (m_store != nullptr) {
    m_store->AppendPath(m_nPiece, m_nVariable, path);
  }
  return path;
}

// Each call rebuilds the texts by walking the store. m_texts is used only when there is no store.
std::vector<CString> CDerivationSteps::Texts() const {
  if (m_store == nullptr) {
    return m_texts;
  }
  std::vector<CString> texts;
  texts.reserve(size());
  for (int p : Productions()) {
    texts.push_back(m_store->m_productionTexts[static_cast<std::size_t>(p)]);
  }
  return texts;
}

// Builds all texts to return one, so indexing costs a full walk. An index past the end gives an
// empty text.
CString CDerivationSteps::operator[](std::size_t k) const {
  const std::vector<CString> texts = Texts();
  return k < texts.size() ? texts[k] : CString();
}

// Two steps print as {"S->aA", "A->b"}.
std::ostream& operator<<(std::ostream& out, const CDerivationSteps& steps) {
  out << '{';
  const char* separator = "";
  for (const CString& text : steps.Texts()) {
    out << separator << '"' << text << '"';
    separator = ", ";
  }
  return out << '}';
}
