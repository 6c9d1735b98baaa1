// What a run must leave: the controls whole, no mouse capture, drag or stray
// editor once the button is up, and after teardown every window, GDI object,
// property, device context and timer given back.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace demo {
class FrmTest;
}

namespace fuzz {

using Failures = std::vector<std::string>;

// The windows of the main form's controls when it has just been shown, by handle.
std::map<HWND, std::string> startup_controls(demo::FrmTest& form);

// While the forms are still there at the end: every start-up control not
// destroyed on purpose, and every control of a loaded form that has a window,
// lies exactly once in the tree of a loaded form; nothing holds the mouse, no
// drag runs, and an open editor is one the engine can still close.
void check_at_end(demo::FrmTest& form, const std::map<HWND, std::string>& startup, const std::set<HWND>& destroyed,
                  Failures& failures);

struct Counters {
  int windows = 0, gdi_objects = 0, properties = 0, dcs = 0, timers = 0;
};
Counters count_now();
// After teardown: the counters as they were before the run, and the engine idle.
void check_after_teardown(const Counters& before, Failures& failures);

}  // namespace fuzz
