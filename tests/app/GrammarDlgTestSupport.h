// Shared by the grammar dialog tests: a live main window, and the few moves
// a student makes with the mouse and keyboard, done through the window
// library (typing into a field, pressing a button by its id).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main/MainDlg.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"
#include "tests/support/MessageBoxRecorder.h"
#include "winlib/App.h"
#include "winlib/Dialog.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace grammar_dlg_test {

inline const CString kError19 = "Error" + CString(19, ' ');
inline const CString kError24 = "Error" + CString(24, ' ');
inline const CString kError28 = "Error" + CString(28, ' ');
constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr unsigned kInfoBox = MB_OK | MB_ICONINFORMATION;

inline void RegisterResourcesOnce() {
  static const bool registered = [] {
    RegisterAppResources();
    return true;
  }();
  (void)registered;
}

// Replaces the text of field `id` of `dlg` by typing `text` into it.
inline void Type(CDialog& dlg, int id, const CString& text) {
  CWnd* field = dlg.GetDlgItem(id);
  ASSERT_NE(field, nullptr) << "no control " << id;
  field->SetWindowText("");
  if (CEdit* edit = dynamic_cast<CEdit*>(field)) {
    edit->TypeText(text);
  } else if (CComboBox* combo = dynamic_cast<CComboBox*>(field)) {
    combo->TypeText(text);
  } else {
    FAIL() << "control " << id << " takes no typing";
  }
}

inline CString FieldText(const CDialog& dlg, int id) {
  CWnd* field = dlg.GetDlgItem(id);
  return field == nullptr ? CString("<no control>") : field->GetWindowText();
}

// Presses button `id` of `dlg` as a user would.
inline void Press(CDialog& dlg, int id) {
  CButton* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
  ASSERT_NE(button, nullptr) << "no button " << id << " in template " << dlg.GetTemplateId();
  button->Click();
}

// The boxes recorded, as (text, caption, type) for whole-list comparisons.
struct Box {
  CString text;
  CString caption;
  unsigned type;
  bool operator==(const Box& o) const { return text == o.text && caption == o.caption && type == o.type; }
};
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "{\"" << b.text << "\", \"" << b.caption << "\", " << b.type << "}";
}
inline std::vector<Box> BoxesOf(const MessageBoxRecorder& recorder) {
  std::vector<Box> boxes;
  for (const RecordedMessageBox& r : recorder.Boxes()) boxes.push_back({r.text, r.caption, r.type});
  return boxes;
}

// A grammar from its symbols and production texts; every production must be
// admitted.
inline CGrammar MakeGrammar(const CString& variables, const CString& terminals, char start,
                            const std::vector<CString>& productions) {
  CGrammar g;
  for (char c : variables) g.AddVariable(c);
  for (char c : terminals) g.AddTerminal(c);
  g.SetStart(start);
  for (const CString& p : productions) {
    CString reason;
    EXPECT_TRUE(g.AddProduction(p, reason)) << p << ": " << reason;
  }
  return g;
}

