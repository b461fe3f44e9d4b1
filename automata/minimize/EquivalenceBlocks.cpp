// Partition refinement (Hopcroft) on a complete DFA in integer form.
//
// The idea: start from two blocks, the final and the non-final states, and
// split blocks until every block is closed under the moves: a splitter
// (B, c) splits every block into the states that move into B on c and those
// that do not.  When a block splits, only the smaller half needs to become
// a splitter for the symbols whose splitter the block was not already
// waiting as (the block and the half imply the other half), which bounds the
// work by O(n * symbols * log n).  For the same reason only the smaller of
// the two first blocks starts as a splitter.
//
// Data: the states in one array grouped by block, each block a range
// [first, end); a split moves the marked states to the front of their range
// and makes them a new block.  The states moving into a target on a symbol
// are read from the inverted table.  The states of a splitter are copied
// before marking, since marking may reorder the splitter's own range.
// Memory: O(n * symbols) for the inverted table and the worklist flags.
//
// Guarantee: the blocks are the classes of the coarsest partition closed
// under the moves that keeps final and non-final states apart, which is
// unique; so any caller's reading of them (classes by lowest position, a
// breadth-first numbering) depends on the DFA only.
#include "automata/minimize/EquivalenceBlocks.h"

#include <utility>

std::vector<int> EquivalenceBlocks(int n, int k, const std::vector<int>& next, const std::vector<char>& final) {
  const auto at = [](long long i) { return static_cast<std::size_t>(i); };
  if (n <= 0) {
    return {};
  }
  const auto successor = [&](int p, int c) { return next[at(static_cast<long long>(p) * k + c)]; };

  // sources[start[c * (n + 1) + t] .. start[c * (n + 1) + t + 1]): the states
  // moving to t on c.
  std::vector<int> start(at(static_cast<long long>(k) * (n + 1) + 1), 0);
  std::vector<int> sources(at(static_cast<long long>(k) * n));
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k; ++c) {
      ++start[at(static_cast<long long>(c) * (n + 1) + successor(p, c) + 1)];
    }
  }
  for (std::size_t i = 1; i < start.size(); ++i) {
    start[i] += start[i - 1];
  }
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int c = 0; c < k; ++c) {
      for (int p = 0; p < n; ++p) {
        sources[at(fill[at(static_cast<long long>(c) * (n + 1) + successor(p, c))]++)] = p;
      }
    }
  }

  // The refinable partition.
  std::vector<int> elements(at(n));  // states grouped by block
  std::vector<int> position(at(n));  // of each state in `elements`
  std::vector<int> block(at(n));
  std::vector<int> first;  // per block: its range in `elements`
  std::vector<int> end;
  std::vector<int> marked;  // per block: marked states at its front
  {
    int front = 0;
    for (int accepting = 1; accepting >= 0; --accepting) {
      const int begin = front;
      for (int p = 0; p < n; ++p) {
        if ((final[at(p)] != 0) == (accepting != 0)) {
          elements[at(front)] = p;
          position[at(p)] = front++;
          block[at(p)] = static_cast<int>(first.size());
        }
      }
      if (front > begin) {
        first.push_back(begin);
        end.push_back(front);
        marked.push_back(0);
      }
    }
  }
  // The worklist of splitters (block, symbol), with a flag per pair.
  std::vector<std::pair<int, int>> work;
  std::vector<char> waiting;
  const auto enqueue = [&](int b, int c) {
    if (waiting.size() < at(static_cast<long long>(b + 1) * k)) {
      waiting.resize(at(static_cast<long long>(b + 1) * k), 0);
    }
    char& flag = waiting[at(static_cast<long long>(b) * k + c)];
    if (flag == 0) {
      flag = 1;
      work.emplace_back(b, c);
    }
  };
  if (first.size() == 2) {
    const int smaller = end[0] - first[0] <= end[1] - first[1] ? 0 : 1;
    for (int c = 0; c < k; ++c) {
      enqueue(smaller, c);
    }
  }

  std::vector<int> splitter;
  std::vector<int> touched;
  // Invariant: two states in different blocks are distinguishable, and every
  // split a block still needs is implied by a splitter in `work`.
  while (!work.empty()) {
    const auto [b, c] = work.back();
    work.pop_back();
    waiting[at(static_cast<long long>(b) * k + c)] = 0;
    splitter.assign(elements.begin() + first[at(b)], elements.begin() + end[at(b)]);
    for (int t : splitter) {
      const std::size_t row = at(static_cast<long long>(c) * (n + 1) + t);
      for (int s = start[row]; s < start[row + 1]; ++s) {
        const int p = sources[at(s)];
        const int x = block[at(p)];
        const int front = first[at(x)] + marked[at(x)];
        if (position[at(p)] < front) {
          continue;  // already marked
        }
        // Swap p to the front part of its block.
        const int other = elements[at(front)];
        std::swap(elements[at(front)], elements[at(position[at(p)])]);
        position[at(other)] = position[at(p)];
        position[at(p)] = front;
        if (marked[at(x)]++ == 0) {
          touched.push_back(x);
        }
      }
    }
    for (int x : touched) {
      const int size = end[at(x)] - first[at(x)];
      const int half = marked[at(x)];
      marked[at(x)] = 0;
      if (half == size) {
        continue;  // every state moves into the splitter: no split
      }
      // The marked front [first, first + half) becomes the new block y.
      const int y = static_cast<int>(first.size());
      first.push_back(first[at(x)]);
      end.push_back(first[at(x)] + half);
      marked.push_back(0);
      first[at(x)] += half;
      for (int i = first[at(y)]; i < end[at(y)]; ++i) {
        block[at(elements[at(i)])] = y;
      }
      const int smaller = half <= size - half ? y : x;
      for (int d = 0; d < k; ++d) {
        const bool xWaits = waiting.size() > at(static_cast<long long>(x) * k + d) &&
                            waiting[at(static_cast<long long>(x) * k + d)] != 0;
        enqueue(xWaits ? y : smaller, d);
      }
    }
    touched.clear();
  }
  return block;
}
