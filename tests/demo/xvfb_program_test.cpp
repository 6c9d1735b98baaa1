// The real program in a real window: started under a virtual X server, a
// control dragged with xdotool, and the screen it saves compared with the same
// drag played headless.
#include <gtest/gtest.h>
#include <png.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "command_output.h"
#include "support/x_server.h"

namespace demo_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The region of PicContainer on the screen, where the forms open.
constexpr int kRegionLeft = 12, kRegionTop = 45, kRegionWidth = 309, kRegionHeight = 223;
// Check1, dragged to an empty place on the right.
constexpr int kFromX = 60, kFromY = 118, kToX = 150, kToY = 126;

fs::path program_path() {
  fs::path self = fs::read_symlink("/proc/self/exe");
  return self.parent_path().parent_path() / "demo" / "brisquel";
}

bool on_path(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int shell(const std::string& command) { return std::system(command.c_str()); }

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

std::optional<Image> read_png(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_BGRA;
  Image out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return std::nullopt;
  return out;
}

// PicContainer's pixels that differ between a screen and one shown from
// (left, top) on in b.
int differing_pixels(const Image& a, const Image& b, int left = 0, int top = 0) {
  if (b.width < left + kRegionLeft + kRegionWidth || b.height < top + kRegionTop + kRegionHeight)
    return kRegionWidth * kRegionHeight;
  int differing = 0;
  for (int y = kRegionTop; y < kRegionTop + kRegionHeight; ++y)
    for (int x = kRegionLeft; x < kRegionLeft + kRegionWidth; ++x)
      if (a.pixels[static_cast<size_t>(y * a.width + x)] !=
          b.pixels[static_cast<size_t>((y + top) * b.width + x + left)])
        ++differing;
  return differing;
}

// An XWD image of 32-bit pixels, as Xvfb keeps its screen: big-endian header
// words, the colour map, then the rows. Pixels come out as read_png gives them.
std::optional<Image> read_xwd(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto word = [&](size_t i) {
    const unsigned char* b = data.data() + 4 * i;
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
  };
  if (data.size() < 100) return std::nullopt;
  const std::uint32_t header = word(0), width = word(4), height = word(5), lsb_first = word(7) == 0;
  const std::uint32_t bits_per_pixel = word(11), row = word(12), colours = word(19);
  const size_t start = header + static_cast<size_t>(colours) * 12;
  if (bits_per_pixel != 32 || !lsb_first || data.size() < start + static_cast<size_t>(row) * height)
    return std::nullopt;
  Image out;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<size_t>(width) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = data.data() + start + static_cast<size_t>(y) * row + 4 * x;
      out.pixels[static_cast<size_t>(y) * width + x] =
          0xFF000000u | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
  }
  return out;
}

// An X server of our own on a free display, stopped with the test.
class VirtualX {
 public:
  ~VirtualX() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (!screen_dir_.empty()) fs::remove_all(screen_dir_);
  }

  // What the server shows now, read from the file it keeps its screen in.
  std::optional<Image> screen() const { return read_xwd(screen_dir_ / "Xvfb_screen0"); }

  // The display name, or nullopt with the reason in why.
  std::optional<std::string> start(std::string& why) {
    screen_dir_ = fs::path(testing::TempDir()) / ("xvfb_screen_" + std::to_string(getpid()));
    fs::create_directories(screen_dir_);
    if (!on_path("Xvfb")) {
      why = "Xvfb is not installed (tools/deps.sh installs it)";
      return std::nullopt;
    }
    for (int number = 90 + static_cast<int>(getpid() % 50); number < 200; ++number) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        continue;
      std::string display = ":" + std::to_string(number);
      pid_ = fork();
      if (pid_ == 0) {
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        // No pointer is drawn into the screen the test reads.
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-nocursor",
               "-fbdir", screen_dir_.c_str(), nullptr);
        _exit(127);
      }
      for (int i = 0; i < 100; ++i) {
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            testing_support::display_belongs_to(number, pid_))
          return display;
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
        std::this_thread::sleep_for(50ms);
      }
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    why = "no X server could be started with Xvfb";
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  fs::path screen_dir_;
};

// The event texts of a printed log, newest first as printed, without their times.
std::vector<std::string> logged_events(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    size_t separator = line.find(" : ");
    lines.push_back(separator == std::string::npos ? line : line.substr(separator + 3));
  }
  return lines;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The program and an X server for it; the test is skipped where none starts.
class ProgramInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    program = program_path();
    ASSERT_TRUE(fs::exists(program)) << program << " is missing: build the target brisquel";
    std::string why;
    display = server_.start(why);
    if (!display) GTEST_SKIP() << why;
  }

  // Starts the program in a window on the display with these arguments, its
  // standard output going to stdout_path unless that is empty.
  pid_t start_program(const std::vector<std::string>& arguments, const fs::path& stdout_path = {}) const {
    pid_t pid = fork();
    if (pid != 0) return pid;
    setenv("DISPLAY", display->c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The X libraries that SDL loads and unloads keep a few blocks that a
    // leak check cannot name; the headless runs are checked in full.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    if (!stdout_path.empty()) {
      int out = open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out >= 0) dup2(out, STDOUT_FILENO);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }

  // The X window the program shows, empty when none shows.
  std::string window_of(pid_t pid) const {
    std::string found =
        output_of(environment() + "xdotool search --sync --onlyvisible --pid " + std::to_string(pid));
    return found.substr(0, found.find('\n'));
  }

  // The X window the program shows; when none shows, the program is ended
  // and the result is empty.
  std::string shown_window(pid_t pid) const {
    std::string window = window_of(pid);
    if (window.empty()) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    return window;
  }

  std::string environment() const { return "DISPLAY=" + *display + " SDL_VIDEODRIVER=x11 "; }

  // Waits until PicContainer in the window looks as in `screen` (or, with
  // `same` false, no longer does): the program has taken and shown what it
  // was given. False after a minute, which only a stuck program takes.
  bool wait_until_shown(const std::string& window, const Image& screen, bool same = true) const {
    std::string place = output_of(environment() + "xdotool getwindowgeometry --shell " + window);
    int left = 0, top = 0;
    if (std::sscanf(place.c_str(), "WINDOW=%*d X=%d Y=%d", &left, &top) != 2) return false;
    for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
      std::optional<Image> shown = server_.screen();
      if (shown && (differing_pixels(screen, *shown, left, top) == 0) == same) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  fs::path program;
  std::optional<std::string> display;

 private:
  VirtualX server_;
};

