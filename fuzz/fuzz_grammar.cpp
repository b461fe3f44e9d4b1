// Fuzzer for the grammar model: arbitrary bytes through the two syntax
// checks, splitting, classification, Consume and the production list.
//
// The input is read as lines separated by '\n': the first line is a
// production text, the second the rest that Consume works on, and every line
// is offered to a fresh grammar.  The first line is then added again until the
// grammar holds 100 productions or refuses it, so the capacity refusal is
// reached often.  Besides the sanitizers' own findings, the promises of the
// model are checked and a broken one aborts:
//   - a text the typed-text check accepts also passes the store's check, and
//     splits into two non-empty sides;
//   - splitting the text form of a production gives back the same sides;
//   - Consume leaves rest and flag alone on refusal and otherwise only cuts
//     the rest from one end;
//   - a refused AddProduction changes nothing, an accepted one appends; the
//     count never exceeds 100 and a full grammar gives the capacity reason;
//   - a copy equals its source, and changing it leaves the source alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzOracle.h"
#include "grammar/Grammar.h"

namespace {

using fuzz_oracle::Require;

CString ProductionList(const CGrammar& g) {
  CString list;
  for (int i = 0; i < g.GetProductionCount(); ++i) {
    list += g.GetProduction(i) + "\n";
  }
  return list + static_cast<char>('0' + g.GetLinearity());
}

void FuzzProduction(const CString& text, const CString& rest) {
  CString entered;
  CString plain;
  const bool enteredOk = CheckEnteredProduction(text, entered);
  const bool plainOk = CheckProduction(text, plain);
  Require(!enteredOk || plainOk);
  Require(enteredOk == entered.empty() && plainOk == plain.empty());

  CProduction p;
  p.SetFromText(text);
  if (enteredOk) {
    Require(!p.GetLeft().empty() && !p.GetRight().empty());
  }
  CProduction again;
  again.SetFromText(p.GetText());
  Require(again.GetLeft() == p.GetLeft() && again.GetRight() == p.GetRight());
  const int cls = p.Classify();
  Require(cls >= LIN_NONE && cls <= LIN_BOTH);
  (void)p.IsTerminating();

  for (bool before : {false, true}) {
    CString cut = rest;
    bool complete = before;
    char variable = '?';
    if (p.Consume(cut, complete, variable)) {
      Require(cut.size() <= rest.size());
      Require(rest.compare(0, cut.size(), cut) == 0 || rest.compare(rest.size() - cut.size(), cut.size(), cut) == 0);
    } else {
      Require(cut == rest && complete == before);
    }
  }
}

// Offers `text` to `g` and checks that a refusal changed nothing.
bool Offer(CGrammar& g, const CString& text) {
  const CString before = ProductionList(g);
  const int count = g.GetProductionCount();
  CString reason;
  const bool added = g.AddProduction(text, reason);
  if (added) {
    Require(g.GetProductionCount() == count + 1);
  } else {
    Require(!reason.empty() && ProductionList(g) == before);
    if (count == MAX_PRODUCTIONS) {
      Require(reason == "The grammar already holds 100 productions.");
    }
  }
  Require(g.GetProductionCount() <= MAX_PRODUCTIONS);
  return added;
}

void FuzzGrammar(const std::vector<CString>& lines, std::uint8_t selector) {
  CGrammar g;
  for (const CString& line : lines) {
    Offer(g, line);
  }
  while (g.GetProductionCount() < MAX_PRODUCTIONS && Offer(g, lines[0])) {
  }
  if (g.GetProductionCount() == MAX_PRODUCTIONS) {
    Require(!Offer(g, lines[0]));
  }

  CGrammar copy(g);
  Require(ProductionList(copy) == ProductionList(g));
  const CString source = ProductionList(g);
  copy.RemoveProductionAt(selector % (MAX_PRODUCTIONS + 2) - 1);
  copy.DeleteProduction(lines[0]);
  copy.ResetLinearity();
  Require(ProductionList(g) == source);
  g = copy;
  Require(ProductionList(g) == ProductionList(copy));
  for (int i = 0; i < g.GetProductionCount(); ++i) {
    const int cls = g.m_productions[i].Classify();
    Require(cls == LIN_BOTH || cls == g.GetLinearity());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<CString> lines = fuzz_oracle::Lines(data, size);
  const CString rest = lines.size() > 1 ? lines[1] : CString();
  FuzzProduction(lines[0], rest);
  FuzzProduction(lines[0], RemoveBlanks(lines[0]));
  FuzzGrammar(lines, size ? data[0] : 0);
  return 0;
}
