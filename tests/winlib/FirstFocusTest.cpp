// Where a new dialog puts the keyboard, and labels that must stay readable.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlib/App.h"
#include "winlib/testing/Testing.h"

using namespace testdlg;

namespace {

constexpr int kLabels = 9301;
constexpr int IDC_LABEL = 1101;
constexpr int IDC_FIELD = 1102;

// A label whose text is wider than its box, and a field that is not a tab
// stop, after a button that is.
void RegisterLabelTemplate() {
  CDialogTemplate tmpl;
  tmpl.id = kLabels;
  tmpl.caption = "Labels";
  tmpl.cx = 186;
  tmpl.cy = 41;
  tmpl.style = WS::POPUP | WS::CAPTION | WS::MODALFRAME;
  tmpl.controls = {
      {IDC_LABEL, ControlKind::Static, "New Terminal Symbole: ", 7, 17, 20, 8, 0, {}},
      {IDOK, ControlKind::PushButton, "&OK", 125, 5, 50, 14, CS::TABSTOP, {}},
      {IDC_FIELD, ControlKind::Edit, "", 78, 9, 18, 15, CS::BORDER | CS::AUTOHSCROLL, {}},
  };
  RegisterDialogTemplate(tmpl);
}

class FirstFocusTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates();
    RegisterLabelTemplate();
  }
  void TearDown() override { PumpEvents(); }
};

}  // namespace

TEST_F(FirstFocusTest, TheFirstFieldHasTheKeyboardWithItsOldTextSelected) {
  CPlainDlg dlg;
  dlg.m_strName = "AB";
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  PumpEvents();
  CEdit* name = dynamic_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME));
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->HasFocus());
  int start = -1, end = -1;
  name->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
  // Typing replaces the previous entry, as on the platform.
  name->TypeText("C");
  EXPECT_EQ(name->GetWindowText(), "C");
}

TEST_F(FirstFocusTest, AFieldGetsTheKeyboardBeforeAnEarlierButton) {
  CDialog dlg(kLabels);
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  PumpEvents();
  EXPECT_TRUE(dlg.GetDlgItem(IDC_FIELD)->HasFocus());
}

TEST_F(FirstFocusTest, ALabelWiderThanItsBoxIsNeitherWrappedNorCut) {
  CDialog dlg(kLabels);
  ASSERT_TRUE(dlg.Create());
  CWnd* label = dlg.GetDlgItem(IDC_LABEL);
  ASSERT_NE(label, nullptr);
  CRect r;
  label->GetWindowRect(&r);
  // The box is 30 pixels wide; the text needs about 115.
  EXPECT_GE(r.Width(), 100);
  EXPECT_EQ(r.Height(), DialogUnitsToPixelsY(8));
}

TEST_F(FirstFocusTest, TheButtonEnterPressesIsMarkedAndTheFocusFrameShowsFromTheStart) {
  CDialog withOk(kLabels);
  ASSERT_TRUE(withOk.Create());
  withOk.ShowWindow(SW_SHOW);
  PumpEvents();
  EXPECT_TRUE(IsDefaultButton(withOk.GetDlgItem(IDOK)));
  EXPECT_TRUE(ShowsFocusFrame(&withOk));
  // Without an OK button Enter presses no button, and none is marked.
  CPlainDlg plain;
  ASSERT_TRUE(plain.Create());
  plain.ShowWindow(SW_SHOW);
  PumpEvents();
  EXPECT_FALSE(IsDefaultButton(plain.GetDlgItem(IDC_GO)));
  EXPECT_TRUE(ShowsFocusFrame(&plain));
}

TEST(ControlFontTest, ControlsUseTheCondensedCutOfTheDrawingFont) {
  EXPECT_EQ(GetControlFontFamily(), "DejaVu Sans Condensed");
  EXPECT_EQ(GetDrawingFontFamily(), "DejaVu Sans");
}
