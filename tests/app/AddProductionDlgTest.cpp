// The Add To Productions dialog: what it accepts against its copy of the
// owner's symbols and linearity, every refusal with its text, caption and
// icon, and what Cancel, Enter and Esc leave behind.
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

// The linearity refusals end in eight blanks, and the recorded box text must match them byte for
// byte.
const CString kBlanks8(8, ' ');
// One text shared by the three refusals where '@' stands beside other symbols, whatever the
// linearity.
const CString kEmptyInside = "Right of '->' contains '@' with other symbols";

// A dialog that knows the variables S, A and the terminals a, b.
class AddProductionDlgTest : public testing::Test {
 protected:
  void SetUp() override { RegisterResourcesOnce(); }
  // The dialog is destroyed whether or not the test closed it, since the refusal tests leave it
  // open, and events are pumped before the next test starts.
  void TearDown() override {
    m_dlg.DestroyWindow();
    PumpEvents();
  }

  // The symbols and the linearity are set before Create, so the dialog judges against this copy.
  // Open is called again on the same m_dlg after it closes, which is how the Cancel tests see the
  // kept text. A failed ASSERT here returns only from Open, and the test is still marked failed.
  void Open(int linearity) {
    m_dlg.SetVariableCount(2);
    m_dlg.SetVariable(0, 'S');
    m_dlg.SetVariable(1, 'A');
    m_dlg.SetTerminalCount(2);
    m_dlg.SetTerminal(0, 'a');
    m_dlg.SetTerminal(1, 'b');
    m_dlg.SetLinearity(linearity);
    ASSERT_TRUE(m_dlg.Create(nullptr));
    m_dlg.ShowWindow(SW_SHOW);
  }

  // One dialog object per test: m_bAccepted, m_strProduction and the field's text outlive each
  // closing and reopening.
  CAddProductionDlg m_dlg;
};

struct AcceptCase {
  int linearity;
  CString text;
  // Empty when the accepted text brings no box.
  std::vector<Box> boxes;  // the announcement, if any
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class AddProductionAccepts : public AddProductionDlgTest, public testing::WithParamInterface<AcceptCase> {};

// The text is typed as a user would. The dialog must close with the text stored exactly as typed,
// spaces included, as in "S -> a A".
TEST_P(AddProductionAccepts, LeavesTheTextAcceptedAndCloses) {
  const AcceptCase& c = GetParam();
  Open(c.linearity);
  MessageBoxRecorder boxes;
  Type(m_dlg, IDC_PRODUCTION_TEXT, c.text);
  Press(m_dlg, IDC_PRODUCTION_OK);
  EXPECT_EQ(BoxesOf(boxes), c.boxes);
  EXPECT_TRUE(m_dlg.m_bAccepted);
  EXPECT_EQ(m_dlg.m_strProduction, c.text);
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_nLinearity, c.linearity);  // the owner decides it on commit
}

// Under LIN_NONE, "S->aA" is right linear and "S->Aab" left linear, so each is announced. "S->ab"
// and "S->@" fit either linearity, and under a set linearity nothing is announced.
const std::vector<Box> kWillBeRight = {
    {"Grammar will be right linear because of recent production", "Linearity of grammar", kInfoBox}};
const std::vector<Box> kWillBeLeft = {
    {"Grammar will be left linear because of recent production", "Linearity of grammar", kInfoBox}};

INSTANTIATE_TEST_SUITE_P(Table, AddProductionAccepts,
                         testing::Values(AcceptCase{LIN_NONE, "S->aA", kWillBeRight},
                                         AcceptCase{LIN_NONE, "S->Aab", kWillBeLeft}, AcceptCase{LIN_NONE, "S->ab", {}},
                                         AcceptCase{LIN_NONE, "S->@", {}}, AcceptCase{LIN_RIGHT, "S -> a A", {}},
                                         AcceptCase{LIN_RIGHT, "A->b", {}}, AcceptCase{LIN_LEFT, "S->Ab", {}},
                                         AcceptCase{LIN_LEFT, "A->@", {}}));

