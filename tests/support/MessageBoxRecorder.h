// Test support: answers message boxes and records them.
//
//   MessageBoxRecorder boxes;              // answers IDOK
//   MessageBoxRecorder boxes({IDCANCEL});  // first box IDCANCEL, then IDOK
//   ... run the code under test ...
//   ASSERT_EQ(boxes.Count(), 1);
//   EXPECT_EQ(boxes.Last().text, "...");
//   EXPECT_EQ(boxes.Last().caption, "Orvex");   // the caption actually shown
//   EXPECT_EQ(boxes.Last().type, MB_ICONWARNING);
//
// The previous handler (in GUI tests, the one that fails on any box) is back
// when the recorder goes out of scope.
#pragma once

#include <deque>
#include <vector>

#include "winlib/MessageBox.h"

struct RecordedMessageBox {
  CString text;
  CString caption;
  unsigned type = 0;
};

class MessageBoxRecorder {
 public:
  explicit MessageBoxRecorder(std::deque<int> answers = {}) : m_answers(std::move(answers)) {
    m_previous = SetMessageBoxHandler([this](const CString& text, const CString& caption, unsigned type) {
      m_boxes.push_back(RecordedMessageBox{text, caption, type});
      if (m_answers.empty()) return IDOK;
      const int answer = m_answers.front();
      m_answers.pop_front();
      return answer;
    });
  }
  ~MessageBoxRecorder() { SetMessageBoxHandler(std::move(m_previous)); }
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Queues the answer to a later box (boxes without a queued answer get IDOK).
  void AddAnswer(int answer) { m_answers.push_back(answer); }

  int Count() const { return static_cast<int>(m_boxes.size()); }
  const std::vector<RecordedMessageBox>& Boxes() const { return m_boxes; }
  const RecordedMessageBox& Last() const { return m_boxes.back(); }  // Count() > 0
  void Clear() { m_boxes.clear(); }

 private:
  std::vector<RecordedMessageBox> m_boxes;
  std::deque<int> m_answers;
  MessageBoxHandler m_previous;
};
