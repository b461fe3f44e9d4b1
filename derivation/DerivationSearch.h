// The derivation search behind CGrammar::Derives and DeriveFrom, as an object
// that keeps what it learns between searches in one grammar.  The substring
// run shares it over a list of strings (up to 100000 candidates that are
// mostly each other's tails and heads), so that each candidate costs about one
// step, and keeps the derivations it found in a CDerivationStore.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "candidates/CandidateIndex.h"
#include "candidates/TextArena.h"
#include "derivation/DerivationStore.h"
#include "grammar/Grammar.h"

class CDerivationSearch {
 public:
  // The grammar must outlive the search object and stay unchanged while it
  // is used.
  explicit CDerivationSearch(const CGrammar& grammar);

  // From now on, strings are known by their content across searches, and the
  // strings of `list` (which must outlive this object, no longer growing,
  // `index` being an index over it) by their position in it.
  // `onlyTerminals`: the caller knows that every string of the list holds
  // only terminals of the grammar (they are pieces of a text that does), so
  // DeriveListed need not look.
  // `links` are the tails and heads of list strings that the collector of
  // the list learnt (CCandidateLinks), taken over so that they need no
  // look-up.
  void ShareResults(const CTextArena& list, const CCandidateIndex& index, bool onlyTerminals,
                    CCandidateLinks links = {});

  // What CGrammar::DeriveFrom answers: whether `variable` derives `text`; on
  // success `depth` is the index of the last step and path[depth on entry ..
  // depth] the productions of the first derivation in depth-first order.
  // Texts holding a character that is not a terminal of the grammar are never
  // derived, "@" excepted.  On failure `depth` and `path` are untouched.
  bool DeriveFrom(const CString& text, int& depth, std::vector<int>& path, char variable);

  // After ShareResults: whether `variable` derives the string at `position`
  // of the shared list (or, for DeriveText, `text`); the derivation is then
  // in the store under the piece returned through `piece`.
  bool DeriveListed(std::size_t position, char variable, std::int64_t& piece);
  bool DeriveText(const CString& text, char variable, std::int64_t& piece);
  // The compact index the store knows `variable` by; -1 for none.
  int VariableIndex(char variable) const { return m_variableIndex[Code(variable)]; }
  // Whether every character of `text` is a terminal of the grammar (or
  // `text` is "@", which stands for the empty string).
  bool HasOnlyTerminals(std::string_view text) const;
  // Hands over what was learnt; the search must not be used afterwards.
  std::shared_ptr<CDerivationStore> TakeStore();

 private:
  static unsigned char Code(char c) { return static_cast<unsigned char>(c); }

  struct View {
    const char* data;
    std::size_t size;
  };
  // The string known as `piece`.
  View ViewOf(std::int64_t piece) const;
  // The piece of `piece` without `front` characters at its start and `back`
  // at its end, following (and setting) the store's tail and head links.
  std::int64_t Cut(std::int64_t piece, int front, int back);
  // The piece one character shorter than `piece` at the front (`tail`) or at
  // the back, looked up or entered.
  std::int64_t Shorter(std::int64_t piece, bool tail);
  // The piece holding these characters, entered when new (shared mode);
  // `inPiece`: they lie in a piece's text.
  std::int64_t PieceOf(const char* data, std::size_t size, bool inPiece);
  // The piece text[begin, end) of the single text (single mode).
  std::int64_t PieceOf(std::size_t begin, std::size_t end);
  std::int64_t NewPiece();
  // Resolves (piece, variable) and every pair its search meets, without
  // recursion; true when the variable derives the piece.
  bool Resolve(std::int64_t piece, int variable);

  // What a production does to a rest that holds no capital letter, worked
  // out once from its right side (see Applies in the .cpp).
  struct Shape {
    enum Kind : std::uint8_t {
      kCompletes,  // no variable: completes a rest equal to its right side
      kFront,      // w B...: cuts `cut` characters (w) off the rest's front
      kBack,       // ...B w: cuts `cut` characters (w) off the rest's back
      kNever,      // cuts nothing, or hands on to a variable without
                   // productions: never followed
    };
    const char* right;  // the right side's characters (in the grammar)
    int size;           // their number
    int cut;            // characters compared and cut (kFront, kBack)
    int next;           // compact variable handed on to, -1 for none
    int production;     // its index in the grammar
    Kind kind;
  };
  // Whether the production of `shape` applies to the rest at `data`.
  static inline bool Applies(const Shape& shape, const char* data, std::size_t size);

  // The grammar's terminals, by character code.  Capital letters are never
  // taken for terminals, so that no rest holds one: that is what lets a
  // production's shape stand for it.
  bool m_isTerminal[256] = {};
  std::vector<Shape> m_shapes;  // per production
  // The shapes of compact variable v's productions, in grammar order, are
  // m_tries[m_firstTry[v] .. m_firstTry[v + 1]).
  std::vector<Shape> m_tries;
  std::vector<int> m_firstTry;
  // m_variableIndex maps a character to its compact variable index (-1 for
  // a variable without productions, and for any other character).
  int m_variableIndex[256] = {};

  std::shared_ptr<CDerivationStore> m_store;

  // Shared mode: pieces [0, list size) are the list's strings, further ones
  // strings of m_owned (indexed by m_ownedIndex).  The store's m_tail and
  // m_head link a piece to the piece one character shorter at the front or
  // the back, in both modes.
  const CTextArena* m_list = nullptr;
  const CCandidateIndex* m_listIndex = nullptr;
  bool m_bListTerminal = false;  // every string of the list holds only terminals
  CTextArena m_owned;
  std::unique_ptr<CCandidateIndex> m_ownedIndex;

  // Single mode: pieces are text[begin, end) of m_text, known by the pair.
  CString m_text;
  std::vector<std::pair<std::size_t, std::size_t>> m_bounds;
  std::unordered_map<std::uint64_t, std::int64_t> m_pieceOfBounds;

  // The explicit stack of Resolve: a pair being searched with the piece's
  // characters, the next of its productions to try (in m_tries), and the
  // production whose child is being searched.  The characters of a child are
  // those of its parent less the cut, which are in the cache already,
  // whereas looking its own up would cost a few misses for each of millions
  // of pairs.
  struct Frame {
    std::int64_t piece;
    View text;
    int variable;
    int next;
    int production;
  };
  std::vector<Frame> m_stack;
};