struct RefuseCase {
  int linearity;
  CString text;  // typed, or set when it holds characters no keyboard types
  Box box;
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const RefuseCase& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class AddProductionRefuses : public AddProductionDlgTest, public testing::WithParamInterface<RefuseCase> {};

// The text is set, not typed, so tabs and multi-byte characters reach the check. A refusal must
// bring exactly one box and leave the field untouched.
TEST_P(AddProductionRefuses, ShowsWhyAndStaysOpenWithTheTextAsTyped) {
  const RefuseCase& c = GetParam();
  Open(c.linearity);
  MessageBoxRecorder boxes;
  m_dlg.GetDlgItem(IDC_PRODUCTION_TEXT)->SetWindowText(c.text);
  Press(m_dlg, IDC_PRODUCTION_OK);
  EXPECT_EQ(BoxesOf(boxes), std::vector<Box>{c.box});
  EXPECT_FALSE(m_dlg.m_bAccepted);
  ASSERT_TRUE(m_dlg.IsWindow());
  EXPECT_EQ(FieldText(m_dlg, IDC_PRODUCTION_TEXT), c.text);
}

// The order of the cases shows which check wins. "S=>a" lacks '->' yet is refused for '=', and
// "S->a@" is refused for its syntax before its linearity is judged.
INSTANTIATE_TEST_SUITE_P(
    Table, AddProductionRefuses,
    testing::Values(
        // The symbol check comes first.
        RefuseCase{LIN_NONE, "S->aC", {"Unknown identifier 'C'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "S->a1", {"Unknown identifier '1'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "s->a", {"Unknown identifier 's'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "S=>a", {"Unknown identifier '='.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "S->a\tb", {"Unknown identifier '\t'.", kError19, kErrorBox}},
        // A character outside ASCII (its UTF-8 bytes) is named whole.
        RefuseCase{LIN_NONE, "S->a\xC3\xA9", {"Unknown identifier '\xC3\xA9'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "\xC3\x89->a", {"Unknown identifier '\xC3\x89'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE, "S->\xE2\x82\xAC", {"Unknown identifier '\xE2\x82\xAC'.", kError19, kErrorBox}},
        RefuseCase{LIN_NONE,
                   "S->\xF0\x9F\x98\x80"
                   "a",
                   {"Unknown identifier '\xF0\x9F\x98\x80'.", kError19, kErrorBox}},
        // Then the syntax.
        RefuseCase{LIN_NONE, "", {"Productions should contain '->'", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S- >a", {"Productions should contain '->'", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S->aA->b", {"Additional symbole '-'.", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S-a->b", {"Additional symbole '-'.", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S>->a", {"Additional symbole '>'.", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S->a>", {"Additional symbole '>'.", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "->a", {"Left of '->' contains no variable or terminal", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S->  ", {"Right of '->' contains no symbole", kError24, kErrorBox}},
        RefuseCase{LIN_NONE, "S->a@", {kEmptyInside, kError24, kErrorBox}},
        RefuseCase{LIN_RIGHT, "S->ab @", {kEmptyInside, kError24, kErrorBox}},
        RefuseCase{LIN_LEFT, "S->Aa@", {kEmptyInside, kError24, kErrorBox}},
        // Then the linearity.
        RefuseCase{LIN_NONE, "S->A", {"This production is not linear." + kBlanks8, "Error", kErrorBox}},
        RefuseCase{LIN_NONE, "S->aAb", {"This production is not linear." + kBlanks8, "Error", kErrorBox}},
        RefuseCase{LIN_NONE, "S->@a", {"This production is not linear." + kBlanks8, "Error", kErrorBox}},
        RefuseCase{LIN_RIGHT,
                   "S->Aa",
                   {"Linearity of production does not mach with grammar's" + kBlanks8, "Error", kErrorBox}},
        RefuseCase{LIN_LEFT,
                   "S->aA",
                   {"Linearity of production does not mach with grammar's" + kBlanks8, "Error", kErrorBox}}));

// Enter runs the OK handler, so OK is drawn as the default button.
TEST_F(AddProductionDlgTest, OkIsMarkedAsTheButtonEnterPresses) {
  Open(LIN_NONE);
  // OnEnterKey runs the OK handler, so only OK may look like the default button.
  EXPECT_TRUE(IsDefaultButton(m_dlg.GetDlgItem(IDC_PRODUCTION_OK)));
  EXPECT_FALSE(IsDefaultButton(m_dlg.GetDlgItem(IDC_PRODUCTION_CANCEL)));
  EXPECT_TRUE(ShowsFocusFrame(&m_dlg));
}

// Cancel leaves the field as it was, so reopening the same object shows "S->ab" again.
TEST_F(AddProductionDlgTest, CancelLeavesNothingToCommitAndTheTextComesBack) {
  Open(LIN_NONE);
  Type(m_dlg, IDC_PRODUCTION_TEXT, "S->ab");
  Press(m_dlg, IDC_PRODUCTION_CANCEL);
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_FALSE(m_dlg.m_bAccepted);
  Open(LIN_NONE);
  EXPECT_EQ(FieldText(m_dlg, IDC_PRODUCTION_TEXT), "S->ab");
}

// 'x' is not a terminal, so OK refuses "S->x". Cancel then keeps the refused text rather than
// clearing it.
TEST_F(AddProductionDlgTest, CancelAfterARefusalKeepsTheRefusedTextForCorrection) {
  Open(LIN_NONE);
  MessageBoxRecorder boxes;
  Type(m_dlg, IDC_PRODUCTION_TEXT, "S->x");
  Press(m_dlg, IDC_PRODUCTION_OK);
  Press(m_dlg, IDC_PRODUCTION_CANCEL);
  Open(LIN_NONE);
  EXPECT_EQ(FieldText(m_dlg, IDC_PRODUCTION_TEXT), "S->x");
}

TEST_F(AddProductionDlgTest, EnterRunsOkAndEscRunsCancel) {
  Open(LIN_NONE);
  Type(m_dlg, IDC_PRODUCTION_TEXT, "S->ab");
  // Enter goes through the same checks as pressing OK.
  m_dlg.OnEnterKey();
  EXPECT_TRUE(m_dlg.m_bAccepted);
  EXPECT_FALSE(m_dlg.IsWindow());

  Open(LIN_NONE);
  MessageBoxRecorder boxes;
  Type(m_dlg, IDC_PRODUCTION_TEXT, "S->x");
  m_dlg.OnEnterKey();  // checked, so refused
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_FALSE(m_dlg.m_bAccepted);
  // Esc closes the dialog after a refusal, and m_bAccepted stays false.
  m_dlg.OnEscapeKey();
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_FALSE(m_dlg.m_bAccepted);
}

// Of "S->" and 300 'a's, only the first 256 characters reach the field. That is "S->" and 253
// 'a's, still a valid production, so OK accepts it at full length.
TEST_F(AddProductionDlgTest, NoMoreThan256CharactersCanBeTyped) {
  Open(LIN_NONE);
  const CString text = "S->" + CString(300, 'a');
  Type(m_dlg, IDC_PRODUCTION_TEXT, text);
  EXPECT_EQ(FieldText(m_dlg, IDC_PRODUCTION_TEXT), text.substr(0, 256));
  Press(m_dlg, IDC_PRODUCTION_OK);
  EXPECT_TRUE(m_dlg.m_bAccepted);
  EXPECT_EQ(m_dlg.m_strProduction.size(), 256u);
}

// Each byte from 1 to 255 goes after "S->a". Most bring an unknown-identifier box, and more than
// 200 boxes in all must be recorded.
TEST_F(AddProductionDlgTest, EveryByteValueIsJudgedWithoutHarm) {
  Open(LIN_NONE);
  MessageBoxRecorder boxes;
  for (int b = 1; b < 256; ++b) {
    const CString text = CString("S->a") + static_cast<char>(b);
    m_dlg.GetDlgItem(IDC_PRODUCTION_TEXT)->SetWindowText(text);
    Press(m_dlg, IDC_PRODUCTION_OK);
    // An accepted byte closes the dialog, so it is reopened for the next byte to be judged.
    if (!m_dlg.IsWindow()) {
      Open(LIN_NONE);
    }
  }
  EXPECT_GT(boxes.Count(), 200);
}

}  // namespace
}  // namespace grammar_dlg_test
