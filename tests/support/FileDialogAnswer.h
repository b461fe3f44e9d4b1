// Test support: answers file dialogs with given paths and records them.
//
//   FileDialogAnswer files({"/tmp/x.grammar"});  // first dialog gets this path
//   FileDialogAnswer files({""});                 // first dialog is cancelled
//   ... run the code under test ...
//   EXPECT_EQ(files.Count(), 1);
//   EXPECT_TRUE(files.Last().open);
//
// Dialogs beyond the given answers are cancelled.  The previous handler is
// back when the object goes out of scope.
#pragma once

#include <deque>
#include <vector>

#include "winlib/FileDialog.h"

struct RecordedFileDialog {
  bool open = false;
  CString defExt;
  CString initialName;
  CString filter;
  CString chosen;  // the path the dialog gave (empty: cancelled)
};

class FileDialogAnswer {
 public:
  explicit FileDialogAnswer(std::deque<CString> answers = {}) : m_answers(std::move(answers)) {
    m_previous = SetFileDialogHandler([this](CFileDialog& dialog) {
      RecordedFileDialog record{dialog.IsOpenDialog(), dialog.GetDefExt(), dialog.GetInitialName(), dialog.GetFilter(),
                                CString()};
      int result = IDCANCEL;
      if (!m_answers.empty()) {
        if (!m_answers.front().empty()) {
          dialog.SetPathName(m_answers.front());
          record.chosen = dialog.GetPathName();
          result = IDOK;
        }
        m_answers.pop_front();
      }
      m_dialogs.push_back(record);
      return result;
    });
  }
  ~FileDialogAnswer() { SetFileDialogHandler(std::move(m_previous)); }
  FileDialogAnswer(const FileDialogAnswer&) = delete;
  FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

  int Count() const { return static_cast<int>(m_dialogs.size()); }
  const RecordedFileDialog& Last() const { return m_dialogs.back(); }
  const std::vector<RecordedFileDialog>& Dialogs() const { return m_dialogs; }

 private:
  std::deque<CString> m_answers;
  std::vector<RecordedFileDialog> m_dialogs;
  FileDialogHandler m_previous;
};
