// Running the built orvex-cli as a separate process, as a script would: its
// arguments, what it reads on standard input, and what comes back (exit
// status, standard output, standard error).  Every run is bounded: a
// program still running after the deadline is killed and the run reported
// as timed out, so no test can hang.
//
// The child runs without a display, with QT_QPA_PLATFORM asking for an X
// server: the program must draw offscreen whatever the environment says.
#pragma once

#include <string>
#include <vector>

struct CProcessResult {
  int m_nStatus = -1;  // the exit status; -1 when killed or not run
  std::string m_strOut;
  std::string m_strErr;
  bool m_bTimedOut = false;
};

CProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input = std::string(), int timeoutMs = 20000);
