/*
 * Reads the command line into Options in one pass from left to right, and builds the usage text.
 * Parsing stops at the first bad argument with a message in the result's error, while options read
 * before it stay set. Options that take a value consume the argument after them.
 */
#include "demo/app/options.h"

#include <charconv>

namespace demo {

namespace {

// The error message in parse_options and usage_text spell this limit out as 8, so they have to
// change with it.
constexpr int LargestScale = 8;

// "auto" or a whole number from 1 to 8.
std::optional<int> read_scale(const std::string& text) {
  // Zero stands for auto; it can't clash with a number, as those start at 1.
  if (text == "auto") return 0;
  int scale = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // from_chars stops at the first character that isn't a digit, so "2x" yields 2 with end on the
  // 'x' and is refused. An empty text or a number too large for int sets error instead.
  const bool whole = error == std::errc{} && end == text.data() + text.size();
  if (!whole || scale < 1 || scale > LargestScale) return std::nullopt;
  return scale;
}

}  // namespace

// Expects the arguments without the program's name, which would be refused as an unknown option.
// When an option with a value is repeated, the last one wins.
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
      // Advancing i here keeps the loop from reading the value as an option. The value is taken as
      // it stands, even if it begins with dashes.
      target = arguments[++i];
      return true;
    };
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--exit-after-replay") {
      options.exit_after_replay = true;
    } else if (argument == "--print-log") {
      options.print_log = true;
    } else if (argument == "--print-tree") {
      options.print_tree = true;
    } else if (argument == "--check-repaint") {
      options.check_repaint = true;
    } else if (argument == "--help" || argument == "-h") {
      // Parsing goes on after this, so a bad argument further along still sets error.
      options.help = true;
    } else if (argument == "--replay") {
      if (!value_for(options.replay)) return result;
    } else if (argument == "--screenshot") {
      if (!value_for(options.screenshot)) return result;
    } else if (argument == "--scale") {
      // A missing value and an unreadable one both end up as nullopt and share one message.
      const std::optional<int> scale = i + 1 < arguments.size() ? read_scale(arguments[i + 1]) : std::nullopt;
      if (!scale) {
        result.error = "--scale needs a whole number from 1 to 8, or auto";
        return result;
      }
      options.scale = *scale;
      ++i;
    } else if (argument == "--layout") {
      if (!value_for(options.layout)) return result;
    } else {
      result.error = "unknown option '" + argument + "'";
      return result;
    }
  }
  return result;
}

std::string usage_text(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--exit-after-replay] [--replay FILE] [--screenshot FILE] [--print-log] [--print-tree]"
         " [--check-repaint]"
         " [--scale N] [--layout FILE]\n"
         "  --headless         run without a window; the program ends when the replay does\n"
         "  --exit-after-replay  with a window too, end when the replay does\n"
         "  --replay FILE      play the input commands of FILE (one a line)\n"
         "  --screenshot FILE  save the screen as a PNG when the program ends\n"
         "  --print-log        print the event log, newest line first, when the program ends\n"
         "  --print-tree       print every window (handle, class, text, rectangle, client area, parent)\n"
         "  --check-repaint    at the end, repaint every window and print whether the screen changed\n"
         "  --scale N          show each pixel of the screen as N by N pixels of the window (1 to 8, or\n"
         "                     auto: the largest the desktop holds, which is also the default)\n"
         "  --layout FILE      restore the arrangement of the controls from FILE at the start, when it\n"
         "                     exists, and save it there when the main form closes\n";
}

}  // namespace demo
