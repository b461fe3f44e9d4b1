// An independent answer to "does this expression match this string", for
// the differential tests: spans of the string matched by each node,
// computed from the definitions by dynamic programming.  It shares no code
// with the position automaton or the DFA; it is slow (cubic in the string)
// and meant for short strings and small trees.
#pragma once

#include <string>
#include <vector>

#include "expression/Expression.h"

// matches[i][j]: the node matches s[i .. j).
using SpanTable = std::vector<std::vector<char>>;

inline SpanTable Spans(const CExpression& e, int id, const std::string& s, std::vector<SpanTable>& memo) {
  if (!memo[static_cast<std::size_t>(id)].empty()) {
    return memo[static_cast<std::size_t>(id)];
  }
  const std::size_t n = s.size();
  SpanTable m(n + 1, std::vector<char>(n + 1, 0));
  const CExpression::Node& node = e.At(id);
  switch (node.kind) {
    case EExpressionKind::EmptySet: break;
    case EExpressionKind::EmptyString:
      for (std::size_t i = 0; i <= n; ++i) m[i][i] = 1;
      break;
    case EExpressionKind::Symbol:
      for (std::size_t i = 0; i < n; ++i) m[i][i + 1] = s[i] == node.symbol;
      break;
    case EExpressionKind::Union:
      for (int k = 0; k < node.count; ++k) {
        const SpanTable o = Spans(e, e.Operand(id, k), s, memo);
        for (std::size_t i = 0; i <= n; ++i)
          for (std::size_t j = i; j <= n; ++j) m[i][j] |= o[i][j];
      }
      break;
    case EExpressionKind::Concat: {
      for (std::size_t i = 0; i <= n; ++i) m[i][i] = 1;
      for (int k = 0; k < node.count; ++k) {
        const SpanTable o = Spans(e, e.Operand(id, k), s, memo);
        SpanTable next(n + 1, std::vector<char>(n + 1, 0));
        for (std::size_t i = 0; i <= n; ++i)
          for (std::size_t j = i; j <= n; ++j)
            if (m[i][j])
              for (std::size_t l = j; l <= n; ++l) next[i][l] |= o[j][l];
        m = next;
      }
      break;
    }
    case EExpressionKind::Star: {
      const SpanTable o = Spans(e, e.Operand(id, 0), s, memo);
      for (std::size_t i = 0; i <= n; ++i) m[i][i] = 1;
      // Closure: longer spans are built from shorter ones.
      for (std::size_t len = 1; len <= n; ++len)
        for (std::size_t i = 0; i + len <= n; ++i)
          for (std::size_t j = i + 1; j <= i + len; ++j)
            if (o[i][j] && m[j][i + len]) m[i][i + len] = 1;
      break;
    }
  }
  memo[static_cast<std::size_t>(id)] = m;
  return m;
}

inline bool ExpressionMatches(const CExpression& e, const std::string& s) {
  if (e.Root() < 0) return false;
  std::vector<SpanTable> memo(static_cast<std::size_t>(e.Size()));
  return Spans(e, e.Root(), s, memo)[0][s.size()] != 0;
}
