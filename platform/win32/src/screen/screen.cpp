// The booted screen: its framebuffer, its backend, and the host functions
// that read, save and pump it.
#include <algorithm>

#include "common/platform.h"
#include "gdi/surface.h"
#include "gdi/sys_colors.h"
#include "screen/backend.h"
#include "screen/png_writer.h"
#include "user/program_title.h"
#include "user/queue.h"

namespace w32 {
namespace {

Framebuffer the_framebuffer;
// Owned, but never destroyed by exit(): a backend whose display connection has
// died may be taken down by the exit() of the display library itself, and must
// not talk to that connection again from a static destructor.
screen::Backend* backend = nullptr;
bool quit_requested = false;
bool pumping = false;

}  // namespace

Framebuffer& framebuffer() { return the_framebuffer; }

int padded_stride(int width) {
  // Rows of an odd number of cache lines fall into every cache set in turn,
  // and only rows 64 apart share the low 12 bits of their addresses, which
  // the processor's check of loads against pending stores compares.
  constexpr int kLine = 64 / sizeof(uint32_t);
  const int lines = (width + kLine - 1) / kLine;
  return (lines | 1) * kLine;
}

namespace screen {

bool start(const Win32HostBootOptions& options) {
  delete backend;
  backend = (options.backend == WIN32_HOST_SDL ? make_sdl_backend(options) : make_headless_backend()).release();
  if (!backend) return false;
  quit_requested = false;
  Framebuffer& fb = the_framebuffer;
  fb.width = options.width;
  fb.height = options.height;
  fb.stride = padded_stride(fb.width);
  // Nothing covers the desktop yet.
  fb.pixels.assign(static_cast<size_t>(fb.stride) * static_cast<size_t>(fb.height),
                   gdi::pixel_of(gdi::sys_color(COLOR_BACKGROUND)));
  fb.damage.clear();
  fb.damage.add(fb.bounds());
  return true;
}

void stop() {
  delete backend;
  backend = nullptr;
  the_framebuffer = Framebuffer{};
}

}  // namespace screen
}  // namespace w32

const DWORD* Win32HostScreenPixels(int* width, int* height) {
  w32::ensure_booted();
  const w32::Framebuffer& fb = w32::framebuffer();
  if (width) *width = fb.width;
  if (height) *height = fb.height;
  // The rows without the padding between them.
  static std::vector<DWORD> packed;
  packed.resize(static_cast<size_t>(fb.width) * static_cast<size_t>(fb.height));
  for (int y = 0; y < fb.height; ++y)
    std::copy_n(fb.row(y), fb.width, packed.begin() + static_cast<ptrdiff_t>(y) * fb.width);
  return packed.data();
}

BOOL Win32HostSaveScreenPng(const char* path) {
  w32::ensure_booted();
  return path && w32::screen::write_png(path, w32::framebuffer()) ? TRUE : FALSE;
}

void Win32HostPump(void) {
  w32::ensure_booted();
  // The backend feeds input through SendInput, which may pump again.
  if (!w32::backend || w32::pumping) return;
  w32::pumping = true;
  if (w32::backend->shows_title()) w32::backend->show_title(w32::program_title());
  w32::backend->pump(w32::framebuffer());
  // The person's input from before the close is handled first, as it would
  // be had the close come through the queue behind it.
  if (w32::backend->quit_requested() && !w32::quit_requested && !w32::queue::input_waiting()) {
    w32::quit_requested = true;
    PostQuitMessage(0);
  }
  w32::pumping = false;
}

int Win32HostScreenScale(void) {
  w32::ensure_booted();
  return w32::backend ? w32::backend->scale() : 1;
}

BOOL Win32HostQuitRequested(void) { return w32::quit_requested ? TRUE : FALSE; }

// Libraries underneath keep a few bytes for the life of the process and never
// free them: fontconfig from parsing its configuration, D-Bus from the session
// SDL talks to. LeakSanitizer, when present, is told they are not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
