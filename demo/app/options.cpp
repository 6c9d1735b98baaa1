#include "demo/app/options.h"

namespace demo {

OptionsResult parse_options(const std::vector<std::string>& arguments) {
  OptionsResult result;
  Options& options = result.options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value_for = [&](std::string& target) {
      if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        result.error = argument + " needs a file name";
        return false;
      }
      target = arguments[++i];
      return true;
    };
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--print-log") {
      options.print_log = true;
    } else if (argument == "--print-tree") {
      options.print_tree = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--replay") {
      if (!value_for(options.replay)) return result;
    } else if (argument == "--screenshot") {
      if (!value_for(options.screenshot)) return result;
    } else {
      result.error = "unknown option '" + argument + "'";
      return result;
    }
  }
  return result;
}

std::string usage_text(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--replay FILE] [--screenshot FILE] [--print-log] [--print-tree]\n"
         "  --headless         run without a window; the program ends when the replay does\n"
         "  --replay FILE      play the input commands of FILE (one a line)\n"
         "  --screenshot FILE  save the screen as a PNG when the program ends\n"
         "  --print-log        print the event log, newest line first, when the program ends\n"
         "  --print-tree       print every window (handle, class, text, rectangle, parent) at the end\n";
}

}  // namespace demo
