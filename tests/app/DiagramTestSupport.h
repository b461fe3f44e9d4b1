// Shared by the diagram command tests: a live main window with a grammar
// set straight into it, and a few helpers for buttons and recorded boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "app/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "tests/support/MessageBoxRecorder.h"
#include "winlib/App.h"
#include "winlib/Dialog.h"

namespace diagram_test {

constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr unsigned kInfoBox = MB_OK | MB_ICONINFORMATION;

// (text, caption, type) of one box, comparable as a value.
struct Shown {
  CString text;
  CString caption;
  unsigned type;
  bool operator==(const Shown& o) const { return text == o.text && caption == o.caption && type == o.type; }
};
inline std::ostream& operator<<(std::ostream& os, const Shown& b) {
  return os << "{\"" << b.text << "\", \"" << b.caption << "\", " << b.type << "}";
}
inline std::vector<Shown> Boxes(const MessageBoxRecorder& recorder) {
  std::vector<Shown> boxes;
  for (const RecordedMessageBox& r : recorder.Boxes()) boxes.push_back({r.text, r.caption, r.type});
  return boxes;
}

// A grammar from its symbols and production texts; every production must be
// admitted.
inline CGrammar MakeGrammar(const CString& variables, const CString& terminals, char start,
                            const std::vector<CString>& productions) {
  CGrammar g;
  for (char v : variables) g.AddVariable(v);
  for (char t : terminals) g.AddTerminal(t);
  g.SetStart(start);
  for (const CString& p : productions) {
    CString reason;
    EXPECT_TRUE(g.AddProduction(p, reason)) << p << ": " << reason;
  }
  return g;
}

// Presses button `id` of `dlg` as a user would.
inline void Press(CDialog& dlg, int id) {
  CButton* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
  ASSERT_NE(button, nullptr) << "no button " << id << " in template " << dlg.GetTemplateId();
  button->Click();
}

// A main window without the start-up picture, for the length of one test.
class DiagramWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterAppResources();
      return true;
    }();
    (void)registered;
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

  std::unique_ptr<CMainDlg> m_main;
};

}  // namespace diagram_test
