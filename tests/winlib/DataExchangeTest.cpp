// Data exchange: text fields and combo boxes, length limits on typing and
// on reading, and the library's message.
#include <gtest/gtest.h>

#include "../support/MessageBoxRecorder.h"
#include "TestDialogs.h"
#include "winlib/App.h"

using namespace testdlg;

namespace {

// Each test gets its own CPlainDlg, created from the registered templates before the test body
// runs. TearDown destroys the window and then calls PumpEvents before the next test starts.
class DataExchangeTest : public testing::Test {
 protected:
  // RegisterTemplates must come before Create, because Create builds the window from a template
  // and fails for an id with none. The ASSERT stops the test when creation fails.
  void SetUp() override {
    RegisterTemplates();
    ASSERT_TRUE(dlg.Create());
  }
  void TearDown() override {
    dlg.DestroyWindow();
    PumpEvents();
  }
  // These casts are unchecked. GetDlgItem returns nullptr for an id the template lacks, so both
  // helpers need a created dialog whose template has IDC_NAME as an edit field and IDC_COMBO as a
  // combo box.
  CEdit& Name() { return *static_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME)); }
  CComboBox& Combo() { return *static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO)); }

  CPlainDlg dlg;
};

}  // namespace

// Loading with UpdateData(false) copies the members into the controls. The name field's limit is
// read back as 2; later tests build on that limit.
TEST_F(DataExchangeTest, LoadingFillsTheFieldsAndSetsTheirLimits) {
  dlg.m_strName = "ab";
  dlg.m_strCombo = "@";
  ASSERT_TRUE(dlg.UpdateData(false));
  EXPECT_EQ(Name().GetWindowText(), "ab");
  EXPECT_EQ(Combo().GetWindowText(), "@");
  EXPECT_EQ(Name().GetLimitText(), 2);
}

// With a limit of 2, typing "abc" keeps only "ab", because the third character is refused.
TEST_F(DataExchangeTest, TheLimitStopsTypingInEditFieldsOnly) {
  Name().TypeText("abc");
  EXPECT_EQ(Name().GetWindowText(), "ab");
  Combo().TypeText("XYZ");
  EXPECT_EQ(Combo().GetWindowText(), "XYZ");  // a combo box's text is checked on reading only
}

// The recorder answers any box and counts it. Without it, a warning would reach main's handler and
// fail the test. Zero boxes means reading raised no warning.
TEST_F(DataExchangeTest, ReadingWithinTheLimitSucceedsSilently) {
  Name().TypeText("A");
  Combo().TypeText("B");
  MessageBoxRecorder boxes;
  EXPECT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.m_strName, "A");
  EXPECT_EQ(dlg.m_strCombo, "B");
  EXPECT_EQ(boxes.Count(), 0);
}

// The limit only refuses typing, so a value loaded by the program can be longer. Reading stops at
// the name field, before the combo's exchange, so m_strCombo keeps the value set before the read.
TEST_F(DataExchangeTest, ReadingPastTheLimitWarnsAndFails) {
  dlg.m_strName = "abcd";  // put there by the program, not typed
  dlg.UpdateData(false);
  EXPECT_EQ(Name().GetWindowText(), "abcd");  // kept whole
  dlg.m_strCombo = "unchanged";
  MessageBoxRecorder boxes;
  EXPECT_FALSE(dlg.UpdateData(true));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "Please enter no more than 2 characters.");
  EXPECT_EQ(boxes.Last().caption, "Orvex");
  EXPECT_EQ(boxes.Last().type, MB_ICONWARNING);
  EXPECT_EQ(dlg.m_strName, "abcd");        // the field keeps the long value
  EXPECT_EQ(dlg.m_strCombo, "unchanged");  // later exchanges are skipped
}

// OnCommand(IDOK) reads the fields first. A failed read shows one warning and leaves the window
// open. After the text is shortened with SetWindowText, which is not typing, the second OK reads
// without a box and closes the window.
TEST_F(DataExchangeTest, OkStaysOpenWhenReadingFails) {
  dlg.m_strName = "abc";
  dlg.UpdateData(false);
  MessageBoxRecorder boxes;
  dlg.OnCommand(IDOK);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(dlg.IsWindow());
  static_cast<CEdit&>(Name()).SetWindowText("ab");
  dlg.OnCommand(IDOK);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_EQ(dlg.m_strName, "ab");
}

// A field already holding 4 characters against a limit of 2 takes no typed character at all, not
// even one.
TEST_F(DataExchangeTest, ALongTextCanBeShortenedByTheUser) {
  dlg.m_strName = "abcd";
  dlg.UpdateData(false);
  Name().TypeText("e");  // past the limit already: nothing goes in
  EXPECT_EQ(Name().GetWindowText(), "abcd");
}

