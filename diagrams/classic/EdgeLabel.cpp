// A label group collects the symbols that fall on one key position; the
// diagram writes them side by side, separated by black commas.
#include "diagrams/classic/EdgeLabel.h"

void CEdgeLabel::Add(char symbol, int shade) {
  m_labels.push_back(symbol);
  m_shades.push_back(shade);
  ++m_nLabels;
}

CString CEdgeLabel::GetText() const {
  CString text;
  text.reserve(m_labels.size() * 2);
  for (std::size_t k = 0; k < m_labels.size(); ++k) {
    if (k > 0) {
      text += ',';
    }
    text += m_labels[k];
  }
  return text;
}
