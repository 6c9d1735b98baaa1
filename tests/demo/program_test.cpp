// The program headless: a replay plays as input, the reports come out when
// it ends, and a bad replay line stops it with its line number.
#include "demo/app/program.h"

#include <demo/forms/frm_test.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "support/boot.h"
#include "win32_host.h"

namespace demo_test {
namespace {

// Tests run in processes of their own, side by side: each names its files apart.
std::string unique_path(const std::string& name) {
  return testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::boot_headless(); }

  // Runs the program headless on the replay text; returns its exit code.
  int run(const std::string& replay_text, demo::Options options = {}) {
    replay_ = unique_path("program_test.replay");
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
    std::remove(replay_.c_str());
    return code;
  }

  std::vector<std::string> out_lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::string replay_, out_, err_;
};

// Check1 of PicContainer, where the forms open.
constexpr const char* kDragCheck1 = "drag 60 118 100 142\n";

TEST_F(Program, PrintsTheLogNewestFirstWhenTheReplayEnds) {
  demo::Options options;
  options.print_log = true;
  ASSERT_EQ(run(std::string("# move Check1\n") + kDragCheck1, options), 0) << err_;
  std::vector<std::string> lines = out_lines();
  ASSERT_EQ(lines.size(), 2u) << out_;
  EXPECT_NE(lines[0].find(" : STOP DRAG ->   Container="), std::string::npos);
  EXPECT_NE(lines[1].find(" : BEGIN DRAG ->   Container="), std::string::npos);
  EXPECT_TRUE(err_.empty()) << err_;
}

// A host that drives the program itself hears when the main form is up and
// hands it commands one at a time, each asked for once the one before has played.
TEST_F(Program, TakesMoreCommandsFromItsHostAfterTheReplay) {
  demo::ProgramSetup setup;
  setup.options.headless = true;
  setup.host.advance_clock = [](DWORD ms) { Win32HostAdvanceClock(ms); };
  demo::FrmTest* started = nullptr;
  std::vector<RECT> check_at_each_drag;
  int asked = 0;
  setup.started = [&started](demo::FrmTest& form) { started = &form; };
  // Two drags of Check1 from where it lies, apart by more than the double-click time.
  setup.more_input = [&]() -> std::optional<demo::ReplayCommand> {
    ++asked;
    RECT place{};
    GetWindowRect(started->controls().find("Check1")->hwnd(), &place);
    if (asked == 2) return demo::parse_replay("wait 600").commands.at(0);
    check_at_each_drag.push_back(place);
    if (asked > 3) return std::nullopt;
    const int x = (place.left + place.right) / 2, y = (place.top + place.bottom) / 2;
    const std::string drag = "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 40) +
                             " " + std::to_string(y);
    return demo::parse_replay(drag).commands.at(0);
  };
  ASSERT_EQ(demo::run_program(setup), 0);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(asked, 4);
  ASSERT_EQ(check_at_each_drag.size(), 3u);
  // Each drag had moved Check1 before the next command was asked for.
  EXPECT_GT(check_at_each_drag[1].left, check_at_each_drag[0].left);
  EXPECT_GT(check_at_each_drag[2].left, check_at_each_drag[1].left);
}

TEST_F(Program, PrintsEveryWindowWithClassTextRectangleAndParent) {
  demo::Options options;
  options.print_tree = true;
  ASSERT_EQ(run("wait 10\n", options), 0) << err_;
  EXPECT_NE(out_.find("class=\"BrisquelForm\" text=\"Brisquel (Version 2.0)\" rect=("), std::string::npos) << out_;
  EXPECT_NE(out_.find("text=\"Drag Disabled\""), std::string::npos);
  EXPECT_NE(out_.find("  hwnd="), std::string::npos) << "children are indented";
  EXPECT_NE(out_.find(" parent=0\n"), std::string::npos);
}

TEST_F(Program, ABadLineStopsTheReplayThereWithItsNumberAndReason) {
  demo::Options options;
  options.print_log = true;
  int code = run(std::string(kDragCheck1) + "wait 10\njump 3 4\n" + kDragCheck1, options);
  EXPECT_NE(code, 0);
  EXPECT_NE(err_.find(replay_ + ": line 3: unknown command 'jump'"), std::string::npos) << err_;
  EXPECT_EQ(out_lines().size(), 2u) << "the drag before the bad line ran, the one after it did not";
}

TEST_F(Program, APointOffTheScreenStopsTheReplay) {
  EXPECT_NE(run("click 2000 10\n"), 0);
  EXPECT_NE(err_.find("line 1: point (2000, 10) lies outside the 1024x768 screen"), std::string::npos) << err_;
}

TEST_F(Program, AMissingReplayFileIsAnError) {
  demo::ProgramSetup setup;
  setup.options.headless = true;
  setup.options.replay = "/nonexistent/demo.replay";
  testing::internal::CaptureStderr();
  EXPECT_NE(demo::run_program(setup), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the replay file"), std::string::npos);
}

TEST_F(Program, SavesScreenshotsFromTheReplayAndAtTheEnd) {
  std::string during = unique_path("program_test_during.png");
  std::string end = unique_path("program_test_end.png");
  demo::Options options;
  options.screenshot = end;
  ASSERT_EQ(run("screenshot " + during + "\n", options), 0) << err_;
  for (const std::string& path : {during, end}) {
    std::ifstream png(path, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << path;
    std::remove(path.c_str());
  }
}

TEST_F(Program, AMessageBoxLeftOpenAtTheEndIsClosed) {
  // After Disable Drag a click on Text1 shows "D"; the replay ends with it up.
  ASSERT_EQ(run("click 156 288\nwait 600\nclick 98 151\n"), 0) << err_;
}

TEST_F(Program, AReplayDrivesTheKeyboardLayoutAndTheLogShowsIt) {
  demo::Options options;
  options.print_log = true;
  // Check1 of Container 1: a drag cancelled by Escape, a step of each kind,
  // an undo and a redo, then an edit applied by Ctrl+Enter.
  const char* replay =
      "move 60 118\ndown\nmove 90 140\nkey escape\nup\nwait 600\n"
      "click 60 118\nkey right\nkey shift+right\nkey ctrl+down\n"
      "key ctrl+z\nkey ctrl+shift+z\nkey F2\ntype Hi\nkey ctrl+enter\n";
  ASSERT_EQ(run(replay, options), 0) << err_;
  std::vector<std::string> names;
  for (const std::string& line : out_lines()) {
    const size_t start = line.find(" : ") + 3, end = line.find(" ->");
    names.push_back(line.substr(start, end - start));
  }
  const std::vector<std::string> expected{"AFTER EDIT", "BEFORE EDIT", "REDO",       "UNDO",      "STOP DRAG",
                                          "BEGIN DRAG", "STOP DRAG",   "BEGIN DRAG", "STOP DRAG", "BEGIN DRAG",
                                          "STOP DRAG",  "BEGIN DRAG",  "DRAG CANCEL", "BEGIN DRAG"};
  EXPECT_EQ(names, expected) << out_;
  EXPECT_NE(out_.find("WindowText=\"Hi\""), std::string::npos) << out_;
}

// A person's session: an edit of Text1, a move of Check1, two Wiblets added,
// Container 2 attached again, Wiblet0 dropped into Container 1, the sample
// form opened and Text2 dropped into it.
constexpr const char* kArranging =
    "dblclick 98 151\n"
    "type Saved\n"
    "click 60 118\n"
    "wait 600\n"
    "drag 60 118 100 142\n"
    "click 384 323\n"
    "wait 600\n"
    "click 384 323\n"
    "click 464 307\n"
    "wait 600\n"
    "drag 370 63 270 80\n"
    "click 542 303\n"
    "drag 400 120 850 225\n";

// The window tree without handles and grab boxes, each form's windows as a
// block, the blocks sorted: what the user sees, whichever form is on top.
std::string arrangement_of(const std::string& tree) {
  std::vector<std::string> blocks;
  std::istringstream in(tree);
  for (std::string line; std::getline(in, line);) {
    if (line.find("ZOBRISK_GrabBox20") != std::string::npos) continue;
    line = std::regex_replace(line, std::regex("hwnd=-?[0-9]+ | parent=-?[0-9]+"), "");
    if (line.empty() || line[0] != ' ' || blocks.empty()) blocks.emplace_back();
    blocks.back() += line + "\n";
  }
  std::sort(blocks.begin(), blocks.end());
  std::string text;
  for (const std::string& block : blocks) text += block;
  return text;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Program, LayoutOptionBringsTheArrangementBackInTheNextRun) {
  const std::string layout = unique_path("program_test.layout");
  std::remove(layout.c_str());
  demo::Options options;
  options.print_tree = true;
  options.layout = layout;
  ASSERT_EQ(run(kArranging, options), 0) << err_;
  const std::string arranged = arrangement_of(out_);
  ASSERT_NE(arranged.find("text=\"Saved\""), std::string::npos) << arranged;
  const std::string saved = file_text(layout);
  EXPECT_NE(saved.find("child \"FrmTest.Wiblet0\" in \"FrmTest.PicContainer\" at "), std::string::npos) << saved;
  EXPECT_NE(saved.find("child \"FrmTest.Text2\" in \"FrmTest2\" at "), std::string::npos) << saved;
  EXPECT_NE(saved.find(" text \"Saved\""), std::string::npos) << saved;

  ASSERT_EQ(run("wait 10\n", options), 0) << err_;
  EXPECT_TRUE(err_.empty()) << err_;
  EXPECT_EQ(arrangement_of(out_), arranged);
  EXPECT_EQ(file_text(layout), saved) << "the second run saved what it restored";

  options.layout.clear();
  ASSERT_EQ(run("wait 10\n", options), 0) << err_;
  EXPECT_NE(arrangement_of(out_), arranged) << "without --layout the demo starts as it always does";
  std::remove(layout.c_str());
}

TEST_F(Program, WithoutTheLayoutOptionNothingIsWritten) {
  const std::filesystem::path folder = unique_path("no_layout");
  std::filesystem::create_directory(folder);
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const int code = run(kArranging);
  std::filesystem::current_path(was);
  EXPECT_EQ(code, 0) << err_;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

TEST_F(Program, ALayoutFileThatCannotBeReadIsToldAndLeftAsItIs) {
  const std::string layout = unique_path("future.layout");
  const std::string future = "brisquel-layout 7\ncontainer \"FrmTest.PicContainer\"\nend\n";
  std::ofstream(layout) << future;
  demo::Options options;
  options.print_tree = true;
  options.layout = layout;
  EXPECT_EQ(run("drag 60 118 100 142\n", options), 1);
  EXPECT_NE(err_.find("line 1: the layout is version 7; this program reads version 1 and older"), std::string::npos)
      << err_;
  EXPECT_NE(err_.find("is not saved there"), std::string::npos) << err_;
  EXPECT_EQ(file_text(layout), future);
  EXPECT_EQ(out_.find("class=\"BrisquelForm\" text=\"Form1\""), std::string::npos) << "the sample form stayed closed";
  std::remove(layout.c_str());
}

}  // namespace
}  // namespace demo_test
