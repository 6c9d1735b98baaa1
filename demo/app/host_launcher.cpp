// The program's entry on our platform: boots the virtual screen in an SDL
// window or headless and lends the program the platform's extras (screen
// capture, the virtual clock, the window's close button). The only file of
// the program that uses them.
#include <win32_host.h>

#include <cstdlib>
#include <iostream>

#include "demo/app/command_line.h"
#include "demo/app/program.h"

int main(int argc, char** argv) {
  int exit_code = 0;
  std::optional<demo::Options> options = demo::read_command_line(argc, argv, exit_code);
  if (!options) return exit_code;

  // Without a display SDL would leave the program running with no window.
  if (!options->headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER")) {
    std::cerr << "brisquel: there is no display to open the window on (DISPLAY is not set); try --headless\n";
    return 1;
  }

  Win32HostBootOptions boot{};
  boot.backend = options->headless ? WIN32_HOST_HEADLESS : WIN32_HOST_SDL;
  boot.scale = options->scale ? options->scale : WIN32_HOST_SCALE_AUTO;
  // Headless, time moves only when the program says: waits are exact and instant.
  boot.virtual_clock = options->headless ? TRUE : FALSE;
  Win32HostBoot(&boot);

  demo::ProgramSetup setup;
  setup.options = *options;
  setup.host.save_screenshot = [](const std::string& path) { return Win32HostSaveScreenPng(path.c_str()) != FALSE; };
  if (options->headless) setup.host.advance_clock = [](DWORD milliseconds) { Win32HostAdvanceClock(milliseconds); };
  setup.host.quit_requested = [] { return Win32HostQuitRequested() != FALSE; };
  return demo::run_program(setup);
}
