// The expression parser.
//
// Notation: terminals a-z; union + (also | and ∪); concatenation by
// juxtaposition; * for the star; parentheses; @ for the empty string (also
// ε and λ); ∅ for the empty language.  The star binds tightest, then
// concatenation, then union.  Blanks and tabs are ignored.
//
// The idea: one left-to-right pass with an explicit stack of open groups
// instead of the textbook's recursive descent, so that nesting depth costs
// heap, never call stack.  Each group (the whole text is the bottom one)
// holds the alternatives it has finished and the factors of the
// alternative being read; '(' pushes a group, ')' pops one and hands its
// tree to the enclosing group as a factor, '*' wraps the last factor.  The
// parser is in one of two states, "an operand is expected" (at the start,
// after '(' and after '+') or "an operand has been read"; every error is
// found by the character that arrives in the wrong state, and names it.
//
// Where it departs from the textbook: unions and concatenations are n-ary
// and flattened as they are built, (a+b)+c reads as the union of a, b and
// c, so that printing a tree and reading it back gives the same tree.
// Nothing is simplified: a** stays a star of a star.
//
// Cost: linear in the text; the pool receives one node per symbol and per
// operator.  A refused text leaves the caller's expression untouched.
#include "expression/ExpressionParser.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// One character of the text, decoded.
struct CToken {
  char32_t code;  // the code point
  int column;     // 1-based, in characters
};

// How a refused character is named in a message.
CString Describe(char32_t code) {
  if (code >= 'A' && code <= 'Z') {
    return "unexpected capital letter '" + CString(1, static_cast<char>(code)) + "'";
  }
  if (code >= '0' && code <= '9') {
    return "unexpected digit '" + CString(1, static_cast<char>(code)) + "'";
  }
  if (code > 32 && code < 127) {
    return "unexpected character '" + CString(1, static_cast<char>(code)) + "'";
  }
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
  return CString("unexpected character ") + buffer;
}

// Decodes one UTF-8 sequence at text[at]; returns its length, 0 when it is
// not well formed (overlong forms, surrogates and values past U+10FFFF
// included).
int Decode(const CString& text, std::size_t at, char32_t& code) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(at);
  if (b0 < 0x80) {
    code = b0;
    return 1;
  }
  int length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, value = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, value = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, value = b0 & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (at + static_cast<std::size_t>(length) > text.size()) {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(at + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      return 0;
    }
    value = (value << 6) | (b & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  code = value;
  return length;
}

constexpr char32_t kUnion = U'\u222A';     // ∪
constexpr char32_t kEpsilon = U'\u03B5';   // ε
constexpr char32_t kLambda = U'\u03BB';    // λ
constexpr char32_t kEmptySet = U'\u2205';  // ∅

// An open group: '(' or the whole text.
struct CGroup {
  int column = 0;                 // of its '(' (0 for the whole text)
  std::vector<int> alternatives;  // finished alternatives
  std::vector<int> factors;       // factors of the alternative being read
};

// Builds an n-ary node from `parts`, splicing in the operands of a part
// that is itself of the same kind (a group read in parentheses).
int Flattened(CExpression& pool, EExpressionKind kind, const std::vector<int>& parts) {
  if (parts.size() == 1) {
    return parts[0];
  }
  std::vector<int> operands;
  operands.reserve(parts.size());
  for (const int part : parts) {
    if (pool.At(part).kind == kind) {
      operands.insert(operands.end(), pool.OperandsBegin(part), pool.OperandsEnd(part));
    } else {
      operands.push_back(part);
    }
  }
  return pool.AddNode(kind, operands);
}

}  // namespace

