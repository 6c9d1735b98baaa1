// The whole program run headless on a replay, its standard output and error
// captured, as a person would start it from a shell.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/app/options.h"

namespace demo_test {

// Tests run in processes of their own, side by side: each names its files apart.
std::string unique_path(const std::string& name);
std::string file_text(const std::string& path);

// The window tree without handles and grab boxes, each form's windows as a
// block, the blocks sorted: what the user sees, whichever form is on top.
std::string arrangement_of(const std::string& tree);

class Program : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs the program headless on the replay text; returns its exit code.
  int run(const std::string& replay_text, demo::Options options = {});
  std::vector<std::string> out_lines() const;

  std::string replay_, out_, err_;
};

}  // namespace demo_test
