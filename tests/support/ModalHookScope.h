// Test support: takes over the modal dialogs run while it is alive.
//
//   ModalHookScope modal([](CDialog& dlg) {
//     EXPECT_EQ(dlg.GetTemplateId(), IDD_ABOUTBOX);
//     dlg.OnCommand(IDOK);          // or EndDialog(...), or inspect controls
//   });
//   mainDlg.OnAbout();              // returns at once
//   EXPECT_EQ(modal.Count(), 1);
//
// The body runs once the dialog is shown (OnInitDialog done).  A dialog the
// body leaves running is ended with IDCANCEL, so a test never blocks.  The
// previous hook (in GUI tests, the one that fails on any modal dialog) is
// back when the scope ends.
#pragma once

#include <functional>
#include <vector>

#include "winlib/Dialog.h"

class ModalHookScope {
 public:
  explicit ModalHookScope(std::function<void(CDialog&)> body = nullptr) : m_body(std::move(body)) {
    m_previous = CDialog::SetModalHook([this](CDialog& dlg) {
      m_templateIds.push_back(dlg.GetTemplateId());
      if (m_body) m_body(dlg);
      if (!dlg.IsEnded() && dlg.IsWindow()) dlg.EndDialog(IDCANCEL);
    });
  }
  ~ModalHookScope() { CDialog::SetModalHook(std::move(m_previous)); }
  ModalHookScope(const ModalHookScope&) = delete;
  ModalHookScope& operator=(const ModalHookScope&) = delete;

  int Count() const { return static_cast<int>(m_templateIds.size()); }
  const std::vector<int>& TemplateIds() const { return m_templateIds; }

 private:
  std::function<void(CDialog&)> m_body;
  CDialog::ModalHook m_previous;
  std::vector<int> m_templateIds;
};
