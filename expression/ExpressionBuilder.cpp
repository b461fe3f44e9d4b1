// Simplifying constructors for expressions.
//
// State elimination writes expressions by unions, concatenations and stars
// of smaller ones; left alone they fill with @, ∅ and repetitions.  Each
// constructor here applies, when it builds a node, the identities
//   @x = x@ = x,  ∅x = x∅ = ∅,  ∅ + x = x,  x + x = x,
//   (x*)* = x*,  @* = ∅* = @,  (@ + x)* = x*,  (x* + y)* = (x + y)*,
//   (x* y*)* = (x + y)*,  x* x* = x*,  @ + x* = x*,  @ + x x* = x*
//   (and x x* + y* = x* + y*: the union holds @ already),
// and factors common first and last factors out of a union
// (xy + xz = x(y + z), yx + zx = (y + z)x).  Unions and concatenations are
// flattened.
//
// Equal subtrees are one node (hash-consing): every node is filed under its
// kind and operands, a union's operands in sorted order, so b + a finds the
// node of a + b, and x + x, common factors and the star identities are all
// tested by comparing ids.  Results are therefore DAGs in the pool (see
// Expression.h); the printer and the width read them as trees.
//
// Not a normal form: two expressions of one language may still differ.
// What it guarantees: every rule preserves the language, and none makes the
// written expression wider.  Factoring calls Union on the rests, which
// factors again; that recursion is bounded by the length of the factor
// lists and, to be safe, by a fixed depth past which rests are left as
// they are.
#include "expression/ExpressionBuilder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxFactoringDepth = 32;

}  // namespace

int CExpressionBuilder::Intern(EExpressionKind kind, char symbol, const std::vector<int>& operands) {
  std::vector<int> keyed = operands;
  if (kind == EExpressionKind::Union) {
    std::sort(keyed.begin(), keyed.end());
  }
  CString key;
  key.reserve(2 + keyed.size() * sizeof(int));
  key += static_cast<char>(kind);
  key += symbol;
  for (const int id : keyed) {
    key.append(reinterpret_cast<const char*>(&id), sizeof id);
  }
  const auto found = m_shared.find(key);
  if (found != m_shared.end()) {
    return found->second;
  }
  const int id = operands.empty() ? m_pool.AddLeaf(kind, symbol) : m_pool.AddNode(kind, operands);
  m_shared.emplace(std::move(key), id);
  return id;
}

int CExpressionBuilder::EmptySet() { return Intern(EExpressionKind::EmptySet, '\0', {}); }
int CExpressionBuilder::EmptyString() { return Intern(EExpressionKind::EmptyString, '\0', {}); }
int CExpressionBuilder::Symbol(char c) { return Intern(EExpressionKind::Symbol, c, {}); }

int CExpressionBuilder::Word(const CString& letters) {
  std::vector<int> symbols;
  for (const char c : letters) {
    if (c != EMPTY_SYMBOL) {
      symbols.push_back(Symbol(c));
    }
  }
  return Concat(std::move(symbols));
}

std::vector<int> CExpressionBuilder::Factors(int id) const {
  if (m_pool.At(id).kind == EExpressionKind::Concat) {
    return std::vector<int>(m_pool.OperandsBegin(id), m_pool.OperandsEnd(id));
  }
  return {id};
}

int CExpressionBuilder::Concat(std::vector<int> operands) {
  std::vector<int> flat;
  flat.reserve(operands.size());
  for (const int id : operands) {
    const CExpression::Node& node = m_pool.At(id);
    if (node.kind == EExpressionKind::EmptySet) {
      return EmptySet();
    }
    if (node.kind == EExpressionKind::EmptyString) {
      continue;
    }
    const std::vector<int> parts = Factors(id);
    for (const int part : parts) {
      // x* x* = x*
      if (!flat.empty() && flat.back() == part && m_pool.At(part).kind == EExpressionKind::Star) {
        continue;
      }
      flat.push_back(part);
    }
  }
  if (flat.empty()) {
    return EmptyString();
  }
  if (flat.size() == 1) {
    return flat[0];
  }
  return Intern(EExpressionKind::Concat, '\0', flat);
}

