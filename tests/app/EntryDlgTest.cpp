// The one-value entry dialogs: Add To Variables, Add To Terminals and
// Determine Start Variable, driven on their own.
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

// Resources are registered once for all tests. TearDown pumps queued events so messages left by
// closed windows are handled before the next test.
class EntryDlgTest : public testing::Test {
 protected:
  void SetUp() override { RegisterResourcesOnce(); }
  void TearDown() override { PumpEvents(); }

  // The dialog is created without a parent and shown. The ASSERT returns only from this helper.
  static void Open(CDialog& dlg) {
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.ShowWindow(SW_SHOW);
  }
};

// One letter typed into Add To Variables or Add To Terminals, and the letter
// left pending ('@': refused, and the pending letter from before stays).
struct LetterCase {
  bool variable;  // the variable dialog, else the terminal dialog
  CString typed;
  char pending;
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const LetterCase& c, std::ostream* os) { *os << testing::PrintToString(c.typed); }

class LetterEntry : public EntryDlgTest, public testing::WithParamInterface<LetterCase> {};

TEST_P(LetterEntry, AcceptsALetterOfTheRightCaseOnly) {
  const LetterCase& c = GetParam();
  CAddVariableDlg variable;
  CAddTerminalDlg terminal;
  // Both dialogs share CSymbolEntryDlg. The pending reference is bound to the field of whichever
  // dialog the case uses.
  CSymbolEntryDlg& dlg = c.variable ? static_cast<CSymbolEntryDlg&>(variable) : terminal;
  char& pending = c.variable ? variable.m_chVariable : terminal.m_chTerminal;
  // A valid letter is set before opening, so a refusal can be seen to keep it.
  const char before = c.variable ? 'Q' : 'q';
  const int field = c.variable ? IDC_VARIABLE_NAME : IDC_TERMINAL_NAME;
  pending = before;
  Open(dlg);
  MessageBoxRecorder boxes;
  dlg.GetDlgItem(field)->SetWindowText(c.typed);
  Press(dlg, c.variable ? IDC_VARIABLE_OK : IDC_TERMINAL_OK);
  // On acceptance there is no box, the pending letter changes and the dialog closes. On refusal
  // there is one error box, the old letter stays and the typed text remains in the open dialog.
  if (c.pending != '@') {
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(pending, c.pending);
    EXPECT_FALSE(dlg.IsWindow());
  } else {
    const CString message =
        c.variable ? "A variable name should be a capital letter" : "A terminal name should be a small letter";
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{message, "Error", kErrorBox}}));
    EXPECT_EQ(pending, before);
    ASSERT_TRUE(dlg.IsWindow());
    EXPECT_EQ(FieldText(dlg, field), c.typed);
  }
  dlg.DestroyWindow();
}

// Single capitals are accepted. An empty text, a small letter, a digit, '@', a space and the
// escaped byte strings are all refused.
INSTANTIATE_TEST_SUITE_P(Variables, LetterEntry,
                         testing::Values(LetterCase{true, "S", 'S'}, LetterCase{true, "A", 'A'},
                                         LetterCase{true, "Z", 'Z'}, LetterCase{true, "", '@'},
                                         LetterCase{true, "s", '@'}, LetterCase{true, "1", '@'},
                                         LetterCase{true, "@", '@'}, LetterCase{true, " ", '@'},
                                         LetterCase{true, "\xC3\x89", '@'}, LetterCase{true, "\xC3\xBF", '@'}));
// Only the first character decides. "ab" gives 'a' and "z1" gives 'z', but "1a" and the texts
// starting with the escaped bytes are refused.
INSTANTIATE_TEST_SUITE_P(Terminals, LetterEntry,
                         testing::Values(LetterCase{false, "a", 'a'}, LetterCase{false, "ab", 'a'},
                                         LetterCase{false, "z1", 'z'}, LetterCase{false, "", '@'},
                                         LetterCase{false, "A", '@'}, LetterCase{false, "1a", '@'},
                                         LetterCase{false, "@", '@'}, LetterCase{false, "\xC3\xA9", '@'},
                                         LetterCase{false,
                                                    "\xC3\xA9"
                                                    "a",
                                                    '@'}));

