// The list owns nothing but its numbers; the arena and its index are shared.
// An index, when kept, covers every text of the arena, so a text added
// through one list is entered into it at once.
#include "candidates/TextList.h"

// Reserves room for the entries, then copies each text into a new arena. The arena is created at
// the first push_back, so an empty vector leaves the list with no shared texts.
CTextList::CTextList(const std::vector<CString>& texts) {
  m_items.reserve(texts.size());
  for (const CString& text : texts) {
    push_back(text);
  }
}

// Only the shared pointer is copied. Texts pushed to the new list go into the same arena and,
// while one is kept, the same index.
CTextList CTextList::SharingTextsOf(const CTextList& other) {
  CTextList list;
  list.m_shared = other.m_shared;
  return list;
}

CTextList::CShared& CTextList::Shared() {
  if (m_shared == nullptr) {
    m_shared = std::make_shared<CShared>();
  }
  return *m_shared;
}

const CTextArena& CTextList::Arena() const {
  static const CTextArena kEmpty;
  // A list that has never held a text reads from a static empty arena, so const reads never
  // allocate.
  return m_shared != nullptr ? m_shared->texts : kEmpty;
}

CTextArena& CTextList::Arena() { return Shared().texts; }

void CTextList::resize(std::size_t count) {
  if (count <= m_items.size()) {
    m_items.resize(count);
    return;
  }
  // Each empty text appended here is a new arena entry that uses a table slot but no characters,
  // and it is entered into any kept index.
  while (m_items.size() < count) {
    push_back(std::string_view());
  }
}

void CTextList::push_back(std::string_view text) {
  CShared& shared = Shared();
  // The arena number is narrowed to 32 bits. The index is told only after Add, so AddLast sees the
  // new text as the arena's last.
  m_items.push_back(static_cast<std::uint32_t>(shared.texts.Add(text)));
  if (shared.index != nullptr) {
    shared.index->AddLast();
  }
}

CCandidateIndex& CTextList::KeepIndex() {
  CShared& shared = Shared();
  if (shared.index == nullptr) {
    shared.index = std::make_unique<CCandidateIndex>(shared.texts);
  }
  return *shared.index;
}

void CTextList::DropIndex() {
  if (m_shared != nullptr) {
    m_shared->index.reset();
  }
}

// This also lists texts that other lists sharing the arena have added.
void CTextList::ListAllTexts() {
  const std::size_t count = Arena().size();
  m_items.resize(count);
  for (std::size_t n = 0; n < count; ++n) {
    m_items[n] = static_cast<std::uint32_t>(n);
  }
}

std::vector<CString> CTextList::Texts() const {
  std::vector<CString> texts;
  texts.reserve(size());
  for (std::size_t n = 0; n < size(); ++n) {
    texts.emplace_back(View(n));
  }
  return texts;
}

bool operator==(const CTextList& list, const std::vector<CString>& texts) {
  if (list.size() != texts.size()) {
    return false;
  }
  for (std::size_t n = 0; n < texts.size(); ++n) {
    // Texts are compared as views, so no string is copied.
    if (list.View(n) != texts[n]) {
      return false;
    }
  }
  return true;
}

// Prints, for example, {"a", "bc"}; quotes inside a text are not escaped.
std::ostream& operator<<(std::ostream& out, const CTextList& list) {
  out << '{';
  const char* separator = "";
  for (std::size_t n = 0; n < list.size(); ++n) {
    out << separator << '"' << list.View(n) << '"';
    separator = ", ";
  }
  return out << '}';
}
