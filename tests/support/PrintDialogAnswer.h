// Test support: answers print dialogs and records them.
//
//   PrintDialogAnswer print({PrintDialogAnswer::ToFile("/tmp/x.pdf")});
//   PrintDialogAnswer print({PrintDialogAnswer::ToPrinter("Nowhere")});
//   PrintDialogAnswer print({PrintDialogAnswer::Cancel()});
//   ... run the code under test ...
//   EXPECT_EQ(print.Count(), 1);
//
// Dialogs beyond the given answers are cancelled.  The previous handler is
// back when the object goes out of scope.
#pragma once

#include <deque>

#include "winlib/PrintDialog.h"

class PrintDialogAnswer {
 public:
  struct Answer {
    bool ok = false;
    bool toFile = false;
    CString target;  // the PDF file or the printer's name
  };
  static Answer ToFile(const CString& path) { return Answer{true, true, path}; }
  static Answer ToPrinter(const CString& name) { return Answer{true, false, name}; }
  static Answer Cancel() { return Answer{}; }

  explicit PrintDialogAnswer(std::deque<Answer> answers = {}) : m_answers(std::move(answers)) {
    m_previous = SetPrintDialogHandler([this](CPrintDialog& dialog) {
      ++m_count;
      if (m_answers.empty()) return IDCANCEL;
      const Answer answer = m_answers.front();
      m_answers.pop_front();
      if (!answer.ok) return IDCANCEL;
      if (answer.toFile) {
        dialog.SetOutputFileName(answer.target);
      } else {
        dialog.SetDeviceName(answer.target);
      }
      return IDOK;
    });
  }
  ~PrintDialogAnswer() { SetPrintDialogHandler(std::move(m_previous)); }
  PrintDialogAnswer(const PrintDialogAnswer&) = delete;
  PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;

  int Count() const { return m_count; }

 private:
  std::deque<Answer> m_answers;
  int m_count = 0;
  PrintDialogHandler m_previous;
};