bool CExpressionParser::Parse(const CString& text, CExpression& expression, CString& reason) {
  // One left-to-right pass with a stack of open groups (operator precedence), O(n).
  m_nErrorColumn = 0;
  m_bErrorPlaced = false;
  const auto fail = [&](const CString& what, int column) {
    m_nErrorColumn = column;
    m_bErrorPlaced = true;
    reason = what;
    return false;
  };

  // The length first, counted leniently (every byte that does not continue
  // a sequence starts a character), so a long text is refused as long
  // whatever it holds.
  long characters = 0;
  for (const char c : text) {
    characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  if (characters > m_nMaxLength) {
    m_nErrorColumn = m_nMaxLength + 1;
    reason = "the expression has " + std::to_string(characters) + " characters; at most " +
             std::to_string(m_nMaxLength) + " are allowed";
    return false;
  }

  std::vector<CToken> tokens;
  tokens.reserve(static_cast<std::size_t>(characters));
  int column = 0;
  for (std::size_t at = 0; at < text.size();) {
    ++column;
    char32_t code = 0;
    const int length = Decode(text, at, code);
    if (length == 0) {
      return fail("invalid UTF-8", column);
    }
    at += static_cast<std::size_t>(length);
    if (code != ' ' && code != '\t') {
      tokens.push_back({code, column});
    }
  }
  const int end = column + 1;  // the column just past the text

  CExpression pool;
  std::vector<CGroup> groups(1);
  // What came last when an operand is expected, as written: empty at the
  // text's start, else "(" or the union sign.  Meaningless while an
  // operand has been read.
  CString after;
  const auto expected = [&](int where) {
    const CString what = "expected a symbol or '('";
    return fail(after.empty() ? what : what + " after '" + after + "'", where);
  };

  // Invariant: groups.back() is the innermost open group; its factors are
  // empty exactly when an operand is expected.
  for (const CToken& token : tokens) {
    CGroup& group = groups.back();
    const bool operandRead = !group.factors.empty();
    switch (token.code) {
      case '(':
        groups.emplace_back();
        groups.back().column = token.column;
        after = "(";
        break;
      case ')': {
        if (groups.size() == 1) {
          return fail("unbalanced ')'", token.column);
        }
        if (!operandRead) {
          return expected(token.column);
        }
        group.alternatives.push_back(Flattened(pool, EExpressionKind::Concat, group.factors));
        const int tree = Flattened(pool, EExpressionKind::Union, group.alternatives);
        groups.pop_back();
        groups.back().factors.push_back(tree);
        break;
      }
      case '+':
      case '|':
      case kUnion: {
        const CString shown = token.code == kUnion ? CString("\u222A") : CString(1, static_cast<char>(token.code));
        if (!operandRead) {
          if (after.empty() || after == "(") {
            return fail("expected a symbol or '(' before '" + shown + "'", token.column);
          }
          return expected(token.column);
        }
        group.alternatives.push_back(Flattened(pool, EExpressionKind::Concat, group.factors));
        group.factors.clear();
        after = shown;
        break;
      }
      case '*':
        if (!operandRead) {
          return fail("expected a symbol or '(' before '*'", token.column);
        }
        group.factors.back() = pool.AddNode(EExpressionKind::Star, &group.factors.back(), 1);
        break;
      case '@':
      case kEpsilon:
      case kLambda: group.factors.push_back(pool.AddLeaf(EExpressionKind::EmptyString)); break;
      case kEmptySet: group.factors.push_back(pool.AddLeaf(EExpressionKind::EmptySet)); break;
      default:
        if (token.code >= 'a' && token.code <= 'z') {
          group.factors.push_back(pool.AddLeaf(EExpressionKind::Symbol, static_cast<char>(token.code)));
          break;
        }
        return fail(Describe(token.code), token.column);
    }
  }
  if (groups.back().factors.empty()) {
    return expected(tokens.empty() ? 1 : end);
  }
  if (groups.size() > 1) {
    return fail("unbalanced '('", groups.back().column);
  }
  assert(groups.size() == 1);
  CGroup& whole = groups.back();
  whole.alternatives.push_back(Flattened(pool, EExpressionKind::Concat, whole.factors));
  pool.SetRoot(Flattened(pool, EExpressionKind::Union, whole.alternatives));
  expression = std::move(pool);
  return true;
}

bool CExpressionParser::Parse(const CString& text, CExpression& expression, CInputError& error) {
  CString reason;
  if (Parse(text, expression, reason)) return true;
  // A text refused for its length is wrong as a whole, at no column.
  error = {"expression", 0, m_bErrorPlaced ? m_nErrorColumn : 0, reason};
  return false;
}
