// fork and exec with three pipes, fed and drained together by poll() so that
// a program writing much output while its input is still being written
// cannot deadlock with the test.
#include "CliProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace {

// Setting fd to -1 makes a second call harmless. In the loop below, -1 also marks a stream as
// finished.
void CloseIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

CProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                          int timeoutMs) {
  CProcessResult result;
  int in[2], out[2], err[2];
  // O_CLOEXEC keeps every original pipe end out of the executed program; only the copies made by
  // dup2, which do not carry the flag, reach it. If any pipe fails, the result keeps status -1 and
  // no child is started.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // execv needs a null-terminated argv whose first entry is the program itself. If execv
    // returns, the child leaves with _exit(127).
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // The parent keeps only the write end of the child's input and the read ends of its output and
  // error.
  int toChild = in[1], fromOut = out[0], fromErr = err[0];
  ::fcntl(toChild, F_SETFL, O_NONBLOCK);
  ::signal(SIGPIPE, SIG_IGN);  // the program may stop reading early
  std::size_t written = 0;
  // With no input, the child's standard input is closed at once, so it reads end of file
  // immediately.
  if (input.empty()) CloseIfOpen(toChild);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The loop ends once both output streams have reached end of file, or on a poll failure or the
  // deadline.
  while (fromOut >= 0 || fromErr >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
      result.m_bTimedOut = true;
      break;
    }
    // poll ignores entries whose descriptor is negative, so finished streams can stay in the fixed
    // array.
    pollfd fds[3] = {{fromOut, POLLIN, 0}, {fromErr, POLLIN, 0}, {toChild, POLLOUT, 0}};
    if (::poll(fds, 3, static_cast<int>(left)) < 0) break;
    char buffer[65536];
    for (int k = 0; k < 2; ++k) {
      int& fd = k == 0 ? fromOut : fromErr;
      // POLLHUP also leads to a read, so output still buffered after the child exits is drained.
      // Only a read returning 0 or an error closes the stream.
      if (fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
          (k == 0 ? result.m_strOut : result.m_strErr).append(buffer, static_cast<std::size_t>(n));
        } else {
          CloseIfOpen(fd);
        }
      }
    }
    if (toChild >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      // The write end is non-blocking, so a partial write only advances written. With SIGPIPE
      // ignored, a reader that has gone away shows up as n < 0, which closes the pipe just as
      // finishing the input does.
      const ssize_t n = ::write(toChild, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == input.size()) CloseIfOpen(toChild);
    }
  }
  CloseIfOpen(toChild);
  CloseIfOpen(fromOut);
  CloseIfOpen(fromErr);
  if (result.m_bTimedOut) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // After a timeout or a death by signal, m_nStatus stays -1.
  if (!result.m_bTimedOut && WIFEXITED(status)) result.m_nStatus = WEXITSTATUS(status);
  return result;
}