TEST_F(EntryDlgTest, TheFieldsTakeNoMoreThanTheirLength) {
  CAddVariableDlg variable;
  Open(variable);
  // Type sends keystrokes, so the field length limits apply: one character for a variable and two
  // for a terminal.
  Type(variable, IDC_VARIABLE_NAME, "ABC");
  EXPECT_EQ(FieldText(variable, IDC_VARIABLE_NAME), "A");
  variable.DestroyWindow();

  CAddTerminalDlg terminal;
  Open(terminal);
  Type(terminal, IDC_TERMINAL_NAME, "abc");
  EXPECT_EQ(FieldText(terminal, IDC_TERMINAL_NAME), "ab");
  terminal.DestroyWindow();
}

TEST_F(EntryDlgTest, CancelDropsThePendingLetterAndEnterEscRunTheHandlers) {
  CAddVariableDlg variable;
  variable.m_chVariable = 'Q';
  Open(variable);
  // Cancel, Enter, Esc and the close box each close the dialog. Enter keeps the typed letter, and
  // the other three reset the pending letter to '@'.
  Press(variable, IDC_VARIABLE_CANCEL);
  EXPECT_EQ(variable.m_chVariable, '@');
  EXPECT_FALSE(variable.IsWindow());

  Open(variable);
  Type(variable, IDC_VARIABLE_NAME, "B");
  variable.OnEnterKey();
  EXPECT_EQ(variable.m_chVariable, 'B');
  Open(variable);
  // Reopening fills the field with the letter accepted last.
  EXPECT_EQ(FieldText(variable, IDC_VARIABLE_NAME), "B");  // the previous entry
  variable.OnEscapeKey();
  EXPECT_EQ(variable.m_chVariable, '@');

  CAddTerminalDlg terminal;
  terminal.m_chTerminal = 'q';
  Open(terminal);
  terminal.OnClose();
  EXPECT_EQ(terminal.m_chTerminal, '@');
  EXPECT_FALSE(terminal.IsWindow());
}

class StartVariableDlgTest : public EntryDlgTest {
 protected:
  void OpenWith(const std::vector<CString>& variables) {
    // The variables are copied in before Create, because the dialog fills its list when it opens.
    m_dlg.m_nVariables = static_cast<int>(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i) m_dlg.m_strVariables[i] = variables[i];
    Open(m_dlg);
  }
  void TearDown() override {
    m_dlg.DestroyWindow();
    EntryDlgTest::TearDown();
  }
  // The dialog is a fixture member, so it outlives each Open, and TearDown destroys it after every
  // test.
  CStartVariableDlg m_dlg;
};

TEST_F(StartVariableDlgTest, TheListOpensWithAnEmptyEntryAndTheVariablesSorted) {
  OpenWith({"S", "B", "A"});
  CComboBox& combo = m_dlg.m_comboStart;
  // The list holds an empty entry first and then the variables in sorted order. The field opens
  // with the pending "@".
  ASSERT_EQ(combo.GetCount(), 4);
  EXPECT_EQ(combo.GetLBText(0), "");
  EXPECT_EQ(combo.GetLBText(1), "A");
  EXPECT_EQ(combo.GetLBText(2), "B");
  EXPECT_EQ(combo.GetLBText(3), "S");
  EXPECT_EQ(FieldText(m_dlg, IDC_START_COMBO), "@");
  EXPECT_EQ(m_dlg.m_strSelectedStart, "@");
}

TEST_F(StartVariableDlgTest, AChosenOrTypedVariableIsAcceptedAndKeptAcrossOpenings) {
  OpenWith({"S", "A"});
  // Index 2 is "S", because index 0 is the empty entry and index 1 is "A" after sorting.
  m_dlg.m_comboStart.SetCurSel(2);
  Press(m_dlg, IDC_START_OK);
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_strSelectedStart, "S");

  OpenWith({"S", "A"});
  // The next opening shows the start variable accepted last, and a typed "A" is then accepted.
  EXPECT_EQ(FieldText(m_dlg, IDC_START_COMBO), "S");
  Type(m_dlg, IDC_START_COMBO, "A");
  Press(m_dlg, IDC_START_OK);
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_strSelectedStart, "A");
}

