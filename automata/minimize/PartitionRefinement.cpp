// Finding the classes of equivalent DFA states by partition refinement.
//
// The idea (Hopcroft): start from two blocks, the final and the non-final
// states, and split blocks until every block is closed under the moves: a
// block Y is split by a splitter (B, c) into the states that move into B on c
// and those that do not.  Only the smaller half of a split needs to become a
// splitter (the other is implied by the block and the half), which bounds the
// work by O(n · symbols · log n).
//
// Where it departs from the textbook: the DFA of the subset construction has
// no dead state, so the refinement runs on the DFA completed with one: an
// extra state n, non-final, that every missing transition leads to and that
// loops on every symbol.  That is exactly the automaton the table-filling
// method judges (TableFilling.cpp), so both find the same classes: two
// states are equivalent exactly when no input tells them apart in the
// completed DFA.  The dead state is never reported, and a class is listed
// only when it holds two or more real states.
//
// Data structure: a refinable partition, the states in one array grouped by
// block, each block a range [first, end) of it; a split moves the marked
// states to the front of their range and makes them a new block.  The
// preimage of a splitter is read from the inverted successor table.
//
// Guarantee: the classes, in order of their lowest position and each in
// increasing position, are those of FindEquivalentStatesByTable.
#include <algorithm>

#include "automata/Dfa.h"

std::vector<std::vector<int>> CDfa::FindEquivalentStates() const {
  const int n = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  const std::vector<int> successors = SuccessorTable();
  const int all = n + 1;  // the real states and the dead state n
  const auto at = [](int i) { return static_cast<std::size_t>(i); };

  // sources[start[c * (all + 1) + t] ...]: the states moving to t on c.
  std::vector<int> start(at(symbols) * at(all + 1) + 1, 0);
  std::vector<int> sources(at(symbols) * at(all), 0);
  const auto successor = [&](int p, int c) {
    const int q = p < n ? successors[at(p) * at(symbols) + at(c)] : n;
    return q < 0 ? n : q;
  };
  for (int c = 0; c < symbols; ++c) {
    for (int p = 0; p < all; ++p) {
      ++start[at(c) * at(all + 1) + at(successor(p, c)) + 1];
    }
  }
  for (std::size_t i = 1; i < start.size(); ++i) {
    start[i] += start[i - 1];
  }
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int c = 0; c < symbols; ++c) {
      for (int p = 0; p < all; ++p) {
        sources[at(fill[at(c) * at(all + 1) + at(successor(p, c))]++)] = p;
      }
    }
  }

  // The refinable partition.
  std::vector<int> elements(at(all));   // states grouped by block
  std::vector<int> position(at(all));   // of each state in `elements`
  std::vector<int> blockOf(at(all));
  std::vector<int> first;               // per block: its range in `elements`
  std::vector<int> end;
  std::vector<int> marked;              // per block: marked states at its front
  {
    int k = 0;
    for (const bool final : {true, false}) {
      const int begin = k;
      for (int p = 0; p < all; ++p) {
        if ((p < n && m_states[at(p)].m_bFinal) == final) {
          elements[at(k)] = p;
          position[at(p)] = k++;
          blockOf[at(p)] = static_cast<int>(first.size());
        }
      }
      if (k > begin) {
        first.push_back(begin);
        end.push_back(k);
        marked.push_back(0);
      }
    }
  }
  // Splitters waiting, and whether (block, symbol) is among them.
  std::vector<std::pair<int, int>> work;
  std::vector<char> waiting;
  const auto addSplitter = [&](int block, int c) {
    if (waiting.size() < at(block + 1) * at(symbols)) {
      waiting.resize(at(block + 1) * at(symbols), 0);
    }
    if (!waiting[at(block) * at(symbols) + at(c)]) {
      waiting[at(block) * at(symbols) + at(c)] = 1;
      work.emplace_back(block, c);
    }
  };
  for (int block = 0; block < static_cast<int>(first.size()); ++block) {
    for (int c = 0; c < symbols; ++c) {
      addSplitter(block, c);
    }
  }

  std::vector<int> preimage;
  std::vector<int> touched;
  // Invariant: two states in different blocks are distinguishable, and every
  // block that some waiting splitter does not cover is closed under moves
  // into the blocks already used as splitters.
  while (!work.empty()) {
    const auto [splitter, c] = work.back();
    work.pop_back();
    waiting[at(splitter) * at(symbols) + at(c)] = 0;
    preimage.clear();
    for (int k = first[at(splitter)]; k < end[at(splitter)]; ++k) {
      const int t = elements[at(k)];
      const std::size_t row = at(c) * at(all + 1) + at(t);
      preimage.insert(preimage.end(), sources.begin() + start[row], sources.begin() + start[row + 1]);
    }
    touched.clear();
    for (int p : preimage) {
      const int block = blockOf[at(p)];
      const int front = first[at(block)] + marked[at(block)];
      if (position[at(p)] < front) {
        continue;  // marked already
      }
      if (marked[at(block)] == 0) {
        touched.push_back(block);
      }
      // Swap p to the end of the block's marked front.
      const int other = elements[at(front)];
      std::swap(elements[at(front)], elements[at(position[at(p)])]);
      position[at(other)] = position[at(p)];
      position[at(p)] = front;
      ++marked[at(block)];
    }
    for (int block : touched) {
      const int count = marked[at(block)];
      marked[at(block)] = 0;
      if (count == end[at(block)] - first[at(block)]) {
        continue;  // every state moves into the splitter: no split
      }
      const int fresh = static_cast<int>(first.size());
      first.push_back(first[at(block)]);
      end.push_back(first[at(block)] + count);
      marked.push_back(0);
      first[at(block)] += count;
      for (int k = first[at(fresh)]; k < end[at(fresh)]; ++k) {
        blockOf[at(elements[at(k)])] = fresh;
      }
      const int smaller = end[at(fresh)] - first[at(fresh)] <= end[at(block)] - first[at(block)] ? fresh : block;
      for (int d = 0; d < symbols; ++d) {
        const bool blockWaits =
            at(block) * at(symbols) + at(d) < waiting.size() && waiting[at(block) * at(symbols) + at(d)];
        addSplitter(blockWaits ? fresh : smaller, d);
      }
    }
  }

  // The classes: real states by block, in order of their lowest position.
  std::vector<int> classOf(first.size(), -1);
  std::vector<std::vector<int>> groups;
  for (int p = 0; p < n; ++p) {
    int& group = classOf[at(blockOf[at(p)])];
    if (group < 0) {
      group = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[at(group)].push_back(p);
  }
  std::vector<std::vector<int>> classes;
  for (std::vector<int>& members : groups) {
    if (members.size() > 1) {
      classes.push_back(std::move(members));
    }
  }
  return classes;
}
