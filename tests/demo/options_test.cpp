/*
 * Feeds argument lists to parse_options() and checks the resulting options or the exact error
 * text. A result carries an optional error, so tests that expect success assert its absence before
 * reading the options. Together they fix the defaults, the accepted values and the wording of each
 * complaint.
 */
#include "demo/app/options.h"

#include <gtest/gtest.h>

namespace demo {
namespace {

TEST(Options, ReadsEveryOption) {
  OptionsResult r = parse_options({"--headless", "--replay", "a.replay", "--screenshot", "a.png", "--print-log",
                                   "--print-tree"});
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.replay, "a.replay");
  EXPECT_EQ(r.options.screenshot, "a.png");
  EXPECT_TRUE(r.options.print_log);
  EXPECT_TRUE(r.options.print_tree);
}

TEST(Options, NothingGivenOpensTheWindow) {
  OptionsResult r = parse_options({});
  ASSERT_FALSE(r.error);
  EXPECT_FALSE(r.options.headless);
  EXPECT_TRUE(r.options.replay.empty());
  // Zero stands for automatic scaling, the same value that "auto" gives below.
  EXPECT_EQ(r.options.scale, 0) << "as large as the desktop holds";
}

TEST(Options, ScaleIsAWholeNumberFrom1To8OrAuto) {
  const std::pair<const char*, int> good[] = {{"1", 1}, {"2", 2}, {"8", 8}, {"auto", 0}};
  for (const auto& [text, scale] : good) {
    // The trailing --headless shows that --scale consumes exactly one argument.
    OptionsResult r = parse_options({"--scale", text, "--headless"});
    ASSERT_FALSE(r.error) << text << ": " << *r.error;
    EXPECT_EQ(r.options.scale, scale) << text;
    EXPECT_TRUE(r.options.headless) << "the option after it is read too";
  }
  // These cover both sides of the range, a sign, a fraction, trailing text, an empty value, wrong
  // case and a number too large for a 32-bit int.
  for (const char* bad : {"0", "9", "-1", "2.5", "2x", "", "Auto", "99999999999"}) {
    EXPECT_EQ(parse_options({"--scale", bad}).error, "--scale needs a whole number from 1 to 8, or auto") << bad;
  }
  EXPECT_EQ(parse_options({"--scale"}).error, "--scale needs a whole number from 1 to 8, or auto");
}

TEST(Options, BadCommandLinesSayWhy) {
  EXPECT_EQ(parse_options({"--replay"}).error, "--replay needs a file name");
  // An empty file name gets the same complaint as a missing one.
  EXPECT_EQ(parse_options({"--screenshot", ""}).error, "--screenshot needs a file name");
  EXPECT_EQ(parse_options({"--fast"}).error, "unknown option '--fast'");
}

TEST(Options, LayoutNamesItsFile) {
  EXPECT_EQ(parse_options({"--layout", "demo.layout"}).options.layout, "demo.layout");
  EXPECT_TRUE(parse_options({}).options.layout.empty());
  EXPECT_EQ(parse_options({"--layout"}).error, "--layout needs a file name");
}

// Either --headless or --exit-after-replay makes ends_with_replay() true, and the second does so
// without turning headless on.
TEST(Options, ExitAfterReplayEndsAWindowedRunWithTheReplay) {
  Options windowed = parse_options({"--exit-after-replay"}).options;
  EXPECT_TRUE(windowed.exit_after_replay);
  EXPECT_FALSE(windowed.headless);
  EXPECT_TRUE(windowed.ends_with_replay());
  EXPECT_TRUE(parse_options({"--headless"}).options.ends_with_replay());
  EXPECT_FALSE(parse_options({}).options.ends_with_replay());
}

TEST(Options, HelpIsAnOption) { EXPECT_TRUE(parse_options({"--help"}).options.help); }

}  // namespace
}  // namespace demo
