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

#include "common/platform.h"
#include "win32_host.h"
#include "windows.h"

namespace {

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
        execl(xvfb.c_str(), "Xvfb", name.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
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
      if (!alive || stat(socket.c_str(), &st) != 0) {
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
    Win32HostBootOptions options{};
    options.width = 320;
    options.height = 240;
    options.backend = WIN32_HOST_SDL;
    options.virtual_clock = TRUE;
    Win32HostBoot(&options);
    if (w32::boot_options().backend != WIN32_HOST_SDL) GTEST_SKIP() << "SDL could not open a window on Xvfb";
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
  WNDCLASSA wc{};
  wc.lpfnWndProc = record_chars;
  wc.lpszClassName = "SdlTyping";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND hwnd = CreateWindowExA(0, "SdlTyping", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                              nullptr);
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

TEST_F(SdlScreen, SavesThePngLikeHeadless) {
  std::string path = ::testing::TempDir() + "sdl_screen.png";
  EXPECT_TRUE(Win32HostSaveScreenPng(path.c_str()));
  std::remove(path.c_str());
}

}  // namespace