int CExpressionBuilder::Star(int operand) {
  const CExpression::Node& node = m_pool.At(operand);
  switch (node.kind) {
    case EExpressionKind::EmptySet:
    case EExpressionKind::EmptyString: return EmptyString();
    case EExpressionKind::Star: return operand;
    case EExpressionKind::Union:
    case EExpressionKind::Concat: {
      // Under a star, @ in a union adds nothing, a starred member may drop
      // its star, and a concatenation of stars is the star of their union.
      std::vector<int> members(m_pool.OperandsBegin(operand), m_pool.OperandsEnd(operand));
      bool allStars = true;
      for (const int m : members) {
        allStars = allStars && m_pool.At(m).kind == EExpressionKind::Star;
      }
      if (node.kind == EExpressionKind::Concat && !allStars) {
        break;
      }
      std::vector<int> inner;
      bool changed = node.kind == EExpressionKind::Concat;
      for (const int m : members) {
        const CExpression::Node& member = m_pool.At(m);
        if (member.kind == EExpressionKind::EmptyString) {
          changed = true;
        } else if (member.kind == EExpressionKind::Star) {
          inner.push_back(m_pool.Operand(m, 0));
          changed = true;
        } else {
          inner.push_back(m);
        }
      }
      if (changed) {
        return Star(Union(std::move(inner)));
      }
      break;
    }
    default: break;
  }
  return Intern(EExpressionKind::Star, '\0', {operand});
}

bool CExpressionBuilder::IsPlus(int id, int& star) const {
  if (m_pool.At(id).kind != EExpressionKind::Concat) {
    return false;
  }
  const std::vector<int> parts = Factors(id);
  const auto sameAs = [&](int x, auto from, auto to) {
    // Is x written as the factors [from, to)?
    const auto length = to - from;
    if (m_pool.At(x).kind == EExpressionKind::Concat) {
      return m_pool.At(x).count == length && std::equal(from, to, m_pool.OperandsBegin(x));
    }
    return length == 1 && *from == x;
  };
  const int last = parts.back();
  if (m_pool.At(last).kind == EExpressionKind::Star &&
      sameAs(m_pool.Operand(last, 0), parts.begin(), parts.end() - 1)) {
    star = last;
    return true;
  }
  const int first = parts.front();
  if (m_pool.At(first).kind == EExpressionKind::Star &&
      sameAs(m_pool.Operand(first, 0), parts.begin() + 1, parts.end())) {
    star = first;
    return true;
  }
  return false;
}

std::vector<int> CExpressionBuilder::FactorOut(const std::vector<int>& members, bool fromFront) {
  // The end factor of each member; @ has none and is never grouped.
  std::vector<int> ends(members.size(), -1);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (!IsEmptyString(members[i])) {
      const std::vector<int> parts = Factors(members[i]);
      ends[i] = fromFront ? parts.front() : parts.back();
    }
  }
  std::vector<int> result;
  std::vector<bool> done(members.size(), false);
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (done[i]) {
      continue;
    }
    std::vector<int> rests;
    for (std::size_t j = i; j < members.size(); ++j) {
      if (!done[j] && ends[j] >= 0 && ends[j] == ends[i]) {
        std::vector<int> parts = Factors(members[j]);
        if (fromFront) {
          parts.erase(parts.begin());
        } else {
          parts.pop_back();
        }
        rests.push_back(Concat(std::move(parts)));
        done[j] = j != i;
      }
    }
    done[i] = true;
    if (rests.size() < 2) {
      result.push_back(members[i]);
      continue;
    }
    const int rest = Union(std::move(rests));
    result.push_back(fromFront ? Concat(ends[i], rest) : Concat(rest, ends[i]));
  }
  return result;
}

