// Message boxes go through one replaceable handler; an empty caption shows
// the application's name.
#include <gtest/gtest.h>

#include "../support/MessageBoxRecorder.h"
#include "winlib/Wnd.h"
#include "winlib/testing/Testing.h"

// The recorder replaces the message box handler while it exists, so no real box opens and the two
// entry points, ShowMessageBox and AfxMessageBox, are both captured in calling order.
TEST(MessageBoxTest, EmptyCaptionShowsTheApplicationsName) {
  MessageBoxRecorder boxes;
  // The empty caption is what makes the application's name appear as the caption.
  ShowMessageBox(nullptr, "Text", "", MB_OK);
  AfxMessageBox("Second", MB_ICONERROR);
  // A caption padded with spaces is not empty, so it is passed on untrimmed.
  ShowMessageBox(nullptr, "Third", "Error    ", MB_ICONERROR);
  // ASSERT rather than EXPECT stops the test before Boxes()[2] could index past a shorter list.
  ASSERT_EQ(boxes.Count(), 3);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Orvex");
  EXPECT_EQ(boxes.Boxes()[1].caption, "Orvex");
  EXPECT_EQ(boxes.Boxes()[1].type, 16u);             // OK button with the error icon
  EXPECT_EQ(boxes.Boxes()[2].caption, "Error    ");  // given captions stay exact
  EXPECT_EQ(boxes.Boxes()[2].text, "Third");
}

TEST(MessageBoxTest, AnswersComeFromTheRecordersQueue) {
  // The recorder answers with IDCANCEL first; once that queue is used up it answers IDOK, as the
  // second call shows.
  MessageBoxRecorder boxes({IDCANCEL});
  CWnd wnd;
  EXPECT_EQ(wnd.MessageBox("Sure?", "Question", MB_OKCANCEL | MB_ICONQUESTION), IDCANCEL);
  // Given only text, CWnd::MessageBox uses an empty caption, so the application's name is
  // recorded.
  EXPECT_EQ(wnd.MessageBox("Again?"), IDOK);
  EXPECT_EQ(boxes.Boxes()[0].type, MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(boxes.Boxes()[1].caption, "Orvex");
}

TEST(MessageBoxTest, TheRecorderRestoresThePreviousHandler) {
  MessageBoxRecorder outer;
  {
    // The inner recorder takes over from the outer one and hands the handler back when it goes out
    // of scope, so the outer count of one proves "inner" never reached it.
    MessageBoxRecorder inner;
    AfxMessageBox("inner");
    EXPECT_EQ(inner.Count(), 1);
  }
  AfxMessageBox("outer");
  EXPECT_EQ(outer.Count(), 1);
  EXPECT_EQ(outer.Last().text, "outer");
}

TEST(RealMessageBoxTest, ShowsTheTypesButtonsAndIconAndReturnsThePressedButton) {
  struct Case {
    unsigned type;
    int press;
    int result;
  } cases[] = {{MB_OK, IDOK, IDOK},
               {MB_ICONERROR, IDOK, IDOK},
               {MB_ICONWARNING, IDOK, IDOK},
               {MB_ICONINFORMATION, IDOK, IDOK},
               {MB_OKCANCEL | MB_ICONQUESTION, IDCANCEL, IDCANCEL},
               {MB_OKCANCEL, IDOK, IDOK}};
  // A null handler shows the real boxes; the saved handler is put back once the loop ends.
  MessageBoxHandler previous = SetMessageBoxHandler(nullptr);  // the real boxes
  for (const Case& c : cases) {
    CShownMessageBox shown;
    // The answer is scheduled before the box opens, since ShowMessageBox returns only after a
    // button is pressed.
    RunSoon([&] { shown = AnswerShownMessageBox(c.press); });
    const int result = ShowMessageBox(nullptr, "Real box", "", c.type);
    EXPECT_TRUE(shown.shown) << c.type;
    EXPECT_EQ(shown.text, "Real box");
    EXPECT_EQ(shown.caption, "Orvex");
    EXPECT_EQ(shown.type, c.type);
    EXPECT_EQ(result, c.result) << c.type;
  }
  SetMessageBoxHandler(previous);
}
