// The main() of every GUI test program: starts the window library headless
// and makes sure no test ever waits on a real message box, file dialog,
// print dialog or modal dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "winlib/App.h"
#include "winlib/Dialog.h"
#include "winlib/FileDialog.h"
#include "winlib/Menu.h"
#include "winlib/MessageBox.h"
#include "winlib/PrintDialog.h"

namespace {

// Pixel sizes and fonts must not depend on the machine: no display, no
// scaling.  gtest_discover_tests runs the program outside ctest's
// environment, so these are set here and not only by ctest.
void SetHeadlessEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  unsetenv("QT_FONT_DPI");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  if (getenv("XDG_RUNTIME_DIR") == nullptr) {
    const std::string dir = "/tmp/orvex-runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    chmod(dir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  // The settings kept between runs go to a folder of this run's own, never
  // to the user's.
  static char config[] = "/tmp/orvex-test-config-XXXXXX";
  if (mkdtemp(config) != nullptr) {
    setenv("XDG_CONFIG_HOME", config, 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(config, ignored);
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  SetHeadlessEnvironment();
  testing::InitGoogleMock(&argc, argv);
  WinlibInitForTests(argc, argv);
  // A box, modal dialog or popup menu that no test expects fails the test and is
  // answered at once (OK, or Cancel for a dialog) instead of blocking.
  SetMessageBoxHandler([](const CString& text, const CString& caption, unsigned type) {
    ADD_FAILURE() << "Unexpected message box \"" << text << "\" (caption \"" << caption << "\", type " << type << ")";
    return IDOK;
  });
  CDialog::SetModalHook([](CDialog& dlg) {
    ADD_FAILURE() << "Unexpected modal dialog, template " << dlg.GetTemplateId();
    dlg.EndDialog(IDCANCEL);
  });
  SetFileDialogHandler([](CFileDialog& dialog) {
    ADD_FAILURE() << "Unexpected file dialog (" << (dialog.IsOpenDialog() ? "open" : "save") << ")";
    return IDCANCEL;
  });
  SetPrintDialogHandler([](CPrintDialog&) {
    ADD_FAILURE() << "Unexpected print dialog";
    return IDCANCEL;
  });
  SetPopupMenuHandler([](const CMenu& menu) {
    ADD_FAILURE() << "Unexpected popup menu of " << menu.GetMenuItemCount() << " items";
    return 0;
  });
  return RUN_ALL_TESTS();
}
