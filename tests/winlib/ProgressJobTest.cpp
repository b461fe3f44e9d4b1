// RunWithProgress: a job that ends before the delay shows no window; one
// that is still running shows the progress window with its text, and Esc
// there cancels the wait while the job is left to finish on its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "winlib/ProgressJob.h"
#include "winlib/testing/Testing.h"

namespace {

class ProgressJobTest : public testing::Test {
 protected:
  void TearDown() override {
    SetProgressDelayForTests(-1);
    SetProgressShownHookForTests(nullptr);
  }
};

TEST_F(ProgressJobTest, AQuickJobIsDoneWithoutAWindow) {
  int shown = 0;
  SetProgressShownHookForTests([&](const CString&) { ++shown; });
  auto result = std::make_shared<int>(0);
  EXPECT_EQ(RunWithProgress(nullptr, "Working...", [result]() { *result = 42; }), JobOutcome::Done);
  EXPECT_EQ(*result, 42);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(PressEscInProgressWindow());
}

TEST_F(ProgressJobTest, ASlowJobShowsTheWindowUntilItIsDone) {
  SetProgressDelayForTests(0);
  CString text;
  SetProgressShownHookForTests([&](const CString& shown) { text = shown; });
  auto result = std::make_shared<int>(0);
  const JobOutcome outcome = RunWithProgress(nullptr, "Laying out 5 states... Esc cancels.", [result]() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    *result = 7;
  });
  EXPECT_EQ(outcome, JobOutcome::Done);
  EXPECT_EQ(*result, 7);
  EXPECT_EQ(text, "Laying out 5 states... Esc cancels.");
}

TEST_F(ProgressJobTest, EscCancelsTheWaitAndTheJobFinishesOnItsOwn) {
  SetProgressDelayForTests(0);
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  bool pressed = false;
  SetProgressShownHookForTests([&](const CString&) { pressed = PressEscInProgressWindow(); });
  const JobOutcome outcome = RunWithProgress(nullptr, "Waiting...", [release, finished]() {
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    finished->store(true);
  });
  EXPECT_TRUE(pressed);
  EXPECT_EQ(outcome, JobOutcome::Cancelled);
  EXPECT_FALSE(finished->load()) << "the wait ended before the job";
  release->store(true);
  EXPECT_TRUE(PumpEventsUntil([&]() { return finished->load(); }));
  // The next job runs as usual (the finished one is cleared away).
  SetProgressShownHookForTests(nullptr);
  EXPECT_EQ(RunWithProgress(nullptr, "Again...", []() {}), JobOutcome::Done);
}

}  // namespace
