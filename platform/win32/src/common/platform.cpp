/*
 * Settles the boot options, then starts and stops the clock, screen, gdi and user parts in order.
 * Options come from the caller or, on the first API use, from the environment; both routes meet in
 * boot(), which replaces unusable values and keeps the result for boot_options().
 */
#include "common/platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/clock.h"

namespace w32 {
namespace {

bool booted = false;
Win32HostBootOptions options{};

// WIN32_SCREEN: "headless" or "sdl", optionally followed by ":WxH", ":WxHxSCALE" or ":WxHxauto".
// Without it, a window where there is a display to open it on, as a program
// started from a desktop expects, at the largest zoom that fits.
Win32HostBootOptions options_from_environment() {
  Win32HostBootOptions o{};
  const char* text = std::getenv("WIN32_SCREEN");
  if (!text) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
      o.backend = WIN32_HOST_SDL;
      o.scale = WIN32_HOST_SCALE_AUTO;
    }
    return o;
  }
  if (std::strncmp(text, "sdl", 3) == 0) o.backend = WIN32_HOST_SDL;
  if (const char* size = std::strchr(text, ':')) {
    int w = 0, h = 0, s = 0, end = 0;
    int n = std::sscanf(size + 1, "%dx%dx%d", &w, &h, &s);
    if (n >= 2) {
      o.width = w;
      o.height = h;
    }
    if (n == 3) o.scale = s;
    // Both numbers are read but not stored, so a match returns 0; end moves off 0 only once "auto"
    // has matched, as in "1024x768xauto".
    if (n == 2 && std::sscanf(size + 1, "%*dx%*dxauto%n", &end) == 0 && end > 0) o.scale = WIN32_HOST_SCALE_AUTO;
  }
  return o;
}

bool boot(const Win32HostBootOptions& requested) {
  options = requested;
  // One bad side replaces both: 1280x0 becomes 1024x768.
  if (options.width <= 0 || options.height <= 0 || options.width > 8192 || options.height > 8192) {
    options.width = 1024;
    options.height = 768;
  }
  if (options.scale != WIN32_HOST_SCALE_AUTO && (options.scale < 1 || options.scale > 8)) options.scale = 1;
  // Set before the parts start, so that an ensure_booted() call made during their start does not
  // boot again.
  boot_begun = true;
  clock::use_virtual(options.virtual_clock);
  if (!screen::start(options) && options.backend != WIN32_HOST_HEADLESS) {
    std::fprintf(stderr, "win32: the screen backend could not start; running headless\n");
    options.backend = WIN32_HOST_HEADLESS;
    screen::start(options);
  }
  gdi::start();
  user::start();
  booted = true;
  return true;
}

}  // namespace

bool boot_begun = false;

void boot_from_environment() { boot(options_from_environment()); }

bool is_booted() { return booted; }
const Win32HostBootOptions& boot_options() { return options; }

}  // namespace w32

BOOL Win32HostBoot(const Win32HostBootOptions* requested) {
  if (w32::booted) return FALSE;
  // Null means all zeros: headless, 1024x768, scale 1, real clock.
  w32::boot(requested ? *requested : Win32HostBootOptions{});
  return TRUE;
}

void Win32HostReset(void) {
  if (!w32::booted) return;
  w32::user::reset();
  w32::gdi::reset();
  w32::screen::stop();
  w32::clock::use_virtual(false);
  w32::booted = false;
  w32::boot_begun = false;
}

void Win32HostAdvanceClock(DWORD milliseconds) {
  // Boots first because booting picks the clock; on the real clock the advance does nothing.
  w32::ensure_booted();
  w32::clock::advance(milliseconds);
}
