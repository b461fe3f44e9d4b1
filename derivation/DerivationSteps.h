// The production texts of one accepted string's derivation, made on demand
// from the run's shared derivation store: it reads like the list of texts it
// stands for (size, one text, all texts, comparison with a list), but holds
// only a link to the store and the derivation's first entry.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "grammar/Types.h"

class CDerivationStore;

class CDerivationSteps {
 public:
  CDerivationSteps() = default;
  // The derivation of `piece` from the compact `variable` in `store`.
  CDerivationSteps(std::shared_ptr<const CDerivationStore> store, std::int64_t piece, int variable);
  // Steps given as texts, for records made by hand.
  CDerivationSteps(std::initializer_list<CString> texts) : m_texts(texts), m_nSteps(static_cast<int>(texts.size())) {}
  CDerivationSteps(std::vector<CString> texts)  // NOLINT: a list of texts is a derivation's steps
      : m_texts(std::move(texts)), m_nSteps(static_cast<int>(m_texts.size())) {}

  std::size_t size() const { return static_cast<std::size_t>(m_nSteps); }
  bool empty() const { return m_nSteps == 0; }
  // The productions' indexes in the grammar, in order.
  std::vector<int> Productions() const;
  // The texts of all steps, in order.
  std::vector<CString> Texts() const;
  // The text of step k (0 <= k < size()).
  CString operator[](std::size_t k) const;
  operator std::vector<CString>() const { return Texts(); }  // NOLINT: reads as the list it stands for

  friend bool operator==(const CDerivationSteps& steps, const std::vector<CString>& texts) {
    return steps.Texts() == texts;
  }
  friend bool operator==(const std::vector<CString>& texts, const CDerivationSteps& steps) { return steps == texts; }
  friend bool operator!=(const CDerivationSteps& steps, const std::vector<CString>& texts) { return !(steps == texts); }
  friend std::ostream& operator<<(std::ostream& out, const CDerivationSteps& steps);

 private:
  std::shared_ptr<const CDerivationStore> m_store;
  std::int64_t m_nPiece = -1;
  int m_nVariable = -1;
  std::vector<CString> m_texts;  // used instead of the store when there is none
  int m_nSteps = 0;
};
