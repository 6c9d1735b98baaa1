// The command line of the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace demo {

struct Options {
  bool headless = false;
  bool exit_after_replay = false;  // with a window too, the program ends when the replay does
  std::string replay;      // empty: no replay
  std::string screenshot;  // empty: none at the end
  bool print_log = false;
  bool print_tree = false;
  bool check_repaint = false;  // at the end, whether a full repaint changes what the screen shows
  int scale = 0;  // the window's zoom, 1 to 8; 0: the largest the desktop holds
  std::string layout;  // empty: the arrangement is neither restored nor saved
  bool help = false;

  bool ends_with_replay() const { return headless || exit_after_replay; }
};

struct OptionsResult {
  Options options;
  std::optional<std::string> error;  // what was wrong with the command line
};

OptionsResult parse_options(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usage_text(const std::string& program);

}  // namespace demo
