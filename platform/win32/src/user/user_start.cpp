// Boot and reset of the window manager. Reset destroys every window the
// program left, top-level ones first, then forgets classes, timers and queue.
#include <vector>

#include "common/platform.h"
#include "controls/register.h"
#include "user/activation.h"
#include "user/atoms.h"
#include "user/classes.h"
#include "user/focus.h"
#include "user/hooks.h"
#include "user/input_routing.h"
#include "user/input_state.h"
#include "user/mouse_tracking.h"
#include "user/paint_hooks.h"
#include "user/props.h"
#include "user/queue.h"
#include "user/timers.h"
#include "user/window_table.h"

namespace w32::user {

void start() {
  start_window_table();
  classes::set_registering_system_classes(true);
  controls::register_classes();
  classes::set_registering_system_classes(false);
}

void reset() {
  std::vector<HWND> tops;
  for (Window* top : desktop_window()->children) tops.push_back(top->handle);
  for (Window* w : message_root()->children) tops.push_back(w->handle);
  for (HWND hwnd : tops) DestroyWindow(hwnd);
  reset_window_table();
  paint::reset();
  classes::reset();
  atoms::clear();
  props::reset();
  timers::reset();
  queue::reset();
  routing::reset();
  input::reset();
  mouse_tracking::reset();
  activation::reset();
  reset_focus_and_capture();
  hooks::reset();
  SetCursor(nullptr);
}

}  // namespace w32::user
