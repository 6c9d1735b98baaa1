// The host's counters of live objects, so tests can prove nothing leaks. The
// desktop and the standard control classes are not counted.
#include "common/platform.h"
#include "gdi/counters.h"
#include "user/classes.h"
#include "user/props.h"
#include "user/timers.h"
#include "user/window_table.h"

int Win32HostCount(int counter) {
  w32::ensure_booted();
  switch (counter) {
    case WIN32_COUNT_WINDOWS: return w32::live_window_count();
    case WIN32_COUNT_CLASSES: return w32::classes::application_class_count();
    case WIN32_COUNT_PROPERTIES: return w32::props::live_count();
    case WIN32_COUNT_TIMERS: return w32::timers::count();
  }
  return w32::gdi::count(counter);
}
