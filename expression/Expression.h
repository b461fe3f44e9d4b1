// A regular expression as a tree of nodes kept in one flat pool.
#pragma once

#include <cstdint>
#include <vector>

#include "grammar/Types.h"

// The kinds of node.  Union and concatenation hold two or more operands;
// a star holds one.
enum class EExpressionKind : std::uint8_t {
  EmptySet,     // the empty language, written ∅
  EmptyString,  // the empty string, written @ (also ε, λ)
  Symbol,       // one terminal a-z
  Union,        // x + y + ...
  Concat,       // x y ...
  Star,         // x*
};

class CExpression {
 public:
  struct Node {
    EExpressionKind kind = EExpressionKind::EmptySet;
    char symbol = '\0';  // the terminal of a Symbol node
    int first = 0;       // where the operands begin in the operand array
    int count = 0;       // how many operands
  };

  CExpression() = default;

  // Appends a node and returns its id.  Operands must be ids already in the
  // pool, so every node's operands have smaller ids than the node itself: a
  // loop over the ids in increasing order visits operands first, and
  // destroying the pool never recurses, however deep the tree.
  int AddLeaf(EExpressionKind kind, char symbol = '\0');
  int AddNode(EExpressionKind kind, const int* operands, int count);
  int AddNode(EExpressionKind kind, const std::vector<int>& operands) {
    return AddNode(kind, operands.data(), static_cast<int>(operands.size()));
  }

  // The root, -1 while there is none.
  int Root() const { return m_nRoot; }
  void SetRoot(int id) { m_nRoot = id; }
  int Size() const { return static_cast<int>(m_nodes.size()); }
  const Node& At(int id) const { return m_nodes[static_cast<std::size_t>(id)]; }
  // Operand k of node id.
  int Operand(int id, int k) const { return m_operands[static_cast<std::size_t>(At(id).first + k)]; }
  const int* OperandsBegin(int id) const { return m_operands.data() + At(id).first; }
  const int* OperandsEnd(int id) const { return OperandsBegin(id) + At(id).count; }

  // The alphabetic width of the tree below `id`: the number of letter
  // occurrences when it is written out.  A node shared by several parents
  // counts once per occurrence.  Saturates at `cap` so that a DAG whose
  // written form would be astronomically long still answers.
  long long Width(int id, long long cap = (1LL << 62)) const;
  long long Width() const { return m_nRoot < 0 ? 0 : Width(m_nRoot); }

  // Structural equality of the trees below a here and b in `other`, by an
  // explicit walk.
  bool SameTree(int a, const CExpression& other, int b) const;

 private:
  std::vector<Node> m_nodes;    // by id
  std::vector<int> m_operands;  // the operands of every node, node by node
  int m_nRoot = -1;
};