// A main window, created without the start-up picture, for the length of
// one test.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterResourcesOnce();
    m_main = std::make_unique<CMainDlg>();
    m_main->m_bFirstInit = false;
    ASSERT_TRUE(m_main->Create(nullptr));
    m_main->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    m_main.reset();
    PumpEvents();
  }

  CMainDlg& Main() { return *m_main; }
  CNewGrammarDlg& New() { return m_main->m_dlgNewGrammar; }
  CEditGrammarDlg& Edit() { return m_main->m_dlgEdit; }

  // Chooses item `item` of drop-down menu `menu` of the main window.
  void Choose(int menu, int item) {
    CMenu* bar = m_main->GetMenu();
    ASSERT_NE(bar, nullptr);
    CMenu* sub = bar->GetSubMenu(menu);
    ASSERT_NE(sub, nullptr);
    sub->Choose(item);
  }
  // Chooses the item of the Grammar menu whose command is `id`, wherever it
  // stands in the menu.
  void ChooseGrammarCommand(int id) {
    CMenu* bar = m_main->GetMenu();
    ASSERT_NE(bar, nullptr);
    CMenu* grammar = bar->GetSubMenu(0);
    ASSERT_NE(grammar, nullptr);
    for (int i = 0; i < grammar->GetMenuItemCount(); ++i) {
      if (grammar->GetMenuItemID(i) == id) {
        grammar->Choose(i);
        return;
      }
    }
    FAIL() << "no command " << id << " in the Grammar menu";
  }
  void ChooseNew() { ChooseGrammarCommand(ID_GRAMMAR_NEW); }
  // Grammar > New over a grammar with unsaved changes: the question is asked
  // and answered No, so the grammar is dropped as New always dropped it.
  void ChooseNewAnsweringNo() {
    MessageBoxRecorder boxes({IDNO});
    ChooseNew();
    EXPECT_EQ(BoxesOf(boxes),
              (std::vector<Box>{{"Save changes to the grammar?", "Orvex", MB_YESNOCANCEL | MB_ICONQUESTION}}));
  }
  void ChooseEdit() { ChooseGrammarCommand(ID_GRAMMAR_EDIT); }
  void ChooseSummaryInfo() { ChooseGrammarCommand(ID_GRAMMAR_SUMMARY); }
  void ChooseStringAccept() { Choose(3, 0); }

  // The four entry moves of a grammar dialog (New or Edit): press the
  // owner's button, type into the entry dialog, press its OK.
  static int VariablesButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_ADD_VARIABLES : IDC_EDIT_ADD_VARIABLES;
  }
  static int TerminalsButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_ADD_TERMINALS : IDC_EDIT_ADD_TERMINALS;
  }
  static int StartButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_DETERMINE_START : IDC_EDIT_SET_START;
  }
  static int ProductionsButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_ADD_PRODUCTIONS : IDC_EDIT_ADD_PRODUCTIONS;
  }
  static int OkButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_OK : IDC_EDIT_OK;
  }
  static int CancelButton(const CGrammarOwnerDlg& owner) {
    return owner.GetTemplateId() == IDD_NEW_GRAMMAR ? IDC_NEW_CANCEL : IDC_EDIT_CANCEL;
  }

  static void EnterVariable(CGrammarOwnerDlg& owner, const CString& text) {
    Press(owner, VariablesButton(owner));
    ASSERT_TRUE(owner.m_dlgAddVariable.IsWindow());
    Type(owner.m_dlgAddVariable, IDC_VARIABLE_NAME, text);
    Press(owner.m_dlgAddVariable, IDC_VARIABLE_OK);
  }
  static void EnterTerminal(CGrammarOwnerDlg& owner, const CString& text) {
    Press(owner, TerminalsButton(owner));
    ASSERT_TRUE(owner.m_dlgAddTerminal.IsWindow());
    Type(owner.m_dlgAddTerminal, IDC_TERMINAL_NAME, text);
    Press(owner.m_dlgAddTerminal, IDC_TERMINAL_OK);
  }
  // Opens the start dialog and chooses `variable` from its list.
  static void ChooseStart(CGrammarOwnerDlg& owner, const CString& variable) {
    Press(owner, StartButton(owner));
    CStartVariableDlg& dlg = owner.m_dlgStartVariable;
    ASSERT_TRUE(dlg.IsWindow());
    bool found = false;
    for (int i = 0; i < dlg.m_comboStart.GetCount(); ++i) {
      if (dlg.m_comboStart.GetLBText(i) == variable) {
        dlg.m_comboStart.SetCurSel(i);
        found = true;
      }
    }
    ASSERT_TRUE(found) << variable << " is not in the list";
    Press(dlg, IDC_START_OK);
  }
  static void EnterProduction(CGrammarOwnerDlg& owner, const CString& text) {
    Press(owner, ProductionsButton(owner));
    ASSERT_TRUE(owner.m_dlgAddProduction.IsWindow());
    Type(owner.m_dlgAddProduction, IDC_PRODUCTION_TEXT, text);
    Press(owner.m_dlgAddProduction, IDC_PRODUCTION_OK);
  }

  // Grammar > New, the grammar S, A / a, b / S / S->aA, A->b, and OK.  The
  // one message on the way is the right-linear announcement.
  void EnterSmallGrammar() {
    MessageBoxRecorder boxes;
    ChooseNew();
    ASSERT_TRUE(New().IsWindow());
    EnterVariable(New(), "S");
    EnterVariable(New(), "A");
    EnterTerminal(New(), "a");
    EnterTerminal(New(), "b");
    ChooseStart(New(), "S");
    EnterProduction(New(), "S->aA");
    EnterProduction(New(), "A->b");
    Press(New(), IDC_NEW_OK);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "Grammar will be right linear because of recent production");
  }

  static std::vector<CString> Productions(const CGrammar& g) {
    std::vector<CString> texts;
    for (int i = 0; i < g.GetProductionCount(); ++i) texts.push_back(g.GetProduction(i));
    return texts;
  }
  static CString Variables(const CGrammar& g) { return CString(g.m_variables, g.GetVariableCount()); }
  static CString Terminals(const CGrammar& g) { return CString(g.m_terminals, g.GetTerminalCount()); }

  std::unique_ptr<CMainDlg> m_main;
};

// Every label of the open dialog shows its whole text: inside the window,
// on no other control, wide enough for its text in the font it is drawn in;
// a label whose letters were narrowed to fit carries its text as tooltip.
inline void ExpectLabelsReadable(CWnd& dlg) {
  CRect client;
  dlg.GetClientRect(&client);
  const std::vector<CRect> others = GetOtherControlRects(&dlg);
  for (const CLabelLayout& label : GetLabelLayouts(&dlg)) {
    SCOPED_TRACE("label \"" + label.text + "\"");
    EXPECT_LE(label.textWidth, label.rect.Width());
    EXPECT_LE(label.rect.right, client.right);
    for (const CRect& other : others) {
      const bool apart = label.rect.right < other.left || other.right <= label.rect.left ||
                         label.rect.bottom <= other.top || other.bottom <= label.rect.top;
      EXPECT_TRUE(apart) << "touches the control at " << other.left << "," << other.top;
    }
    EXPECT_TRUE(label.toolTip.empty() || label.toolTip == label.text);
  }
}

}  // namespace grammar_dlg_test
