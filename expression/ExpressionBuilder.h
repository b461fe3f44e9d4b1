// Builds simplified expressions, sharing equal subtrees.
#pragma once

#include <unordered_map>
#include <vector>

#include "expression/Expression.h"
#include "grammar/Types.h"

class CExpressionBuilder {
 public:
  // Builds into `pool`, which must outlive the builder.  Nodes already in
  // the pool are not known to the builder's sharing until it makes them.
  explicit CExpressionBuilder(CExpression& pool) : m_pool(pool) {}

  int EmptySet();
  int EmptyString();
  int Symbol(char c);
  // A word of terminals ("@" or an empty text gives the empty string).
  int Word(const CString& letters);
  // The simplified union, concatenation and star of nodes of the pool.
  int Union(std::vector<int> operands);
  int Union(int a, int b) { return Union(std::vector<int>{a, b}); }
  int Concat(std::vector<int> operands);
  int Concat(int a, int b) { return Concat(std::vector<int>{a, b}); }
  int Star(int operand);

  // The alphabetic width of node id (Expression.h), saturating; kept per
  // node as the pool grows, so asking costs O(1) after the first time.
  long long Width(int id);
  // A pool holding only the tree below `id`, shared subtrees still shared.
  CExpression Extract(int id) const;

  bool IsEmptySet(int id) const { return m_pool.At(id).kind == EExpressionKind::EmptySet; }
  bool IsEmptyString(int id) const { return m_pool.At(id).kind == EExpressionKind::EmptyString; }

 private:
  CExpression& m_pool;
  // Intern table: a node's key (kind, symbol, operands; a union's operands
  // sorted) -> its id, so equal trees are one id and x + x is seen by ids.
  std::unordered_map<CString, int> m_shared;
  // How deep Union is inside its own factoring; past a bound the rests are
  // no longer factored (keeps the recursion small and bounded).
  int m_nFactoringDepth = 0;
  std::vector<long long> m_width;  // per node id, filled up to the pool's size on demand

  int Intern(EExpressionKind kind, char symbol, const std::vector<int>& operands);
  // The operands of a concatenation node, or the node itself.
  std::vector<int> Factors(int id) const;
  // The union's members with common first (or last) factors taken out.
  std::vector<int> FactorOut(const std::vector<int>& members, bool fromFront);
  // True when `id` is x x* or x* x (x itself possibly a concatenation);
  // `star` is then the star node.
  bool IsPlus(int id, int& star) const;
};
