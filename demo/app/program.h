// The program around the demo forms: it starts the main form, plays a replay,
// reports what the options ask for when the main form closes, and ends.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "demo/app/options.h"
#include "demo/app/replay_script.h"

namespace demo {

class FrmTest;

// What only the launcher of the platform can do. An empty function means the
// service is not there.
struct HostServices {
  // Saves the screen as a PNG.
  std::function<bool(const std::string& path)> save_screenshot;
  // Set when time is virtual: the program moves it on itself while idle.
  std::function<void(DWORD milliseconds)> advance_clock;
  // True once the person closed the window that shows the screen.
  std::function<bool()> quit_requested;
};

struct ProgramSetup {
  Options options;
  HostServices host;
  // Registers the outside control that Command3 adds; a run without it shows
  // what happens where the control is not installed.
  bool register_outside_control = true;
  // For a host that drives the program itself, a tester say: started runs
  // once the main form is shown, and more_input is asked for the next
  // command whenever the replay has none left, until it gives none.
  std::function<void(FrmTest& form)> started;
  std::function<std::optional<ReplayCommand>()> more_input;
};

// Runs until the main form is closed or, headless, until the replay ends.
// Returns 0, or 1 when the replay or a report failed (the reason is on
// standard error).
int run_program(const ProgramSetup& setup);

}  // namespace demo
