// Settings kept between runs, in a settings folder of the benchmark's own:
// - BM_MainWindowStartWithSettings: the main window made as the program
//   makes it, reading a full settings file (8 recent files, the last
//   folder, the places of four windows, the layout and the zoom) afresh
//   each time, then shown and painted: the share of start-up that settings
//   add to;
// - BM_SettingsWriteBurst: the 8 writes of the recent-files list, as after
//   Open, without the file being written (they wait in memory);
// - BM_SettingsWriteAndFlush: the same 8 writes and the one write of the
//   file that follows them;
// - BM_SettingsWriteEachFlushed: the 8 writes with the file written after
//   each, as every write did before writes were batched.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main/MainDlg.h"
#include "support/AppBenchMain.h"
#include "winlib/App.h"

namespace {

namespace fs = std::filesystem;

// Points XDG_CONFIG_HOME at a fresh folder while it lives.
class BenchConfigFolder {
 public:
  BenchConfigFolder() : m_dir(fs::temp_directory_path() / ("orvex-bench-settings-" + std::to_string(::getpid()))) {
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "orvex");
    setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
  }
  ~BenchConfigFolder() {
    CWinApp::FlushProfile();
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  void WriteFullFile() const {
    std::ofstream out(m_dir / "orvex" / "orvex.conf");
    out << "[RecentFiles]\n";
    for (int i = 1; i <= 8; ++i) out << "File" << i << "=" << m_dir.string() << "/grammar" << i << ".grammar\n";
    out << "[Files]\nLastFolder=" << m_dir.string() << "\n[MainWindow]\nX=40\nY=50\n[Diagrams]\nLayout=0\nZoom=fit\n";
    for (const char* window : {"NfaWindow", "DfaWindow", "TreeWindow"}) {
      out << "[" << window << "]\nX=100\nY=120\nWidth=600\nHeight=400\n";
    }
  }

 private:
  fs::path m_dir;
};

void BM_MainWindowStartWithSettings(benchmark::State& state) {
  BenchConfigFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    folder.WriteFullFile();  // a new file: read afresh
    state.ResumeTiming();
    CMainDlg main;
    main.m_bFirstInit = false;
    main.m_bKeepSettings = true;
    main.Create(nullptr);
    main.ShowWindow(SW_SHOW);
    PumpEvents();
    benchmark::DoNotOptimize(main.m_recentFiles.GetSize());
    main.DestroyWindow();
  }
}
BENCHMARK(BM_MainWindowStartWithSettings)->Unit(benchmark::kMillisecond);

void WriteRecentList(int round) {
  for (int i = 1; i <= 8; ++i) {
    CWinApp::WriteProfileString("RecentFiles", "File" + std::to_string(i),
                                "/home/student/grammars/answer" + std::to_string(round + i) + ".grammar");
  }
}

void BM_SettingsWriteBurst(benchmark::State& state) {
  BenchConfigFolder folder;
  int round = 0;
  for (auto _ : state) WriteRecentList(++round);
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SettingsWriteBurst)->Unit(benchmark::kMicrosecond);

void BM_SettingsWriteAndFlush(benchmark::State& state) {
  BenchConfigFolder folder;
  int round = 0;
  for (auto _ : state) {
    WriteRecentList(++round);
    CWinApp::FlushProfile();
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SettingsWriteAndFlush)->Unit(benchmark::kMillisecond);

void BM_SettingsWriteEachFlushed(benchmark::State& state) {
  BenchConfigFolder folder;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 1; i <= 8; ++i) {
      CWinApp::WriteProfileString("RecentFiles", "File" + std::to_string(i),
                                  "/home/student/grammars/answer" + std::to_string(round + i) + ".grammar");
      CWinApp::FlushProfile();
    }
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SettingsWriteEachFlushed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunAppBenchmarks(argc, argv); }