int CExpressionBuilder::Union(std::vector<int> operands) {
  std::vector<int> members;
  members.reserve(operands.size());
  bool empty = false;  // @ is a member
  const auto add = [&](int id) {
    const EExpressionKind kind = m_pool.At(id).kind;
    if (kind == EExpressionKind::EmptySet || std::find(members.begin(), members.end(), id) != members.end()) {
      return;
    }
    if (kind == EExpressionKind::EmptyString) {
      empty = true;
      return;
    }
    members.push_back(id);
  };
  for (const int id : operands) {
    if (m_pool.At(id).kind == EExpressionKind::Union) {
      for (const int* k = m_pool.OperandsBegin(id); k != m_pool.OperandsEnd(id); ++k) {
        add(*k);
      }
    } else {
      add(id);
    }
  }
  if (m_nFactoringDepth < kMaxFactoringDepth && members.size() >= 2) {
    ++m_nFactoringDepth;
    members = FactorOut(members, true);
    if (members.size() >= 2) {
      members = FactorOut(members, false);
    }
    --m_nFactoringDepth;
  }
  // With @ in the union, whether written or inside a starred member,
  // x x* may be x*: @ + x* = x*, @ + x x* = x*, x x* + y* = x* + y*.
  bool nullable = empty;
  for (const int m : members) {
    nullable = nullable || m_pool.At(m).kind == EExpressionKind::Star;
  }
  if (nullable) {
    for (int& m : members) {
      int star = -1;
      if (IsPlus(m, star)) {
        m = star;
      }
      if (m_pool.At(m).kind == EExpressionKind::Star) {
        empty = false;
      }
    }
  }
  if (empty) {
    // @ goes first, as people write it (@ + a).
    members.insert(members.begin(), EmptyString());
  }
  // Factoring may have made members equal again, or left a single one.
  std::vector<int> unique;
  for (const int m : members) {
    if (std::find(unique.begin(), unique.end(), m) == unique.end()) {
      unique.push_back(m);
    }
  }
  if (unique.empty()) {
    return EmptySet();
  }
  if (unique.size() == 1) {
    return unique[0];
  }
  return Intern(EExpressionKind::Union, '\0', unique);
}

long long CExpressionBuilder::Width(int id) {
  constexpr long long cap = 1LL << 62;
  // Operands come before their nodes, so the cache grows in id order.
  for (int n = static_cast<int>(m_width.size()); n < m_pool.Size(); ++n) {
    long long w = m_pool.At(n).kind == EExpressionKind::Symbol ? 1 : 0;
    for (const int* k = m_pool.OperandsBegin(n); k != m_pool.OperandsEnd(n); ++k) {
      w = std::min(cap, w + m_width[static_cast<std::size_t>(*k)]);
    }
    m_width.push_back(w);
  }
  return m_width[static_cast<std::size_t>(id)];
}

CExpression CExpressionBuilder::Extract(int id) const {
  CExpression out;
  if (id < 0 || id >= m_pool.Size()) {
    return out;
  }
  // Which nodes are below id: a pass downwards from id (operands have
  // smaller ids); then a pass upwards copies them, operands first.
  std::vector<int> copy(static_cast<std::size_t>(id) + 1, -1);
  std::vector<char> needed(static_cast<std::size_t>(id) + 1, 0);
  needed[static_cast<std::size_t>(id)] = 1;
  for (int n = id; n >= 0; --n) {
    if (needed[static_cast<std::size_t>(n)]) {
      for (const int* k = m_pool.OperandsBegin(n); k != m_pool.OperandsEnd(n); ++k) {
        needed[static_cast<std::size_t>(*k)] = 1;
      }
    }
  }
  std::vector<int> operands;
  for (int n = 0; n <= id; ++n) {
    if (!needed[static_cast<std::size_t>(n)]) {
      continue;
    }
    const CExpression::Node& node = m_pool.At(n);
    if (node.count == 0) {
      copy[static_cast<std::size_t>(n)] = out.AddLeaf(node.kind, node.symbol);
      continue;
    }
    operands.clear();
    for (const int* k = m_pool.OperandsBegin(n); k != m_pool.OperandsEnd(n); ++k) {
      operands.push_back(copy[static_cast<std::size_t>(*k)]);
    }
    copy[static_cast<std::size_t>(n)] = out.AddNode(node.kind, operands);
  }
  out.SetRoot(copy[static_cast<std::size_t>(id)]);
  return out;
}
