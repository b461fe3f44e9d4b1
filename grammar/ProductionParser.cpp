// The syntax checks of a production text such as "A -> aB".
//
// Both checks run the same nine tests in the same order on the text exactly
// as typed, blanks included, and stop at the first that fails:
//   1. the text holds the arrow "->" (its first occurrence is "the arrow");
//   2. (typed text only) the first '-' is the arrow's;
//   3. no '-' follows the arrow, searching from two past the arrow's '-';
//   4. (typed text only) the first '>' is the arrow's;
//   5. no '>' follows the arrow;
//   6. every character is a letter, a blank, '-', '>' or '@';
//   7. a capital comes before the first '-';
//   8. something other than blanks follows the first '>' after that capital;
//   9. no '@' stands on the right side after its first symbol.
// The check for typed text names the stray character in its messages; the
// one that guards a grammar's store says only "Additional symbole".  Since the
// store's check skips tests 2 and 4, a '>' standing between the left capital
// and the arrow serves test 8 there, so it lets through a few texts (such as
// "A>x->") that the typed-text check refuses; splitting and classification
// stay safe on them.
//
// Test 9 holds '@' to its meaning, the empty string, which only a whole right
// side can stand for.  Without it "A->a@" would be stored (it looks like a
// right side of terminals), the NFA would read '@' as a symbol on the way to
// its accepting state, and the NFA and the derivation search would answer
// differently for one grammar.  A right side that begins with '@' is left to
// the linearity rules, which refuse it unless it is '@' alone.  The right side
// is taken as splitting takes it (blanks dropped, after the first '-' and one
// more character), so the check sees exactly the side that would be stored.
//
// Every test is a linear scan; all positions are found with the string's own
// searches, so no index ever leaves the text.  Messages keep the program's
// historical wording, misspellings included.
#include "grammar/ProductionParser.h"

#include <algorithm>

namespace {

const char kNoArrow[] = "Productions should contain '->'";
const char kExtraDash[] = "Additional symbole '-'.";
const char kExtraGreater[] = "Additional symbole '>'.";
const char kExtraSymbol[] = "Additional symbole";
const char kNoLeft[] = "Left of '->' contains no variable or terminal";
const char kNoRight[] = "Right of '->' contains no symbole";
const char kEmptyInside[] = "Right of '->' contains '@' with other symbols";

bool IsAllowedCharacter(char c) {
  return IsVariableSymbol(c) || IsTerminalSymbol(c) || c == ' ' || c == '-' || c == '>' || c == EMPTY_SYMBOL;
}

// The nine tests; `entered` adds tests 2 and 4 and the character-naming
// messages of tests 3 and 5.
bool RunChecks(const CString& text, CString& reason, bool entered) {
  using Pos = CString::size_type;
  const Pos npos = CString::npos;

  const Pos arrow = text.find("->");
  if (arrow == npos) {
    reason = kNoArrow;
    return false;
  }
  if (entered && text.find('-') != arrow) {
    reason = kExtraDash;
    return false;
  }
  if (text.find('-', arrow + 2) != npos) {
    reason = entered ? kExtraDash : kExtraSymbol;
    return false;
  }
  if (entered && text.find('>') != arrow + 1) {
    reason = kExtraGreater;
    return false;
  }
  if (text.find('>', arrow + 2) != npos) {
    reason = entered ? kExtraGreater : kExtraSymbol;
    return false;
  }
  const auto unknown = std::find_if_not(text.begin(), text.end(), IsAllowedCharacter);
  if (unknown != text.end()) {
    reason = CString("Unknon symbole [") + *unknown + "]";
    return false;
  }
  // Test 7: the scan stops at the first capital or the first '-'.  Test 1
  // guarantees a '-', so it always stops somewhere.
  const auto stop = std::find_if(text.begin(), text.end(), [](char c) { return IsVariableSymbol(c) || c == '-'; });
  if (stop == text.end() || *stop == '-') {
    reason = kNoLeft;
    return false;
  }
  // Test 8: the capital lies before the first '-', hence before the arrow's
  // '>', so a '>' after it always exists; a missing one is refused all the same.
  const Pos capital = static_cast<Pos>(stop - text.begin());
  const Pos greater = text.find('>', capital + 1);
  if (greater == npos || text.find_first_not_of(' ', greater + 1) == npos) {
    reason = kNoRight;
    return false;
  }
  const CString compact = RemoveBlanks(text);
  const Pos dash = compact.find('-');
  if (dash + 2 < compact.size() && compact.find(EMPTY_SYMBOL, dash + 3) != npos) {
    reason = kEmptyInside;
    return false;
  }
  return true;
}

}  // namespace

CString RemoveBlanks(const CString& text) {
  CString result = text;
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

bool CheckProduction(const CString& text, CString& reason) { return RunChecks(text, reason, false); }

bool CheckEnteredProduction(const CString& text, CString& reason) { return RunChecks(text, reason, true); }
