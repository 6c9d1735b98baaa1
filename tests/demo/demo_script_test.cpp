// tools/demo.sh builds the program and runs it: what the build says goes to
// standard error, so the program's own output can be piped on untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_output.h"

namespace demo_test {
namespace {

namespace fs = std::filesystem;

TEST(DemoScript, PrintsOnlyTheProgramsOwnOutput) {
  const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
  const fs::path root = build.parent_path().parent_path();
  // The script builds build/release; from any other build it would build a
  // second tree.
  if (!fs::exists(root / "tools" / "demo.sh") || build != root / "build" / "release") {
    GTEST_SKIP() << "runs only in the release build that tools/demo.sh uses";
  }
  const std::string program = (build / "demo" / "brisquel").string();
  const std::string direct = output_of(program + " --headless --print-tree 2>/dev/null");
  ASSERT_NE(direct.find("BrisquelPictureBox"), std::string::npos) << direct;
  const std::string through_script =
      output_of("bash " + (root / "tools" / "demo.sh").string() + " --headless --print-tree 2>/dev/null");
  EXPECT_EQ(through_script, direct);
}

}  // namespace
}  // namespace demo_test
