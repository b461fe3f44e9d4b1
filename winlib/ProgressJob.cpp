// The job runs on a std::thread; the window's thread waits in small steps,
// serving the window system's events without user input, until the job is
// done or the delay has passed; then a modal QProgressDialog-like window
// (a label, a busy bar, Cancel) runs its own loop, a timer closing it when
// the job is done.  Esc in a QDialog rejects it: that is the cancel.
//
// A cancelled job's thread is kept in a list and joined once it is done
// (checked at each new job, and at exit), so no thread outlives the
// program's statics.
#include "winlib/ProgressJob.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "winlib/ProgressSeam.h"
#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// Threads of cancelled jobs, with their done flags.
struct CLeftJob {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done;
};
struct CLeftJobs {
  std::vector<CLeftJob> jobs;
  void JoinFinished(bool all) {
    for (auto it = jobs.begin(); it != jobs.end();) {
      if (all || it->done->load()) {
        it->thread.join();
        it = jobs.erase(it);
      } else {
        ++it;
      }
    }
  }
  ~CLeftJobs() { JoinFinished(true); }
};
CLeftJobs& LeftJobs() {
  static CLeftJobs jobs;
  return jobs;
}

}  // namespace

CProgressSeam& ProgressSeam() {
  static CProgressSeam seam;
  return seam;
}

JobOutcome RunWithProgress(CWnd* pParent, const CString& text, std::function<void()> job) {
  LeftJobs().JoinFinished(false);
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread worker([job = std::move(job), done]() {
    job();
    done->store(true);
  });
  CProgressSeam& seam = ProgressSeam();
  const int delay = seam.m_nDelayMs >= 0 ? seam.m_nDelayMs : kProgressDelayMs;
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&start]() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  };
  // Invariant: the user's clicks and keys wait in the queue; repaints and
  // timers are served.
  while (!done->load() && elapsed() < delay) {
    if (qApp != nullptr) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (done->load() || qApp == nullptr || qobject_cast<QApplication*>(qApp) == nullptr) {
    worker.join();
    return JobOutcome::Done;
  }

  QWidget* parent = nullptr;
  if (pParent != nullptr && pParent->GetImpl() != nullptr) parent = pParent->GetImpl()->m_pFrame;
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Orvex"));
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QString::fromStdString(text), &dialog));
  auto* bar = new QProgressBar(&dialog);
  bar->setRange(0, 0);  // busy: the job cannot tell how far it is
  layout->addWidget(bar);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QTimer poll(&dialog);
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&dialog, done]() {
    if (done->load()) dialog.accept();
  });
  poll.start(15);
  // The window shown now: a plain pointer, set only while the window (on
  // this stack) is in its exec().
  seam.m_pShown = &dialog;
  if (seam.m_shownHook) {
    QTimer::singleShot(0, &dialog, [text]() {
      if (ProgressSeam().m_shownHook) ProgressSeam().m_shownHook(text);
    });
  }
  const int result = dialog.exec();
  seam.m_pShown = nullptr;
  if (result == QDialog::Accepted) {
    worker.join();
    return JobOutcome::Done;
  }
  LeftJobs().jobs.push_back(CLeftJob{std::move(worker), done});
  return JobOutcome::Cancelled;
}
