// The NFA's own operation: moving a set of states on one symbol.
#include "automata/Nfa.h"

#include <algorithm>

#include "automata/NfaMoves.h"

bool CNfa::Move(char symbol, int& count, std::vector<CString>& set) const {
  set.resize(std::clamp(count, 0, static_cast<int>(set.size())));
  const bool final = CNfaMoves(*this).Move(symbol, set);
  count = static_cast<int>(set.size());
  return final;
}
