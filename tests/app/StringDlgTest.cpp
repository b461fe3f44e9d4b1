// String > Accept: the check against the copied terminals, the refusal that
// names the character, Cancel going back to the last accepted string, and
// the terminals copied from the working grammar.
#include "grammar/TypedCharacter.h"
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

// Fixture for the String > Accept dialog: Open reaches it through the menu choice, and Enter types
// into the field and presses OK, which runs the terminal check. An accepted string closes the
// window, while a refused one leaves it open, so several Enter calls can follow one Open.
class StringDlgTest : public MainWindowTest {
 protected:
  CStringDlg& String() { return Main().m_dlgString; }
  // A working grammar whose terminals are a and b.
  void SetTerminalsAB() { Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"}); }
  // Asserting that the window exists stops a test early, before it types into or presses a dialog
  // that never opened.
  void Open() {
    ChooseStringAccept();
    ASSERT_TRUE(String().IsWindow());
  }
  void Enter(const CString& text) {
    Type(String(), IDC_STRING_TEXT, text);
    Press(String(), IDC_STRING_OK);
  }
};

TEST_F(StringDlgTest, TheLabelStaysClearOfTheField) {
  SetTerminalsAB();
  Open();
  ExpectLabelsReadable(String());
}

class StringAccepts : public StringDlgTest, public testing::WithParamInterface<CString> {};

// Acceptance closes the window, sets m_bAccepted, and stores the text both as the current input
// and as the string that Cancel later returns to.
TEST_P(StringAccepts, AStringOfTerminals) {
  SetTerminalsAB();
  Open();
  Enter(GetParam());
  EXPECT_FALSE(String().IsWindow());
  EXPECT_TRUE(String().m_bAccepted);
  EXPECT_EQ(String().m_strInput, GetParam());
  EXPECT_EQ(String().m_strLastAccepted, GetParam());
}

// The empty string has no characters to check, so it passes. The 300-character case is the longest
// text the field lets a user type, as NoMoreThan300CharactersCanBeTyped shows.
INSTANTIATE_TEST_SUITE_P(Table, StringAccepts, testing::Values("", "a", "abba", CString(300, 'b')));

// One refused input, paired with the exact text that the error box must name after "Unknown
// identifier ".
struct StringRefusal {
  CString text;
  CString named;  // what the message names
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const StringRefusal& c, std::ostream* os) { *os << testing::PrintToString(c.text); }

class StringRefuses : public StringDlgTest, public testing::WithParamInterface<StringRefusal> {};

// Exactly one error box is expected. After the refusal the dialog stays open and unaccepted,
// m_strInput still records what was read, and the field keeps the refused text so the user can
// edit it.
TEST_P(StringRefuses, NamesTheFirstCharacterThatIsNoTerminal) {
  SetTerminalsAB();
  Open();
  MessageBoxRecorder boxes;
  String().GetDlgItem(IDC_STRING_TEXT)->SetWindowText(GetParam().text);
  Press(String(), IDC_STRING_OK);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Unknown identifier " + GetParam().named, kError28, kErrorBox}}));
  ASSERT_TRUE(String().IsWindow());
  EXPECT_FALSE(String().m_bAccepted);
  EXPECT_EQ(String().m_strInput, GetParam().text);
  EXPECT_EQ(FieldText(String(), IDC_STRING_TEXT), GetParam().text);
}

// Each case names only the first character that is not a or b. For "abca", index 2 holds c, so c
// is named. The cases also show that the check is case-sensitive (B is refused), that a space
// counts as a character, and that multi-byte sequences are named whole rather than by their first
// byte.
INSTANTIATE_TEST_SUITE_P(Table, StringRefuses,
                         testing::Values(StringRefusal{"abca", "c"}, StringRefusal{"ab a", " "},
                                         StringRefusal{"aB", "B"}, StringRefusal{"@", "@"},
                                         StringRefusal{"a\xE2\x82\xAC", "\xE2\x82\xAC"},
                                         StringRefusal{"\xC3\xA9"
                                                       "b",
                                                       "\xC3\xA9"},
                                         StringRefusal{"a\x7F", "\x7F"}, StringRefusal{"b\xC2\xA9", "\xC2\xA9"}));

// With no grammar, m_nTerminals is 0, so every character is refused. The refused "a" leaves the
// dialog open, which lets the second Enter run in the same dialog.
TEST_F(StringDlgTest, WithoutAGrammarOnlyTheEmptyStringPasses) {
  Open();
  EXPECT_EQ(String().m_nTerminals, 0);
  MessageBoxRecorder boxes;
  Enter("a");
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Unknown identifier a", kError28, kErrorBox}}));
  Enter("");
  EXPECT_FALSE(String().IsWindow());
  EXPECT_TRUE(String().m_bAccepted);
  EXPECT_EQ(String().m_strLastAccepted, "");
}

// A refused OK still overwrites m_strInput with "abca", while GetAcceptedString keeps "abba".
// Cancel copies the accepted string back, so reopening the dialog shows "abba".
TEST_F(StringDlgTest, CancelAfterARefusedOkGoesBackToTheAcceptedString) {
  SetTerminalsAB();
  Open();
  Enter("abba");
  Open();
  EXPECT_EQ(FieldText(String(), IDC_STRING_TEXT), "abba");
  MessageBoxRecorder boxes;
  Enter("abca");
  EXPECT_EQ(String().m_strInput, "abca");
  EXPECT_EQ(String().GetAcceptedString(), "abba");
  Press(String(), IDC_STRING_CANCEL);
  EXPECT_FALSE(String().IsWindow());
  EXPECT_EQ(String().m_strInput, "abba");
  Open();
  EXPECT_EQ(FieldText(String(), IDC_STRING_TEXT), "abba");
}

// With no accepted string to fall back on, Cancel leaves the refused "x" in m_strInput.
TEST_F(StringDlgTest, CancelBeforeAnythingWasAcceptedKeepsWhatWasLastRead) {
  SetTerminalsAB();
  Open();
  MessageBoxRecorder boxes;
  Enter("x");
  Press(String(), IDC_STRING_CANCEL);
  EXPECT_FALSE(String().m_bAccepted);
  EXPECT_EQ(String().m_strInput, "x");
}

// The Enter key runs the same check as OK, and Esc runs the same path as Cancel, including the
// return to the last accepted "ab".
TEST_F(StringDlgTest, EnterRunsTheCheckAndEscRunsCancel) {
  SetTerminalsAB();
  Open();
  Type(String(), IDC_STRING_TEXT, "ab");
  String().OnEnterKey();
  EXPECT_FALSE(String().IsWindow());
  EXPECT_EQ(String().m_strLastAccepted, "ab");
  Open();
  MessageBoxRecorder boxes;
  Type(String(), IDC_STRING_TEXT, "abc");
  String().OnEnterKey();
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(String().IsWindow());
  String().OnEscapeKey();
  EXPECT_FALSE(String().IsWindow());
  EXPECT_EQ(String().m_strInput, "ab");
}

// The field keeps 300 of the 301 typed characters.
TEST_F(StringDlgTest, NoMoreThan300CharactersCanBeTyped) {
  SetTerminalsAB();
  Open();
  Type(String(), IDC_STRING_TEXT, CString(301, 'a'));
  EXPECT_EQ(FieldText(String(), IDC_STRING_TEXT).size(), 300u);
}

// The trailing "a" is never examined, because the check stops at the first refused character.
TEST_F(StringDlgTest, ACharacterTypedOutsideAsciiIsNamedWhole) {
  SetTerminalsAB();
  Open();
  MessageBoxRecorder boxes;
  Enter(
      "ab\xE2\x82\xAC"
      "a");
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Unknown identifier \xE2\x82\xAC", kError28, kErrorBox}}));
  EXPECT_EQ(String().m_strInput,
            "ab\xE2\x82\xAC"
            "a");
}

// EnterSmallGrammar leaves a new grammar pending, and opening the dialog clears that flag and
// copies the terminals in order. Choosing the menu item again while the dialog is open does not
// reset the typed "ba".
TEST_F(StringDlgTest, AcceptCopiesTheTerminalsOfANewGrammarAndAnOpenDialogKeepsItsText) {
  EnterSmallGrammar();
  Open();
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  ASSERT_EQ(String().m_nTerminals, 2);
  EXPECT_EQ(String().m_terminals[0], 'a');
  EXPECT_EQ(String().m_terminals[1], 'b');
  Type(String(), IDC_STRING_TEXT, "ba");
  ChooseStringAccept();
  EXPECT_EQ(FieldText(String(), IDC_STRING_TEXT), "ba");
}

// Refreshing replaces the copied terminals, so the count becomes 1, but the earlier acceptance is
// not checked again against the new terminals.
TEST_F(StringDlgTest, AnAcceptedStringStaysAcceptedAfterTheGrammarIsReplaced) {
  SetTerminalsAB();
  Open();
  Enter("ab");
  CGrammar other;
  other.AddTerminal('c');
  Main().m_grammar = other;
  Main().RefreshStringTerminals();
  EXPECT_EQ(String().m_nTerminals, 1);
  EXPECT_TRUE(String().m_bAccepted);
  EXPECT_EQ(String().m_strInput, "ab");
}

struct TypedCase {
  CString text;
  std::size_t pos;
  CString expected;
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << testing::PrintToString(c.text) << " at " << c.pos; }

class TypedCharacter : public testing::TestWithParam<TypedCase> {};

// TypedCharacterAt returns the full UTF-8 sequence that starts at pos when its lead and
// continuation bytes form a valid one, and otherwise that single byte. At pos equal to the length,
// it returns an empty string.
TEST_P(TypedCharacter, IsTheWholeUtf8SequenceOrOneByte) {
  EXPECT_EQ(TypedCharacterAt(GetParam().text, GetParam().pos), GetParam().expected);
}

// In the table, for "a" followed by a two-byte sequence and "z", position 1 returns both bytes of
// the sequence. Truncated, overlong or stray bytes each come back alone.
INSTANTIATE_TEST_SUITE_P(Table, TypedCharacter,
                         testing::Values(TypedCase{"abc", 1, "b"}, TypedCase{"a\xC3\xA9z", 1, "\xC3\xA9"},
                                         TypedCase{"\xE2\x82\xAC", 0, "\xE2\x82\xAC"},
                                         TypedCase{"\xF0\x9F\x98\x80!", 0, "\xF0\x9F\x98\x80"},
                                         TypedCase{"\xE9z", 0, "\xE9"},     // a Latin-1 character on its own
                                         TypedCase{"\xC3", 0, "\xC3"},      // cut short at the end
                                         TypedCase{"\xE2\x82", 0, "\xE2"},  // cut short
                                         TypedCase{"\xA9", 0, "\xA9"},      // a stray continuation byte
                                         TypedCase{"\xC0\x80", 0, "\xC0"},  // an overlong form is no sequence
                                         TypedCase{"\xFF\xBF", 0, "\xFF"}, TypedCase{"ab", 2, ""}));

}  // namespace
}  // namespace grammar_dlg_test
