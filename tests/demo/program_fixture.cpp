/*
 * Runs the whole demo program inside the test process and keeps what it printed. A run writes the
 * replay text to a file named after the process, passes it in through the options, and stores the
 * captured output in out_ and err_, which stay until the next run. Window tree dumps can be
 * reduced to a form that compares equal between runs.
 */
#include "program_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "demo/app/program.h"
#include "support/boot.h"
#include "win32_host.h"

namespace demo_test {

std::string unique_path(const std::string& name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string arrangement_of(const std::string& tree) {
  std::vector<std::string> blocks;
  std::istringstream in(tree);
  for (std::string line; std::getline(in, line);) {
    if (line.find("ZOBRISK_GrabBox20") != std::string::npos) continue;
    line = std::regex_replace(line, std::regex("hwnd=-?[0-9]+ | parent=-?[0-9]+"), "");
    // An unindented line opens a new block and indented ones join it; the empty check keeps back()
    // valid if the first line is indented.
    if (line.empty() || line[0] != ' ' || blocks.empty()) blocks.emplace_back();
    blocks.back() += line + "\n";
  }
  std::sort(blocks.begin(), blocks.end());
  std::string text;
  for (const std::string& block : blocks) text += block;
  return text;
}

void Program::SetUp() { testing_support::boot_headless(); }

int Program::run(const std::string& replay_text, demo::Options options) {
  replay_ = unique_path("program_test.replay");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program opens it.
  std::ofstream(replay_) << replay_text;
  options.headless = true;
  options.replay = replay_;
  demo::ProgramSetup setup;
  setup.options = options;
  setup.host.save_screenshot = [](const std::string& path) { return Win32HostSaveScreenPng(path.c_str()) != FALSE; };
  setup.host.advance_clock = [](DWORD ms) { Win32HostAdvanceClock(ms); };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int code = demo::run_program(setup);
  out_ = testing::internal::GetCapturedStdout();
  err_ = testing::internal::GetCapturedStderr();
  // Only the file goes; replay_ keeps the path, which error messages in err_ quote.
  std::remove(replay_.c_str());
  return code;
}

std::vector<std::string> Program::out_lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace demo_test
