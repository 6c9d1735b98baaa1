/*
 * Passes argv to parse_options and hands back its options, or prints the usage: to stderr on an
 * error, to stdout for help.
 */
#include "demo/app/command_line.h"

#include <iostream>
#include <string>
#include <vector>

namespace demo {

std::optional<Options> read_command_line(int argc, char** argv, int& exit_code) {
  // Skips the program name, so argc must be at least 1.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  OptionsResult result = parse_options(arguments);
  if (result.error) {
    std::cerr << "brisquel: " << *result.error << "\n" << usage_text("brisquel");
    exit_code = 2;
    return std::nullopt;
  }
  if (result.options.help) {
    std::cout << usage_text("brisquel");
    exit_code = 0;
    return std::nullopt;
  }
  return result.options;
}

}  // namespace demo
