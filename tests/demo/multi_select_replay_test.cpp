// The demo replayed with several controls at once: Ctrl+click and a drag of
// the pair, a band, an align command from the right-click menu, and its undo.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "program_fixture.h"

namespace demo_test {
namespace {

struct Stop {
  std::string object;
  int x, y;
};

// The STOP DRAG lines of the log, oldest first.
std::vector<Stop> StopsOf(const std::vector<std::string>& lines) {
  const std::regex stop(R"(STOP DRAG ->   Container=\d+   Object=(\d+)   X=(-?\d+)   Y=(-?\d+))");
  std::vector<Stop> stops;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    std::smatch m;
    if (std::regex_search(*line, m, stop)) stops.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
  }
  return stops;
}

TEST_F(Program, SeveralControlsMoveAlignAndUndoTogether) {
  demo::Options options;
  options.print_log = true;
  ASSERT_EQ(run(file_text(std::string(BRISQUEL_SOURCE_DIR) + "/tests/conformance/replays/multi_select.replay"),
                options),
            0)
      << err_;
  const std::vector<std::string> lines = out_lines();
  const std::vector<Stop> stops = StopsOf(lines);
  // The click on Check1, the Ctrl+click on Text1 (the pair), the drag of the
  // pair, then the alignment of the three the band took.
  ASSERT_EQ(stops.size(), 1u + 2u + 2u + 3u) << out_;
  const Stop& check_before = stops[1];
  const Stop& text_before = stops[2];
  const Stop& check_after = stops[3];
  const Stop& text_after = stops[4];
  EXPECT_EQ(check_after.object, check_before.object);
  EXPECT_EQ(text_after.object, text_before.object);
  EXPECT_EQ(check_after.x - check_before.x, text_after.x - text_before.x);
  EXPECT_EQ(check_after.y - check_before.y, text_after.y - text_before.y);
  EXPECT_GT(check_after.y, check_before.y);
  for (size_t i = 5; i < stops.size(); ++i) EXPECT_EQ(stops[i].y, stops[5].y) << "every top on one line";
  // One undo took back all three.
  for (size_t i = 0; i < 3; ++i) EXPECT_NE(lines[i].find(" : UNDO ->"), std::string::npos) << lines[i];
  EXPECT_EQ(lines[3].find(" : UNDO ->"), std::string::npos) << lines[3];
}

}  // namespace
}  // namespace demo_test
