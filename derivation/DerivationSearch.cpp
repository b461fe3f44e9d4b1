// Derivation search: does a variable derive a text, and by which productions?
//
// The search walks a derivation backwards over the text.  It holds the part
// of the text not yet produced (the rest) and the variable that must produce
// it, and asks every production of that variable, in grammar order, whether it
// produces the whole rest or a piece of it (the rules of CProduction::Consume:
// a right-linear production cuts terminals off the front of the rest, a
// left-linear one off its end).  A production that completes the rest ends the
// search; one that cuts a piece off hands the shorter rest to its variable,
// depth first; when that fails the next production is tried.  So the answer is
// the first derivation in depth-first order, productions tried in grammar
// order at every step.
//
// Where it departs from the textbook backtracking search:
// - It remembers the outcome of every (rest, variable) pair it has searched,
//   failures and successes alike, and never searches a pair twice.  The
//   outcome of a pair, and the first derivation it finds, depend on the pair
//   alone (not on how the search got there), so answering a known pair from
//   the memo is exactly what searching it again would do, and the order in
//   which everything else is tried is untouched.  Without the memo an
//   ambiguous grammar such as S->aS, S->aA, A->aS, A->aA, A->b makes the
//   search try 2^n ways of consuming n a's before it gives up.
// - A success is remembered as its first production and its number of steps,
//   in two bytes (CDerivationStore).  The pair it hands on to is not stored:
//   it is the rest less what the production cuts, reached again through the
//   tail and head links the search has set, which the store keeps.  So a
//   derivation is a chain of entries, not a copy of its rest's derivation:
//   the substring run's 100000 derivations, mostly each other's rests, cost
//   one entry each.  With 25 variables the memo then holds 50 bytes per
//   piece, not 200, and its millions of look-ups mostly hit the cache.
// - What a production does to a rest is worked out once from the shape of
//   its right side (Shape): which end it cuts, how many characters, which
//   variable follows.  Trying a production is then one comparison of those
//   characters with the rest's end, without looking at the right side's
//   letters one by one for capitals.  The shapes of one variable's
//   productions lie side by side in grammar order.
// - Rests are integer pieces.  Searching one text, a piece is text[begin,
//   end), known by the pair.  Shared over the substring run's list, a piece is
//   a string known by its content: the list's strings by their position,
//   others by their place in a list of their own; each piece links to the
//   pieces one character shorter at either end, looked up (hashing the
//   characters once) the first time they are asked for, unless the collector
//   of the list already knew them (CCandidateLinks).  A candidate's rests are
//   its tails or heads, which are mostly candidates themselves, so most
//   candidates are settled one step deep by the memo of their rest.  A rest
//   that is no candidate is kept as a view of the text it was cut from (the
//   list's texts never move), not as a copy.
// - A list whose texts are all pieces of one text that holds only terminals
//   is not checked for other characters string by string.
// - No recursion: the pairs being searched are frames of an explicit stack,
//   so a text of any length is searched within the heap.  A frame carries
//   its rest's characters, a view of its parent's: they are in the cache,
//   where the piece's own text, looked up, would not be.
//
// Cost: each step that does not complete consumes at least one terminal, so a
// text of n characters has a derivation of at most n + 1 steps.  Each pair is
// searched once, trying its variable's productions on the rest in place (one
// comparison of the right side with the rest's end, no copies), so one text
// costs O(P·n) steps for a right- or left-linear grammar of P productions; the
// run costs O(P) per candidate plus one hash of each piece's tail or head
// that no link gives.
// The memo holds one 2-byte entry per piece and variable, and 16 bytes of
// links per piece.  The worst grammars for it have many variables handing
// the rest on in a cycle (X->aY | bY | cY | @, or left-linear): each piece is
// then searched with most variables, some 2 million pairs for 100000
// candidates.
//
// Characters that are not terminals: a text holding one is never derived.
// (Consume compares right sides with the rest, so a capital letter in the text
// could otherwise match a variable in a right side: "aB" would be "derived" by
// A->aB.)  Capital letters are therefore never taken for terminals, even when
// written into the grammar's terminal fields: no rest holds one, which is
// what lets a production's shape stand for its step.  The single exception
// is the text "@", which the substring command tests first to stand for the
// empty string: it is searched as it stands, and a production whose right
// side is exactly "@" completes it.
#include "derivation/DerivationSearch.h"