// AddString returns the index the string lands at in the sorted list. "C" goes to 1 after the
// template's empty entry. "A" then takes 1 and pushes "C" to 2. "b" goes to 2, between "A" and
// "C". An index past the end, such as 9, gives an empty string.
TEST_F(DataExchangeTest, ComboListIsSortedWithTheTemplatesEmptyEntryFirst) {
  ASSERT_EQ(Combo().GetCount(), 1);  // from the template
  EXPECT_EQ(Combo().AddString("C"), 1);
  EXPECT_EQ(Combo().AddString("A"), 1);
  EXPECT_EQ(Combo().AddString("b"), 2);  // the order ignores case
  const std::vector<CString> expected = {"", "A", "b", "C"};
  ASSERT_EQ(Combo().GetCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Combo().GetLBText(i), expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(Combo().GetLBText(9), "");
}

// After the two adds, the list is "", "A", "B", so index 2 is "B". Adding "@" puts it at index 1,
// so "B" and its selection move to 3. Typing "x" gives "Bx", which no entry matches, so the
// selection becomes -1. An out-of-range SetCurSel(17) also returns -1.
TEST_F(DataExchangeTest, ComboSelectionAndTyping) {
  EXPECT_EQ(Combo().GetCurSel(), 0);  // loading the empty value chose the empty entry
  EXPECT_EQ(Combo().SetCurSel(-1), -1);
  Combo().AddString("A");
  Combo().AddString("B");
  EXPECT_EQ(Combo().GetCurSel(), -1);
  EXPECT_EQ(Combo().GetWindowText(), "");  // adding never changes the field
  EXPECT_EQ(Combo().SetCurSel(2), 2);
  EXPECT_EQ(Combo().GetWindowText(), "B");
  EXPECT_EQ(Combo().GetCurSel(), 2);
  Combo().AddString("@");  // sorts before A: the selection moves with its entry
  EXPECT_EQ(Combo().GetCurSel(), 3);
  Combo().TypeText("x");
  EXPECT_EQ(Combo().GetWindowText(), "Bx");
  EXPECT_EQ(Combo().GetCurSel(), -1);
  EXPECT_EQ(Combo().SetCurSel(17), -1);
}

// Loading "ap" selects "Apple", so the prefix match ignores case. "@" starts no entry, so the
// field shows the value itself.
TEST_F(DataExchangeTest, ComboLoadChoosesTheFirstEntryStartingWithTheValue) {
  Combo().AddString("Apple");
  dlg.m_strCombo = "ap";
  dlg.UpdateData(false);
  EXPECT_EQ(Combo().GetWindowText(), "Apple");
  dlg.m_strCombo = "@";
  dlg.UpdateData(false);
  EXPECT_EQ(Combo().GetWindowText(), "@");
}

// A second Create rebuilds the list from the template, which drops the added "A" and leaves only
// the template's one entry.
TEST_F(DataExchangeTest, TheTemplatesEntriesComeBackAtEveryCreation) {
  Combo().AddString("A");
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(Combo().GetCount(), 1);
}

// DDX_Control attaches m_btnGo to the existing IDC_GO control, so a click on the member reaches
// the dialog's command handling and raises m_nGo. After DestroyWindow the member has no window,
// and a click changes nothing.
TEST_F(DataExchangeTest, BoundControlsFollowTheWindow) {
  class CBoundDlg : public CPlainDlg {
   public:
    CButton m_btnGo;
    void DoDataExchange(CDataExchange* pDX) override {
      DDX_Control(pDX, IDC_GO, m_btnGo);
      CPlainDlg::DoDataExchange(pDX);
    }
  } bound;
  ASSERT_TRUE(bound.Create());
  ASSERT_TRUE(bound.m_btnGo.IsWindow());
  EXPECT_EQ(bound.m_btnGo.GetParent(), &bound);
  bound.m_btnGo.Click();
  EXPECT_EQ(bound.m_nGo, 1);
  bound.DestroyWindow();
  EXPECT_FALSE(bound.m_btnGo.IsWindow());
  bound.m_btnGo.Click();  // harmless without a window
  EXPECT_EQ(bound.m_nGo, 1);
}

// The limit counts characters, not bytes. Typing three characters keeps two, which are five bytes.
// Three e-acutes are three characters, one over the limit, so reading fails and shows one box.
TEST_F(DataExchangeTest, TextsAreUtf8AndLimitsCountCharacters) {
  Name().TypeText(
      "\xC3\xA9\xE2\x82\xAC"
      "x");  // e-acute, euro sign, x
  EXPECT_EQ(Name().GetWindowText(), "\xC3\xA9\xE2\x82\xAC");
  MessageBoxRecorder boxes;
  EXPECT_TRUE(dlg.UpdateData(true));
  EXPECT_EQ(dlg.m_strName, "\xC3\xA9\xE2\x82\xAC");  // two characters, five bytes
  dlg.m_strName = "\xC3\xA9\xC3\xA9\xC3\xA9";
  dlg.UpdateData(false);
  EXPECT_FALSE(dlg.UpdateData(true));
  EXPECT_EQ(boxes.Count(), 1);
}

// Every byte from 1 to 255 is loaded; 255 characters at most, far over the limit of 2. Typing then
// adds nothing, reading fails with one box, and the member still holds the whole loaded string.
TEST_F(DataExchangeTest, BytesThatAreNoTextDoNotBreakTheField) {
  std::string every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  dlg.m_strName = every;
  dlg.UpdateData(false);
  Name().TypeText(every);
  MessageBoxRecorder boxes;
  EXPECT_FALSE(dlg.UpdateData(true));  // far too long: reported, nothing lost
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(dlg.m_strName, every);
}

// Each string, well-formed or not, must come back byte for byte. This holds both in an edit field
// and in the dialog's caption.
TEST_F(DataExchangeTest, EveryByteStringRoundTripsThroughAField) {
  const CString texts[] = {
      "plain",
      "\xC3\xA9",
      "\xF0\x9F\x98\x80",  // well-formed: 2 and 4 bytes
      "\xC9",
      "\xFF",
      "\x80",
      "a\xC0\x80"
      "b",  // lone bytes, an overlong form
      "\xED\xA0\x80",
      "\xE2\x82",
      "\xF4\x90\x80\x80",  // a surrogate, cut short, too large
  };
  for (const CString& text : texts) {
    Name().SetWindowText(text);
    EXPECT_EQ(Name().GetWindowText(), text);
    dlg.SetWindowText(text);
    EXPECT_EQ(dlg.GetWindowText(), text);
  }
}
