// Reads argv into options, printing the usage for --help and a clear message
// for a bad command line.
#pragma once

#include <optional>

#include "demo/app/options.h"

namespace demo {

// nullopt when the program should end at once, with exit_code: 0 after
// --help, 2 after a bad command line.
std::optional<Options> read_command_line(int argc, char** argv, int& exit_code);

}  // namespace demo
