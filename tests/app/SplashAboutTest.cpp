// The splash window and the About box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <memory>

#include "../support/MessageBoxRecorder.h"
#include "../support/ModalHookScope.h"
#include "../support/TempCurrentFolder.h"
#include "app/main/MainDlg.h"
#include "winlib/App.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace {

// Runs the test in a directory of its own, with or without an ORVEX.BMP.
class SplashTest : public testing::Test {
 protected:
  // Each test starts with the app resources registered and in a fresh current folder. The clock is
  // swapped for one that reads m_seconds, so tests decide what the splash timer sees.
  void SetUp() override {
    RegisterAppResources();
    m_folder = std::make_unique<TempCurrentFolder>("orvex_splash");
    // The previous source is kept so that TearDown can restore it. The lambda captures this, so it
    // must not outlive the fixture.
    m_previousClock = SetLocalTimeSource([this] { return m_seconds; });
  }
  void TearDown() override {
    // The clock is restored first, while the fixture that the lambda points at still exists. Only
    // then is the folder removed and pending events drained.
    SetLocalTimeSource(m_previousClock);
    m_folder.reset();
    PumpEvents();
  }

  // A 3 x 2 picture, 24 bits.
  static void WritePicture(const char* name) {
    const unsigned char bmp[] = {
        'B', 'M', 78,  0, 0, 0,   0, 0, 0,   0, 54, 0, 0, 0, 40, 0, 0,   0, 3, 0,   0, 0, 2,   0, 0, 0,
        1,   0,   24,  0, 0, 0,   0, 0, 24,  0, 0,  0, 0, 0, 0,  0, 0,   0, 0, 0,   0, 0, 0,   0, 0, 0,
        0,   0,   255, 0, 0, 255, 0, 0, 255, 0, 0,  0, 0, 0, 0,  0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0,
    };
    // Binary mode writes the bytes unchanged. The temporary stream is closed at the end of the
    // statement, so the file is complete before any dialog is created.
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  }

  std::unique_ptr<TempCurrentFolder> m_folder;
  // Seconds returned by the stubbed clock. Tests change it between ticks.
  int m_seconds = 0;
  std::function<int()> m_previousClock;
};

}  // namespace

TEST_F(SplashTest, ShownAboveTheMainWindowAtTheFirstInitialisationOnly) {
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_TRUE(dlg.m_wndSplash.IsWindowVisible());
  EXPECT_EQ(dlg.m_wndSplash.GetParent(), &dlg);
  EXPECT_FALSE(HasTitleBar(&dlg.m_wndSplash));
  CRect client;
  dlg.m_wndSplash.GetClientRect(&client);
  EXPECT_EQ(client, (CRect{0, 0, 292, 219}));  // 195 x 135 dialog units
  EXPECT_FALSE(dlg.m_bFirstInit);
  dlg.m_wndSplash.DestroyWindow();
  // m_bFirstInit was cleared by the first Create, so this Create leaves the splash window
  // uncreated rather than merely hidden.
  ASSERT_TRUE(dlg.Create());  // a second initialisation shows no splash
  EXPECT_FALSE(dlg.m_wndSplash.IsWindow());
}

TEST_F(SplashTest, ClosesAtTheFirstTickWithSecondsOneOrMore) {
  struct Case {
    std::vector<int> ticks;  // the seconds read at each tick
    int closesAt;            // 1-based tick that destroys the window
  } cases[] = {{{1}, 1}, {{59}, 1}, {{0, 1}, 2}, {{0, 0, 2}, 3}};
  for (const Case& c : cases) {
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
      ASSERT_TRUE(dlg.m_wndSplash.IsWindow()) << "tick " << i + 1;
      m_seconds = c.ticks[i];
      // The handler is called directly with the splash's own timer id, so no real timer or event
      // loop is involved.
      dlg.m_wndSplash.OnTimer(CSplashWnd::kTimerId);
    }
    EXPECT_FALSE(dlg.m_wndSplash.IsWindow()) << "should close at tick " << c.closesAt;
  }
}

TEST_F(SplashTest, TheTimerReallyTicks) {
  // Any value of 1 or more closes the splash on its first real tick.
  m_seconds = 30;
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.m_wndSplash.SetTimer(CSplashWnd::kTimerId, 1);  // the same timer, faster
  // PumpEventsUntil reports whether the condition became true. A timer that never fires makes it
  // false.
  EXPECT_TRUE(PumpEventsUntil([&] { return !dlg.m_wndSplash.IsWindow(); }));
}

