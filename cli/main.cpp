// orvex-cli's entry point: the arguments and the standard streams handed to
// the dispatch (cli/Cli.h).
#include <iostream>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<CString> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  CCliIo io{std::cin, std::cout, std::cerr};
  io.m_nInFd = 0;
  const int status = RunCli(io, args);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "orvex-cli: standard output could not be written.\n";
    return 2;
  }
  return status;
}
