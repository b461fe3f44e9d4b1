// orvex-cli: Orvex for scripts.  It reads grammar files and answers on its
// standard streams; it never opens a window and needs no display (pictures
// are drawn offscreen).
//
//   orvex-cli --help | --version
//   orvex-cli SUBCOMMAND [OPTIONS] ARGUMENTS
//   orvex-cli SUBCOMMAND --help
//
// The subcommands are in cli/Commands.h; this is the dispatch.
#pragma once

#include <vector>

#include "cli/CliInput.h"
#include "grammar/Types.h"

// Runs the program on `args` (without the program's name) and returns its
// exit status.
int RunCli(CCliIo& io, const std::vector<CString>& args);

// What --help prints.
CString CliHelp();
// What --version prints: "orvex-cli " and the version.
CString CliVersion();
