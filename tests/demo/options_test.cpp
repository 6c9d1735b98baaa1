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
}

TEST(Options, BadCommandLinesSayWhy) {
  EXPECT_EQ(parse_options({"--replay"}).error, "--replay needs a file name");
  EXPECT_EQ(parse_options({"--screenshot", ""}).error, "--screenshot needs a file name");
  EXPECT_EQ(parse_options({"--fast"}).error, "unknown option '--fast'");
}

TEST(Options, HelpIsAnOption) { EXPECT_TRUE(parse_options({"--help"}).options.help); }

}  // namespace
}  // namespace demo