struct StartRefusal {
  std::vector<CString> variables;
  CString text;
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const StartRefusal& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class StartVariableRefuses : public StartVariableDlgTest, public testing::WithParamInterface<StartRefusal> {};

TEST_P(StartVariableRefuses, ATextThatIsNoVariable) {
  OpenWith(GetParam().variables);
  MessageBoxRecorder boxes;
  m_dlg.GetDlgItem(IDC_START_COMBO)->SetWindowText(GetParam().text);
  Press(m_dlg, IDC_START_OK);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You should select an entered variable!", "Error", kErrorBox}}));
  EXPECT_TRUE(m_dlg.IsWindow());
  // A refused text is still stored in m_strSelectedStart, and the dialog stays open.
  EXPECT_EQ(m_dlg.m_strSelectedStart, GetParam().text);
}

// Refused texts are an empty text, '@', a small letter, a variable not in the list, a trailing
// space, any text when there are no variables, and an escaped byte string.
INSTANTIATE_TEST_SUITE_P(Table, StartVariableRefuses,
                         testing::Values(StartRefusal{{"S"}, ""}, StartRefusal{{"S"}, "@"}, StartRefusal{{"S"}, "s"},
                                         StartRefusal{{"S"}, "A"}, StartRefusal{{"S"}, "S "}, StartRefusal{{}, "S"},
                                         StartRefusal{{"S"}, "\xC3\x93"}));

TEST_F(StartVariableDlgTest, ChoosingTheEmptyEntryIsRefused) {
  OpenWith({"S"});
  MessageBoxRecorder boxes;
  // Index 0 is the empty entry, and choosing it is refused like any text that is not a variable.
  m_dlg.m_comboStart.SetCurSel(0);
  Press(m_dlg, IDC_START_OK);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(m_dlg.IsWindow());
}

TEST_F(StartVariableDlgTest, ATypedTextTooLongIsReportedTwiceAndAgainAtTheNextOpening) {
  OpenWith({"S"});
  // The combo's edit part has no length limit, so all three letters go in. OK first warns about
  // the 2-character limit and then refuses the text.
  Type(m_dlg, IDC_START_COMBO, "SAB");
  EXPECT_EQ(FieldText(m_dlg, IDC_START_COMBO), "SAB");  // only edit fields stop typing
  MessageBoxRecorder boxes;
  Press(m_dlg, IDC_START_OK);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Please enter no more than 2 characters.", "Orvex", MB_ICONWARNING},
                                              {"You should select an entered variable!", "Error", kErrorBox}}));
  EXPECT_TRUE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_strSelectedStart, "SAB");
  Press(m_dlg, IDC_START_CANCEL);
  boxes.Clear();
  // "SAB" is still stored after Cancel, so the next opening shows the length warning again.
  OpenWith({"S"});
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Please enter no more than 2 characters.", "Orvex", MB_ICONWARNING}}));
}

TEST_F(StartVariableDlgTest, EnterRunsOkAndEscCancel) {
  OpenWith({"S"});
  Type(m_dlg, IDC_START_COMBO, "S");
  m_dlg.OnEnterKey();
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_strSelectedStart, "S");
  OpenWith({"S"});
  Type(m_dlg, IDC_START_COMBO, "X");
  // Esc closes the dialog without taking the typed "X". The selection stays "S", the value read at
  // opening, and is not reset to '@' as the symbol dialogs' pending letter is.
  m_dlg.OnEscapeKey();
  EXPECT_FALSE(m_dlg.IsWindow());
  EXPECT_EQ(m_dlg.m_strSelectedStart, "S");  // last read at opening
}

}  // namespace
}  // namespace grammar_dlg_test
