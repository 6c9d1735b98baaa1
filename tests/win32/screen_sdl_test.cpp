// The SDL backend in a real X server (Xvfb): the real mouse moves the cursor
// of our screen, and closing the window asks the program to quit.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/platform.h"
#include "support/x_server.h"
#include "win32_host.h"
#include "windows.h"

namespace {

// The size of the X server's screen.
constexpr const char* kDesktop = "800x600x24";

bool executable(const char* path) { return access(path, X_OK) == 0; }

std::string find_program(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (executable(candidate.c_str())) return candidate;
    start = end + 1;
  }
  return "";
}

class SdlScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string xvfb = find_program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed: the SDL backend cannot be tried here";
    xdotool_ = find_program("xdotool");
    // Tests run side by side, so each process tries display numbers of its own.
    const int first = 100 + static_cast<int>(getpid() % 300);
    for (int display = first; display < first + 20 && !server_; ++display) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
      std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
      struct stat st;
      if (stat(socket.c_str(), &st) == 0 || stat(lock.c_str(), &st) == 0) continue;  // taken
      std::string name = ":" + std::to_string(display);
      pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server goes with the test, however it ends
        execl(xvfb.c_str(), "Xvfb", name.c_str(), "-screen", "0", kDesktop, "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
      }
      if (pid < 0) break;
      bool alive = true;
      for (int i = 0; i < 100 && alive && stat(socket.c_str(), &st) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        alive = waitpid(pid, nullptr, WNOHANG) == 0;
      }
      // The socket must be our server's, not one that another test started meanwhile.
      alive = alive && waitpid(pid, nullptr, WNOHANG) == 0;
      if (!alive || stat(socket.c_str(), &st) != 0 || !testing_support::display_belongs_to(display, pid)) {
        if (alive) {
          kill(pid, SIGTERM);
          waitpid(pid, nullptr, 0);
        }
        continue;
      }
      server_ = pid;
      display_ = name;
    }
    if (!server_) GTEST_SKIP() << "no X server could be started with Xvfb";
    setenv("DISPLAY", display_.c_str(), 1);
    if (!boots_explicitly()) return;
    Win32HostBootOptions options = boot_options();
    options.backend = WIN32_HOST_SDL;
    options.virtual_clock = TRUE;
    Win32HostBoot(&options);
    if (w32::boot_options().backend != WIN32_HOST_SDL) GTEST_SKIP() << "SDL could not open a window on Xvfb";
  }

  // False: the test uses the layer as a program with no setting does.
  virtual bool boots_explicitly() const { return true; }

  virtual Win32HostBootOptions boot_options() const {
    Win32HostBootOptions options{};
    options.width = 320;
    options.height = 240;
    return options;
  }

  void TearDown() override {
    Win32HostReset();
    if (server_) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  // Runs xdotool against our display, for ten seconds at most; false if it failed.
  bool xdotool(const std::string& args) const {
    std::string command = "DISPLAY=" + display_ + " timeout 10 " + xdotool_ + " " + args + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  // What xdotool printed, empty if it failed.
  std::string xdotool_output(const std::string& args) const {
    std::string command = "DISPLAY=" + display_ + " timeout 10 " + xdotool_ + " " + args + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
      if (pclose(pipe) != 0) output.clear();
    }
    return output;
  }

  // A visible popup at the screen's top left whose messages go to proc.
  static HWND popup(const char* class_name, WNDPROC proc, int width = 100, int height = 100) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = class_name;
    RegisterClassA(&wc);
    return CreateWindowExA(0, class_name, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                           nullptr);
  }

  template <class Done>
  bool pump_until(Done&& done) const {
    for (int i = 0; i < 200; ++i) {
      Win32HostPump();
      MSG msg;
      for (int n = 0; n < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
        quit_seen_ |= msg.message == WM_QUIT;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  pid_t server_ = 0;
  std::string display_;
  std::string xdotool_;
  mutable bool quit_seen_ = false;
};

TEST_F(SdlScreen, TheRealMouseMovesOurCursor) {
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  HDC screen = GetDC(nullptr);
  RECT r{0, 0, 320, 240};
  FillRect(screen, &r, GetSysColorBrush(COLOR_WINDOW));
  ReleaseDC(nullptr, screen);
  ASSERT_TRUE(pump_until([] { return true; }));
  ASSERT_TRUE(xdotool("search --sync --name Brisquel windowfocus --sync mousemove --window %1 40 50"));
  POINT p{};
  EXPECT_TRUE(pump_until([&] { return GetCursorPos(&p) && p.x == 40 && p.y == 50; }))
      << "the cursor is at (" << p.x << ", " << p.y << ")";
  ASSERT_TRUE(xdotool("search --name Brisquel mousemove --window %1 200 120"));
  EXPECT_TRUE(pump_until([&] { return GetCursorPos(&p) && p.x == 200 && p.y == 120; }))
      << "the cursor is at (" << p.x << ", " << p.y << ")";
}

std::string typed;

LRESULT CALLBACK record_chars(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR) typed += static_cast<char>(wparam);
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

TEST_F(SdlScreen, TheRealKeyboardTypesCharacters) {
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  HWND hwnd = popup("SdlTyping", record_chars);
  ASSERT_NE(hwnd, nullptr);
  SetFocus(hwnd);
  typed.clear();
  ASSERT_TRUE(pump_until([] { return true; }));
  ASSERT_TRUE(xdotool("search --sync --name Brisquel windowfocus --sync type --delay 20 'Hi there'"));
  EXPECT_TRUE(pump_until([] { return typed == "Hi there"; })) << "typed: \"" << typed << "\"";
  DestroyWindow(hwnd);
}

TEST_F(SdlScreen, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(Win32HostQuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(pump_until([] { return Win32HostQuitRequested() != FALSE; }));
  EXPECT_TRUE(pump_until([&] { return quit_seen_; })) << "WM_QUIT is posted";
}

std::vector<std::string> taken;

LRESULT CALLBACK record_clicks(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) taken.push_back("down");
  if (message == WM_LBUTTONUP) taken.push_back("up");
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

// SIGTERM, or the window closed right after a click: SDL has both at once.
TEST_F(SdlScreen, AClickBeforeTheCloseIsHandledBeforeTheQuit) {
  HWND hwnd = popup("SdlClicks", record_clicks);
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(pump_until([] { return true; }));
  taken.clear();
  SDL_Event events[3]{};
  events[0].type = SDL_MOUSEBUTTONDOWN;
  events[0].button.button = SDL_BUTTON_LEFT;
  events[0].button.state = SDL_PRESSED;
  events[0].button.x = 30;
  events[0].button.y = 40;
  events[1] = events[0];
  events[1].type = SDL_MOUSEBUTTONUP;
  events[1].button.state = SDL_RELEASED;
  events[2].type = SDL_QUIT;
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  Win32HostPump();
  EXPECT_FALSE(Win32HostQuitRequested()) << "the quit came before the click was taken";
  EXPECT_TRUE(pump_until([&] { return quit_seen_; })) << "WM_QUIT is posted";
  EXPECT_EQ(taken, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(Win32HostQuitRequested());
  DestroyWindow(hwnd);
}

// The diagonal sizing cursors are pictures the backend makes (from the theme
// or drawn); each is a cursor of its own that SDL shows.
TEST_F(SdlScreen, ShowsEverySizingCursorAsACursorOfItsOwn) {
  std::vector<SDL_Cursor*> shown;
  for (LPCSTR id : {IDC_ARROW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS}) {
    SetCursor(LoadCursorA(nullptr, id));
    Win32HostPump();
    SDL_Cursor* cursor = SDL_GetCursor();
    EXPECT_NE(cursor, nullptr);
    for (SDL_Cursor* earlier : shown) EXPECT_NE(cursor, earlier) << "cursor " << LOWORD(id);
    shown.push_back(cursor);
  }
}

TEST_F(SdlScreen, SavesThePngLikeHeadless) {
  std::string path = ::testing::TempDir() + "sdl_screen.png";
  EXPECT_TRUE(Win32HostSaveScreenPng(path.c_str()));
  std::remove(path.c_str());
}

// The window at a zoom: its size, and clicks on either window pixel of a
// screen pixel's square (and at the window's edges) land on that pixel.
struct ScaleCase {
  int width, height;  // the virtual screen
  int scale;          // as asked for
  int shown;          // as shown on the 800x600 desktop
};

std::ostream& operator<<(std::ostream& out, const ScaleCase& c) {
  out << c.width << "x" << c.height << " at scale ";
  return c.scale == WIN32_HOST_SCALE_AUTO ? out << "auto" : out << c.scale;
}

POINT clicked{-1, -1};

LRESULT CALLBACK record_click(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN)
    clicked = POINT{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

class SdlScaledScreen : public SdlScreen, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  Win32HostBootOptions boot_options() const override {
    Win32HostBootOptions options{};
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.scale = GetParam().scale;
    return options;
  }

  // Clicks at both ends of a few screen pixels' squares, the corners of the
  // screen included, with the screen shown from window pixel `view` on at
  // `zoom`; each must reach a window covering the screen at that pixel.
  void ExpectClicksLand(POINT view, int zoom) {
    const int width = GetParam().width, height = GetParam().height;
    HWND hwnd = popup("SdlClicks", record_click, width, height);
    ASSERT_NE(hwnd, nullptr);
    const POINT pixels[] = {{0, 0}, {1, 2}, {123, 45}, {width - 1, height - 1}};
    for (const POINT pixel : pixels) {
      for (const int within : {0, zoom - 1}) {
        const int x = view.x + pixel.x * zoom + within, y = view.y + pixel.y * zoom + within;
        clicked = POINT{-1, -1};
        ASSERT_TRUE(xdotool("search --name Brisquel mousemove --window %1 " + std::to_string(x) + " " +
                            std::to_string(y) + " click 1"));
        EXPECT_TRUE(pump_until([&] { return clicked.x == pixel.x && clicked.y == pixel.y; }))
            << "window pixel (" << x << ", " << y << ") clicked (" << clicked.x << ", " << clicked.y << ")";
      }
    }
    DestroyWindow(hwnd);
  }
};

TEST_P(SdlScaledScreen, MapsClicksBackToTheScreenPixelUnderThem) {
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  const ScaleCase c = GetParam();
  EXPECT_EQ(Win32HostScreenScale(), c.shown);
  ASSERT_TRUE(pump_until([] { return true; }));
  const std::string geometry = xdotool_output("search --sync --name Brisquel getwindowgeometry");
  EXPECT_NE(geometry.find("Geometry: " + std::to_string(c.width * c.shown) + "x" + std::to_string(c.height * c.shown)),
            std::string::npos)
      << geometry;

  ExpectClicksLand(POINT{0, 0}, c.shown);
}

// A window the window manager (here xdotool) makes larger shows the screen
// centred at the same zoom; one too small for it, at the largest that fits.
TEST_P(SdlScaledScreen, MapsClicksIntoAResizedWindow) {
  if (xdotool_.empty()) GTEST_SKIP() << "xdotool is not installed";
  const ScaleCase c = GetParam();
  ASSERT_TRUE(pump_until([] { return true; }));
  const int wider = c.width * c.shown + 31, taller = c.height * c.shown + 21;
  ASSERT_TRUE(xdotool("search --sync --name Brisquel windowsize --sync %1 " + std::to_string(wider) + " " +
                      std::to_string(taller)));
  ASSERT_TRUE(pump_until([] { return true; }));
  ExpectClicksLand(POINT{15, 10}, c.shown);

  if (c.shown < 2) return;
  const int smaller = c.width * (c.shown - 1) + 40, lower = c.height * c.shown - 1;
  ASSERT_TRUE(xdotool("search --sync --name Brisquel windowsize --sync %1 " + std::to_string(smaller) + " " +
                      std::to_string(lower)));
  ASSERT_TRUE(pump_until([&] { return Win32HostScreenScale() == c.shown - 1; }));
  ExpectClicksLand(POINT{20, (lower - c.height * (c.shown - 1)) / 2}, c.shown - 1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, SdlScaledScreen,
                         ::testing::Values(ScaleCase{320, 240, 2, 2}, ScaleCase{200, 150, 3, 3},
                                           ScaleCase{320, 240, WIN32_HOST_SCALE_AUTO, 2},
                                           ScaleCase{250, 150, WIN32_HOST_SCALE_AUTO, 3},
                                           ScaleCase{640, 480, WIN32_HOST_SCALE_AUTO, 1},
                                           ScaleCase{320, 240, 0, 1}));

// A program on our layer that sets nothing, started where there is a display.
class SdlScreenUnasked : public SdlScreen {
 protected:
  bool boots_explicitly() const override { return false; }
};

// The title of the SDL window of this process.
std::string sdl_window_title() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetWindowTitle(window);
  }
  return "";
}

TEST_F(SdlScreenUnasked, OpensItsWindowTitledAsTheProgramsMainWindow) {
  unsetenv("WIN32_SCREEN");
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "SdlUnasked";
  RegisterClassA(&wc);
  HWND main = CreateWindowExA(0, "SdlUnasked", "Sample program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150,
                              nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(w32::boot_options().backend, WIN32_HOST_SDL) << "no window was opened on the display";
  // A window it owns, shown later, does not take the title.
  HWND owned = CreateWindowExA(0, "SdlUnasked", "Options", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 100, 100, main,
                               nullptr, nullptr, nullptr);
  EXPECT_TRUE(pump_until([] { return sdl_window_title() == "Sample program"; })) << sdl_window_title();
  SetWindowTextA(main, "Sample program - renamed");
  EXPECT_TRUE(pump_until([] { return sdl_window_title() == "Sample program - renamed"; })) << sdl_window_title();
  DestroyWindow(owned);
  DestroyWindow(main);
}

}  // namespace
