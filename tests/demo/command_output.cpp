/*
 * Runs a command through popen and collects its standard output; a pipe that cannot be opened
 * gives an empty string.
 */
#include "command_output.h"

#include <cstdio>

namespace demo_test {

std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

}  // namespace demo_test