TEST_F(SplashTest, AMissingPictureIsSilentAndPaintsNothing) {
  MessageBoxRecorder boxes;
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_FALSE(dlg.m_bmpBackground.IsLoaded());
  // With no bitmap loaded, painting records no drawing operations at all.
  EXPECT_TRUE(RecordPaint(&dlg.m_wndSplash).empty());
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(SplashTest, ABrokenPictureIsSilentToo) {
  // The name exists but holds no bitmap, so loading fails at parsing rather than at opening.
  std::ofstream("ORVEX.BMP") << "not a bitmap";
  MessageBoxRecorder boxes;
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_FALSE(dlg.m_bmpBackground.IsLoaded());
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(SplashTest, ThePictureIsStretchedToTheFixedBox) {
  WritePicture("ORVEX.BMP");
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  ASSERT_TRUE(dlg.m_bmpBackground.IsLoaded());
  const std::vector<CDrawOp> ops = RecordPaint(&dlg.m_wndSplash);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, CDrawOp::StretchBlt);
  // The destination box is fixed and does not depend on the 3 x 2 source, so the picture is
  // stretched.
  EXPECT_EQ((CRect{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (CRect{0, 0, 300, 225}));
  EXPECT_EQ(ops[0].src, (CRect{0, 0, 3, 2}));
  const CPixelImage img = GrabClientArea(&dlg.m_wndSplash);
  EXPECT_EQ(img.GetPixel(10, 10), RGB(255, 0, 0));    // top row of the picture
  EXPECT_EQ(img.GetPixel(280, 200), RGB(0, 0, 255));  // bottom row
}

namespace {

class AboutTest : public testing::Test {
 protected:
  void SetUp() override { RegisterAppResources(); }
  void TearDown() override { PumpEvents(); }
};

}  // namespace

TEST_F(AboutTest, TemplateTextsAndIcon) {
  const CDialogTemplate* t = FindDialogTemplate(IDD_ABOUTBOX);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->caption, "About Orvex");
  EXPECT_EQ(t->cx, 235);
  EXPECT_EQ(t->cy, 100);
  ASSERT_EQ(t->controls.size(), 3u);
  EXPECT_EQ(t->controls[0].kind, ControlKind::Icon);
  EXPECT_EQ(t->controls[0].text, "128");
  EXPECT_EQ(t->controls[1].text, "Orvex Version 1.0");
  EXPECT_TRUE(t->controls[1].style & CS::NOPREFIX);
  EXPECT_EQ(t->controls[2].id, IDOK);
  EXPECT_EQ(t->controls[2].text, "OK");
  EXPECT_EQ(t->controls[2].kind, ControlKind::DefPushButton);
  EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), "&About Orvex...");
}

TEST_F(AboutTest, OpensModallyFromEveryWayInAndClosesWithOk) {
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  struct Case {
    const char* how;
    std::function<void()> open;
  } cases[] = {
      {"OnAbout", [&] { dlg.OnAbout(); }},
      {"Help > About", [&] { dlg.GetMenu()->GetSubMenu(4)->Choose(0); }},
      {"system command 16", [&] { dlg.OnSysCommand(16); }},
      {"system command 16 with low bits", [&] { dlg.OnSysCommand(0x1F); }},
  };
  for (const Case& c : cases) {
    int result = 0;
    // The hook runs while the modal About box is up. It inspects the box and presses OK, and the
    // outcome is kept in result for the checks after open() returns.
    ModalHookScope modal([&](CDialog& about) {
      EXPECT_EQ(about.GetWindowText(), "About Orvex");
      EXPECT_TRUE(HasCloseBox(&about));
      CRect client;
      about.GetClientRect(&client);
      EXPECT_EQ(client, (CRect{0, 0, 352, 162}));
      CButton* ok = dynamic_cast<CButton*>(about.GetDlgItem(IDOK));
      ASSERT_NE(ok, nullptr);
      EXPECT_EQ(ok->GetWindowText(), "OK");
      ok->Click();
      // An ended dialog after the OK click counts as closed with IDOK.
      result = about.IsEnded() ? IDOK : 0;
    });
    c.open();
    // Exactly one modal dialog, the About template, is opened by each way in.
    EXPECT_EQ(modal.TemplateIds(), std::vector<int>{IDD_ABOUTBOX}) << c.how;
    EXPECT_EQ(result, IDOK) << c.how;
  }
}

TEST_F(AboutTest, EscapeAndTheCloseBoxCloseItToo) {
  CMainDlg dlg;
  // way 0 closes with Escape, way 1 with the close box. dlg is never created here, so OnAbout
  // needs no main window.
  for (int way = 0; way < 2; ++way) {
    bool ended = false;
    ModalHookScope modal([&](CDialog& about) {
      if (way == 0) {
        SendKeyToWindow(&about, VK_ESCAPE);
      } else {
        ClickCloseBox(&about);
      }
      ended = about.IsEnded();
    });
    dlg.OnAbout();
    EXPECT_TRUE(ended) << way;
  }
}

TEST_F(AboutTest, OtherSystemCommandsOpenNothing) {
  CMainDlg dlg;
  // Without a callback, the scope only counts the modal dialogs that are opened.
  ModalHookScope modal;
  dlg.OnSysCommand(0xF060);
  dlg.OnSysCommand(0x20);
  EXPECT_EQ(modal.Count(), 0);
}

TEST_F(AboutTest, OpensCentredOnTheMainWindow) {
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  CRect main;
  dlg.GetWindowRect(&main);
  // The main window is placed at a known position before its rectangle is read back for the centre
  // comparison.
  dlg.MoveWindow(40, 30, main.Width(), main.Height());
  dlg.GetWindowRect(&main);
  // The About box is opened with no owner: the application's main window owns it.
  AfxGetApp()->m_pMainWnd = &dlg;
  ModalHookScope modal([&](CDialog& about) {
    CRect box;
    about.GetWindowRect(&box);
    // Centres agree up to the window frame, unknown until a window is shown.
    EXPECT_LE(std::abs((main.left + main.right) - (box.left + box.right)), 8);
    EXPECT_LE(std::abs((main.top + main.bottom) - (box.top + box.bottom)), 8);
  });
  dlg.OnAbout();
  // dlg is destroyed at the end of the test, so the app's pointer must not be left pointing at it.
  AfxGetApp()->m_pMainWnd = nullptr;
  EXPECT_EQ(modal.Count(), 1);
}