#include <algorithm>
#include <cstring>

#include "base/Hash.h"

namespace {

// The index of the first (`first`) or last capital of `right`, or -1.
int CapitalAt(const CString& right, bool first) {
  int found = -1;
  for (std::size_t i = 0; i < right.size(); ++i) {
    if (IsVariableSymbol(right[i])) {
      found = static_cast<int>(i);
      if (first) {
        break;
      }
    }
  }
  return found;
}

// Whether the `size` characters at `a` and `b` agree.  Most right sides hold
// a terminal or two, where a call to memcmp would cost more than the
// comparison.
bool Agree(const char* a, const char* b, std::size_t size) {
  if (size > 8) {
    return std::memcmp(a, b, size) == 0;
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (a[i] != b[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool CDerivationSearch::Applies(const Shape& shape, const char* data, std::size_t size) {
  const auto cut = static_cast<std::size_t>(shape.cut);
  if (shape.kind == Shape::kBack) {
    return size >= cut && Agree(shape.right + shape.size - shape.cut, data + size - cut, cut);
  }
  if (shape.kind == Shape::kFront) {
    return size >= cut && Agree(shape.right, data, cut);
  }
  if (shape.kind == Shape::kCompletes) {
    if (size == 0) {
      return shape.size == 1 && shape.right[0] == EMPTY_SYMBOL;
    }
    return static_cast<std::size_t>(shape.size) == size && Agree(shape.right, data, size);
  }
  return false;
}

CDerivationSearch::CDerivationSearch(const CGrammar& grammar) : m_store(std::make_shared<CDerivationStore>()) {
  for (int i = 0; i < std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS); ++i) {
    const char terminal = grammar.m_terminals[i];
    m_isTerminal[Code(terminal)] = !IsVariableSymbol(terminal);
  }
  std::fill(std::begin(m_variableIndex), std::end(m_variableIndex), -1);
  for (char v = 'A'; v <= 'Z'; ++v) {
    m_variableIndex[Code(v)] = v - 'A';
  }
  // For each variable, the indexes of its productions in grammar order;
  // compacted below to the variables that have productions.
  std::vector<std::vector<int>> productionsOf(26);
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  m_store->m_productionTexts.resize(static_cast<std::size_t>(productions));
  m_store->m_nextVariable.assign(static_cast<std::size_t>(productions), -1);
  m_store->m_cutFront.assign(static_cast<std::size_t>(productions), 0);
  m_store->m_cutBack.assign(static_cast<std::size_t>(productions), 0);
  m_shapes.resize(static_cast<std::size_t>(productions));
  for (int p = 0; p < productions; ++p) {
    const auto at = static_cast<std::size_t>(p);
    const CProduction& production = grammar.m_productions[p];
    const CString& right = production.m_strRight;
    m_store->m_productionTexts[at] = production.GetText();
    // The step of a production on a rest without capitals, by the rules of
    // CProduction::Consume: a right side without a variable completes a rest
    // equal to it ("@" also the empty rest); one starting with a variable is
    // matched from the back, and applies when what follows its last capital
    // ends the rest; any other is matched from the front, and applies when
    // what precedes its first capital starts the rest.  The variable handed
    // on to is the last capital.  A step that would cut nothing could only
    // come from a right side that ends in a capital and starts with one,
    // which a grammar never stores; following it could loop for ever, so it
    // is not followed.
    Shape& shape = m_shapes[at];
    shape.production = p;
    shape.right = right.data();
    shape.size = static_cast<int>(right.size());
    shape.cut = 0;
    const int last = CapitalAt(right, false);
    if (last < 0) {
      shape.kind = Shape::kCompletes;
    } else if (IsVariableSymbol(right[0])) {
      shape.cut = shape.size - 1 - last;
      shape.kind = shape.cut > 0 ? Shape::kBack : Shape::kNever;
      m_store->m_cutBack[at] = shape.cut;
    } else {
      shape.cut = CapitalAt(right, true);
      shape.kind = Shape::kFront;
      m_store->m_cutFront[at] = shape.cut;
    }
    if (last >= 0) {
      m_store->m_nextVariable[at] = m_variableIndex[Code(right[static_cast<std::size_t>(last)])];
    }
    const CString& left = production.m_strLeft;
    if (!left.empty() && m_variableIndex[Code(left[0])] >= 0) {
      productionsOf[static_cast<std::size_t>(m_variableIndex[Code(left[0])])].push_back(p);
    }
  }
  // Only variables with productions need entries: the others fail at once.
  int compact = 0;
  for (char v = 'A'; v <= 'Z'; ++v) {
    if (!productionsOf[static_cast<std::size_t>(v - 'A')].empty()) {
      productionsOf[static_cast<std::size_t>(compact)].swap(productionsOf[static_cast<std::size_t>(v - 'A')]);
      m_variableIndex[Code(v)] = compact++;
    } else {
      m_variableIndex[Code(v)] = -1;
    }
  }
  productionsOf.resize(static_cast<std::size_t>(compact));
  for (std::size_t p = 0; p < m_shapes.size(); ++p) {
    int& next = m_store->m_nextVariable[p];
    next = next < 0 ? -1 : m_variableIndex[Code(static_cast<char>('A' + next))];
    m_shapes[p].next = next;
    // A variable without productions derives nothing: a step handing the
    // rest on to it is not followed.
    if (next < 0 && m_shapes[p].kind != Shape::kCompletes) {
      m_shapes[p].kind = Shape::kNever;
    }
  }
  // The shapes of each variable's productions side by side, in grammar
  // order, so that trying them walks one short array.
  m_firstTry.assign(1, 0);
  for (const std::vector<int>& of : productionsOf) {
    for (int p : of) {
      m_tries.push_back(m_shapes[static_cast<std::size_t>(p)]);
    }
    m_firstTry.push_back(static_cast<int>(m_tries.size()));
  }
  m_store->m_nVariables = compact;
}

void CDerivationSearch::ShareResults(const CTextArena& list, const CCandidateIndex& index, bool onlyTerminals,
                                     CCandidateLinks links) {
  m_list = &list;
  m_listIndex = &index;
  m_bListTerminal = onlyTerminals;
  m_ownedIndex = std::make_unique<CCandidateIndex>(m_owned);
  m_store->m_tail = std::move(links.m_tail);
  m_store->m_head = std::move(links.m_head);
  m_store->m_tail.resize(list.size(), CDerivationStore::kNoLink);
  m_store->m_head.resize(list.size(), CDerivationStore::kNoLink);
  // Pieces beyond the list's (rests that are no candidate) are added one by
  // one.  Room for as many again is reserved: reserved memory is only
  // address space until it is written, whereas growing by doubling would
  // copy the memo, which has tens of megabytes when the grammar has many
  // variables, and hold old and new at once.
  const auto variables = static_cast<std::size_t>(m_store->m_nVariables);
  m_store->m_entries.clear();
  m_store->m_entries.reserve(2 * list.size() * variables);
  m_store->m_entries.resize(list.size() * variables, CDerivationStore::kUnknown);
}

std::shared_ptr<CDerivationStore> CDerivationSearch::TakeStore() { return std::move(m_store); }

bool CDerivationSearch::HasOnlyTerminals(std::string_view text) const {
  if (text.size() == 1 && text[0] == EMPTY_SYMBOL) {
    return true;
  }
  return std::all_of(text.begin(), text.end(), [this](char c) { return m_isTerminal[Code(c)]; });
}

std::int64_t CDerivationSearch::NewPiece() {
  CDerivationStore& store = *m_store;
  store.m_entries.resize(store.m_entries.size() + static_cast<std::size_t>(store.m_nVariables),
                         CDerivationStore::kUnknown);
  store.m_tail.push_back(CDerivationStore::kNoLink);
  store.m_head.push_back(CDerivationStore::kNoLink);
  return static_cast<std::int64_t>(store.m_tail.size()) - 1;
}

std::int64_t CDerivationSearch::PieceOf(const char* data, std::size_t size, bool inPiece) {
  const std::uint64_t hash = HashText({data, size});
  std::size_t found = m_listIndex->Find(data, size, hash);
  if (found != CCandidateIndex::kNone) {
    return static_cast<std::int64_t>(found);
  }
  found = m_ownedIndex->Find(data, size, hash);
  if (found != CCandidateIndex::kNone) {
    return static_cast<std::int64_t>(m_list->size() + found);
  }
  // A piece cut from a piece lies in the list or in m_owned, which never
  // move while the search lasts: it is kept as a view.  Only a text handed
  // to DeriveText is copied.
  if (inPiece) {
    m_owned.AddView(std::string_view(data, size));
  } else {
    m_owned.Add(data, size);
  }
  m_ownedIndex->AddLast(hash);
  return NewPiece();
}

std::int64_t CDerivationSearch::PieceOf(std::size_t begin, std::size_t end) {
  const std::uint64_t key = static_cast<std::uint64_t>(begin) << 32 | end;
  const auto found = m_pieceOfBounds.find(key);
  if (found != m_pieceOfBounds.end()) {
    return found->second;
  }
  m_bounds.emplace_back(begin, end);
  const std::int64_t piece = NewPiece();
  m_pieceOfBounds.emplace(key, piece);
  return piece;
}

CDerivationSearch::View CDerivationSearch::ViewOf(std::int64_t piece) const {
  if (m_list == nullptr) {
    const auto& [begin, end] = m_bounds[static_cast<std::size_t>(piece)];
    return {m_text.data() + begin, end - begin};
  }
  const auto at = static_cast<std::size_t>(piece);
  const std::string_view text = at < m_list->size() ? (*m_list)[at] : m_owned[at - m_list->size()];
  return {text.data(), text.size()};
}

std::int64_t CDerivationSearch::Shorter(std::int64_t piece, bool tail) {
  if (m_list == nullptr) {
    const auto [begin, end] = m_bounds[static_cast<std::size_t>(piece)];
    return tail ? PieceOf(begin + 1, end) : PieceOf(begin, end - 1);
  }
  const View view = ViewOf(piece);
  return PieceOf(tail ? view.data + 1 : view.data, view.size - 1, true);
}

std::int64_t CDerivationSearch::Cut(std::int64_t piece, int front, int back) {
  // Follows `count` links of one kind, making each that is missing.
  // Invariant: `piece` is the original without the characters cut so far.
  // (Shorter may add pieces, and so grow `links`: they are written by index.)
  const auto follow = [&](std::vector<std::int64_t>& links, bool tail, int count) {
    for (; count > 0; --count) {
      const auto at = static_cast<std::size_t>(piece);
      if (links[at] == CDerivationStore::kNoLink) {
        const std::int64_t shorter = Shorter(piece, tail);
        links[at] = shorter;
      }
      piece = links[at];
    }
  };
  follow(m_store->m_tail, true, front);
  follow(m_store->m_head, false, back);
  return piece;
}

bool CDerivationSearch::Resolve(std::int64_t piece, int variable) {
  using Store = CDerivationStore;
  if (variable < 0) {
    return false;
  }
  Store& store = *m_store;
  if (store.OutcomeAt(piece, variable) != Store::kUnknown) {
    return Store::IsSuccess(store.OutcomeAt(piece, variable));
  }
  m_stack.clear();
  m_stack.push_back({piece, ViewOf(piece), variable, m_firstTry[static_cast<std::size_t>(variable)], -1});
  // 1 or 0 once the top frame's child has been answered; -1 while none has.
  int answer = -1;
  int steps = 0;  // with answer 1: the steps of the child's derivation
  // Invariant: every frame above the first is the child being searched for
  // its parent's current production, and no pair is on the stack twice (each
  // child's rest is shorter than its parent's).
  while (!m_stack.empty()) {
    Frame& frame = m_stack.back();
    if (answer == 1) {
      // The child succeeded: so does this pair, by its current production.
      steps = std::min(steps + 1, Store::kMaxSteps);
      store.SetSuccess(frame.piece, frame.variable, frame.production, steps);
      m_stack.pop_back();
      continue;
    }
    answer = -1;
    const View rest = frame.text;
    const int end = m_firstTry[static_cast<std::size_t>(frame.variable) + 1];
    Frame child{-1, {nullptr, 0}, -1, 0, -1};
    for (int k = frame.next; k < end; ++k) {
      const Shape& shape = m_tries[static_cast<std::size_t>(k)];
      const int p = shape.production;
      if (!Applies(shape, rest.data, rest.size)) {
        continue;
      }
      if (shape.kind == Shape::kCompletes) {
        steps = 1;
        store.SetSuccess(frame.piece, frame.variable, p, steps);
        answer = 1;
        break;
      }
      const bool front = shape.kind == Shape::kFront;
      // Most right sides hold one terminal, and most links are known.
      const auto at = static_cast<std::size_t>(frame.piece);
      const std::int64_t link = shape.cut != 1 ? Store::kNoLink : front ? store.m_tail[at] : store.m_head[at];
      const std::int64_t shorter = link != Store::kNoLink ? link
                                   : front                ? Cut(frame.piece, shape.cut, 0)
                                                          : Cut(frame.piece, 0, shape.cut);
#if defined(__GNUC__)
      // The shorter piece's own link in the same direction is what its
      // search will follow first: fetching it now overlaps that miss with
      // the one on its memo entry just below.
      __builtin_prefetch(front ? &store.m_tail[static_cast<std::size_t>(shorter)]
                               : &store.m_head[static_cast<std::size_t>(shorter)]);
#endif
      const std::uint16_t known = store.EntryAt(shorter, shape.next);
      if (known == Store::kFails) {
        continue;
      }
      if (known != Store::kUnknown) {
        steps = std::min(Store::StepsOf(known) + 1, Store::kMaxSteps);
        store.SetSuccess(frame.piece, frame.variable, p, steps);
        answer = 1;
        break;
      }
      frame.next = k + 1;
      frame.production = p;
      const auto cut = static_cast<std::size_t>(shape.cut);
      child = {shorter,
               {front ? rest.data + cut : rest.data, rest.size - cut},
               shape.next,
               m_firstTry[static_cast<std::size_t>(shape.next)],
               -1};
      break;
    }
    if (child.piece >= 0) {
      m_stack.push_back(child);
      continue;
    }
    if (answer != 1) {
      store.SetFails(frame.piece, frame.variable);
      answer = 0;
    }
    m_stack.pop_back();
  }
  return answer == 1;
}

bool CDerivationSearch::DeriveFrom(const CString& text, int& depth, std::vector<int>& path, char variable) {
  if (depth < 0 || !HasOnlyTerminals(text)) {
    return false;
  }
  std::int64_t piece = -1;
  if (m_list != nullptr) {
    piece = PieceOf(text.data(), text.size(), false);
  } else {
    // A new text: what was learnt about the last one does not apply.
    m_text = text;
    m_bounds.clear();
    m_pieceOfBounds.clear();
    m_store->m_entries.clear();
    m_store->m_tail.clear();
    m_store->m_head.clear();
    piece = PieceOf(std::size_t{0}, text.size());
  }
  const int compact = VariableIndex(variable);
  if (!Resolve(piece, compact)) {
    return false;
  }
  std::vector<int> steps;
  m_store->AppendPath(piece, compact, steps);
  const auto first = static_cast<std::size_t>(depth);
  if (path.size() < first + steps.size()) {
    path.resize(first + steps.size());
  }
  std::copy(steps.begin(), steps.end(), path.begin() + static_cast<std::ptrdiff_t>(first));
  depth += static_cast<int>(steps.size()) - 1;
  return true;
}

bool CDerivationSearch::DeriveListed(std::size_t position, char variable, std::int64_t& piece) {
  piece = static_cast<std::int64_t>(position);
  return (m_bListTerminal || HasOnlyTerminals((*m_list)[position])) && Resolve(piece, VariableIndex(variable));
}

bool CDerivationSearch::DeriveText(const CString& text, char variable, std::int64_t& piece) {
  if (!HasOnlyTerminals(text)) {
    return false;
  }
  piece = PieceOf(text.data(), text.size(), false);
  return Resolve(piece, VariableIndex(variable));
}
