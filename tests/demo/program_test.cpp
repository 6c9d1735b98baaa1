// The program headless: a replay plays as input, the reports come out when
// it ends, and a bad replay line stops it with its line number.
#include "demo/app/program.h"

#include <demo/forms/frm_test.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "program_fixture.h"
#include "win32_host.h"

namespace demo_test {
namespace {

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

// The text after " : " up to " ->" of a log line: the event's name.
std::string EventName(const std::string& line) {
  const size_t start = line.find(" : ") + 3;
  return line.substr(start, line.find(" ->") - start);
}

// The event names of the printed log, newest first.
std::vector<std::string> logged_names(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) names.push_back(EventName(line));
  return names;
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
  const std::vector<std::string> names = logged_names(out_lines());
  const std::vector<std::string> expected{"AFTER EDIT", "BEFORE EDIT", "REDO",       "UNDO",      "STOP DRAG",
                                          "BEGIN DRAG", "STOP DRAG",   "BEGIN DRAG", "STOP DRAG", "BEGIN DRAG",
                                          "STOP DRAG",  "BEGIN DRAG",  "DRAG CANCEL", "BEGIN DRAG"};
  EXPECT_EQ(names, expected) << out_;
  EXPECT_NE(out_.find("WindowText=\"Hi\""), std::string::npos) << out_;
}

TEST_F(Program, EnterAppliesAnEditAndEscapeCancelsOne) {
  demo::Options options;
  options.print_log = true;
  // Check1 selected; Enter opens its editor and, typed into, applies it; F2
  // opens it again and Escape closes it unapplied.
  ASSERT_EQ(run("click 60 118\nkey enter\ntype Applied\nkey enter\nkey F2\ntype Lost\nkey escape\n", options), 0)
      << err_;
  const std::vector<std::string> lines = out_lines();
  ASSERT_GE(lines.size(), 4u) << out_;
  EXPECT_EQ(EventName(lines[0]), "EDIT CANCEL") << out_;
  EXPECT_EQ(EventName(lines[1]), "BEFORE EDIT");
  EXPECT_EQ(EventName(lines[2]), "AFTER EDIT");
  EXPECT_NE(lines[2].find("WindowText=\"Applied\""), std::string::npos) << lines[2];
  EXPECT_EQ(EventName(lines[3]), "BEFORE EDIT");
  EXPECT_EQ(lines[0].substr(lines[0].find(" ->")), lines[1].substr(lines[1].find(" ->")))
      << "the same container and object";
}

// Forty presses of Right walk Check1 to Container 1's right edge, where it
// stays partly inside the client area, its grab boxes with it.
TEST_F(Program, FortyRightsKeepTheSelectionPartlyInsideContainer1) {
  demo::Options options;
  options.print_tree = true;
  std::string replay = "click 60 118\n";
  for (int i = 0; i < 40; ++i) replay += "key right\n";
  ASSERT_EQ(run(replay, options), 0) << err_;
  const size_t check = out_.find("text=\"Check1\" rect=(");
  ASSERT_NE(check, std::string::npos) << out_;
  int left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_EQ(std::sscanf(out_.c_str() + check, "text=\"Check1\" rect=(%d,%d)-(%d,%d)", &left, &top, &right, &bottom), 4);
  // Container 1's client area is (14, 47) to (319, 266).
  EXPECT_LT(left, 319);
  EXPECT_GT(right, 14);
  EXPECT_GT(left, 200) << "the presses moved it";
  EXPECT_EQ(top, 109);
}

TEST_F(Program, CtrlTabLeavesContainer1AndTheArrowsMoveNothingThere) {
  demo::Options options;
  options.print_log = true;
  ASSERT_EQ(run("click 60 118\nkey ctrl+tab\nkey right\nkey shift+down\n", options), 0) << err_;
  EXPECT_EQ(logged_names(out_lines()), (std::vector<std::string>{"STOP DRAG", "BEGIN DRAG"})) << out_;
}

TEST_F(Program, CtrlZUndoesAMoveAfterAClickOnShowGrid) {
  demo::Options options;
  options.print_log = true;
  ASSERT_EQ(run("click 60 118\nkey right\nclick 58 320\nkey ctrl+z\nkey ctrl+y\nkey ctrl+z\n", options), 0)
      << err_;
  EXPECT_EQ(logged_names(out_lines()),
            (std::vector<std::string>{"UNDO", "REDO", "UNDO", "STOP DRAG", "BEGIN DRAG", "STOP DRAG", "BEGIN DRAG"}))
      << out_;
}

}  // namespace
}  // namespace demo_test