// Coordinates relative to the window, which shows the screen 1:1.
std::string mouse_move(const std::string& window, int x, int y) {
  return " mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST_F(ProgramInAWindow, XdotoolDragMatchesTheHeadlessReplay) {
  if (!on_path("xdotool")) GTEST_SKIP() << "xdotool is not installed (tools/deps.sh installs it)";

  fs::path dir = fs::path(testing::TempDir()) / ("xvfb_program_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // Dir1 lists the working directory; other tests add folders to ours while
  // this one runs, so both runs list a folder of their own that stays as it is.
  fs::current_path(dir);
  fs::path replay = dir / "drag.replay", headless_png = dir / "headless.png", window_png = dir / "window.png";
  std::ofstream(replay) << "drag " << kFromX << " " << kFromY << " " << kToX << " " << kToY << " 10\n";
  ASSERT_EQ(shell(program.string() + " --headless --replay " + replay.string() + " --screenshot " +
                  headless_png.string()),
            0);
  fs::path start_png = dir / "start.png";
  ASSERT_EQ(shell(program.string() + " --headless --screenshot " + start_png.string()), 0);

  std::optional<Image> start = read_png(start_png);
  std::optional<Image> headless = read_png(headless_png);
  ASSERT_TRUE(start && headless);
  pid_t pid = start_program({"--screenshot", window_png.string()});
  std::string window = shown_window(pid);
  if (window.empty()) {
    GTEST_SKIP() << "the program's window did not show on " << *display;
  }
  // Each step waits for the program to show that it took the one before: a
  // move that came before the drag began is no part of it.
  EXPECT_TRUE(wait_until_shown(window, *start)) << "the program never showed its first screen; see " << dir;
  EXPECT_EQ(shell(environment() + "xdotool" + mouse_move(window, kFromX, kFromY) + " mousedown 1"), 0);
  EXPECT_TRUE(wait_until_shown(window, *start, false)) << "the press started no drag; see " << dir;
  std::string drag = environment() + "xdotool";
  for (int i = 1; i <= 10; ++i) {
    drag += mouse_move(window, kFromX + (kToX - kFromX) * i / 10, kFromY + (kToY - kFromY) * i / 10);
    drag += " sleep 0.05";
  }
  EXPECT_EQ(shell(drag + " mouseup 1"), 0);
  EXPECT_TRUE(wait_until_shown(window, *headless)) << "the drop never showed as headless; see " << dir;
  // SDL turns SIGTERM into a request to quit: the program closes its forms and
  // saves the screen.
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the program did not end by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::optional<Image> shown = read_png(window_png);
  ASSERT_TRUE(shown) << "the program saved no screen; see " << dir;
  EXPECT_GT(differing_pixels(*start, *shown), 100) << "the drag changed PicContainer; see " << dir;
  int differing = differing_pixels(*headless, *shown);
  EXPECT_EQ(differing, 0) << "pixels of PicContainer that differ from the headless replay; see " << dir;
  if (!HasFailure()) fs::remove_all(dir);
}

// The replay runs in real time in a window: a double-click right after a drag
// must still be one, so the log ends as headless.
TEST_F(ProgramInAWindow, AReplayPlaysInRealTimeAsItDoesHeadless) {
  fs::path dir = fs::path(testing::TempDir()) / ("xvfb_replay_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path replay = dir / "edit.replay", done = dir / "done.png", log = dir / "log.txt";
  std::ofstream(replay) << "drag 60 118 150 126\nwait 600\ndblclick 98 151\ntype Hi\nwait 600\nclick 260 95\n"
                        << "wait 300\nscreenshot " << done.string() << "\n";
  std::string headless = output_of(program.string() + " --headless --print-log --replay " + replay.string());
  fs::remove(done);

  pid_t pid = start_program({"--print-log", "--replay", replay.string()}, log);
  // The replay's last step saves the screen; then the person closes the program.
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (!fs::exists(done) && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(fs::exists(done)) << "the replay did not reach its end in a minute; see " << dir;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::string shown = read_text(log);

  std::vector<std::string> expected = logged_events(headless);
  ASSERT_EQ(expected.size(), 6u) << headless;
  EXPECT_NE(expected[0].find("WindowText=\"Hi\""), std::string::npos) << headless;
  EXPECT_EQ(logged_events(shown), expected) << shown;
  if (!HasFailure()) fs::remove_all(dir);
}

// Clicks from xdotool reach the program with their release: each drag they
// start ends at once, nothing follows the mouse afterwards, and a double-click
// opens the editor.
TEST_F(ProgramInAWindow, QuickClicksEndTheirDragsAndADoubleClickEdits) {
  if (!on_path("xdotool")) GTEST_SKIP() << "xdotool is not installed (tools/deps.sh installs it)";
  fs::path dir = fs::path(testing::TempDir()) / ("xvfb_click_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);  // Dir1 lists it, the same in both runs
  fs::path log = dir / "log.txt", start_png = dir / "start.png";
  ASSERT_EQ(shell(program.string() + " --headless --screenshot " + start_png.string()), 0);
  std::optional<Image> start = read_png(start_png);
  ASSERT_TRUE(start);
  pid_t pid = start_program({"--print-log"}, log);
  std::string window = shown_window(pid);
  if (window.empty()) {
    fs::remove_all(dir);
    GTEST_SKIP() << "the program's window did not show on " << *display;
  }
  EXPECT_TRUE(wait_until_shown(window, *start)) << "the program never showed its first screen; see " << dir;
  // Text1 lies at (30, 137) to (167, 166). The pauses are the person's: the
  // first click and the double-click lie far apart in time. The double-click's
  // two clicks go in one command, close together. The closing query makes
  // xdotool wait until the server has taken all of it; the program handles
  // that input before the quit that follows.
  const int x = 98, y = 151;
  EXPECT_EQ(shell(environment() + "xdotool" + mouse_move(window, x, y) + " sleep 0.2 click 1 sleep 0.3" +
                  mouse_move(window, x + 60, y + 40) + " sleep 0.3" + mouse_move(window, 250, 240) + " sleep 0.3" +
                  mouse_move(window, x, y) + " sleep 0.7 click --repeat 2 1 getmouselocation >/dev/null"),
            0);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::string printed = read_text(log);

  // Every drag (the click's and the double-click's first press) stops before
  // the next begins, with Text1 where it was.
  const std::string in_place = "X=30   Y=137   Width=137   Height=29";
  const std::vector<std::string> events = logged_events(printed);
  int begun = 0, stopped = 0, edits = 0;
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    const std::string& event = *it;
    if (event.starts_with("BEGIN DRAG")) {
      EXPECT_EQ(begun, stopped) << printed;
      ++begun;
    } else if (event.starts_with("STOP DRAG")) {
      ++stopped;
      EXPECT_EQ(begun, stopped) << printed;
      EXPECT_NE(event.find(in_place), std::string::npos) << printed;
    } else if (event.starts_with("BEFORE EDIT")) {
      EXPECT_GE(stopped, 1) << printed;
      ++edits;
    }
  }
  EXPECT_EQ(begun, 2) << printed;
  EXPECT_EQ(stopped, 2) << printed;
  EXPECT_EQ(edits, 1) << printed;
  if (!HasFailure()) fs::remove_all(dir);
}

// A click from xdotool on the empty part of Container 1 reaches the program
// with its release: it shows the "D" box as a slow click does, where a
// headless click puts it.
TEST_F(ProgramInAWindow, AClickFromXdotoolOnContainer1ShowsItsMessage) {
  if (!on_path("xdotool")) GTEST_SKIP() << "xdotool is not installed (tools/deps.sh installs it)";
  fs::path dir = fs::path(testing::TempDir()) / ("xvfb_tap_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);  // Dir1 lists it, the same in both runs
  const int x = 260, y = 95;  // an empty part of Container 1
  fs::path replay = dir / "tap.replay", start_png = dir / "start.png", box_png = dir / "box.png";
  std::ofstream(replay) << "click " << x << " " << y << "\nwait 300\nscreenshot " << box_png.string() << "\n";
  ASSERT_EQ(shell(program.string() + " --headless --screenshot " + start_png.string()), 0);
  ASSERT_EQ(shell(program.string() + " --headless --replay " + replay.string()), 0);
  std::optional<Image> start = read_png(start_png);
  std::optional<Image> box = read_png(box_png);
  ASSERT_TRUE(start && box);
  ASSERT_GT(differing_pixels(*start, *box), 100) << "the box covers part of Container 1; see " << dir;

  pid_t pid = start_program({});
  std::string window = shown_window(pid);
  if (window.empty()) {
    fs::remove_all(dir);
    GTEST_SKIP() << "the program's window did not show on " << *display;
  }
  EXPECT_TRUE(wait_until_shown(window, *start)) << "the program never showed its first screen; see " << dir;
  EXPECT_EQ(shell(environment() + "xdotool" + mouse_move(window, x, y) + " sleep 0.2 click 1"), 0);
  EXPECT_TRUE(wait_until_shown(window, *box)) << "the click showed no message box; see " << dir;
  // Enter closes the box; then the program ends as a person closes it.
  EXPECT_EQ(shell(environment() + "xdotool key --window " + window + " Return"), 0);
  EXPECT_TRUE(wait_until_shown(window, *start)) << "the box did not close; see " << dir;
  kill(pid, SIGTERM);
  int status = -1;
  for (int i = 0; i < 600 && waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_TRUE(WIFEXITED(status)) << "the program did not end by itself";
  if (!HasFailure()) fs::remove_all(dir);
}

// With --exit-after-replay the windowed program ends by itself when its
// replay does, closing the forms and reporting as a headless run does.
TEST_F(ProgramInAWindow, ExitAfterReplayEndsTheWindowedRun) {
  fs::path dir = fs::path(testing::TempDir()) / ("xvfb_exit_test_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path replay = dir / "drag.replay", log = dir / "log.txt";
  std::ofstream(replay) << "drag 60 118 150 126\nwait 300\n";
  std::string headless = output_of(program.string() + " --headless --print-log --replay " + replay.string());
  pid_t pid = start_program({"--exit-after-replay", "--print-log", "--replay", replay.string()}, log);
  int status = -1;
  for (int i = 0; i < 600 && waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::string shown = read_text(log);
  fs::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "the program did not end by itself";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(logged_events(shown), logged_events(headless)) << shown;
  EXPECT_NE(headless.find("STOP DRAG"), std::string::npos) << headless;
}

}  // namespace
}  // namespace demo_test
