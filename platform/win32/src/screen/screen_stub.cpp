/*
 * Keeps one framebuffer for the whole process; start sizes it from the boot options and zeroes
 * every pixel, and no window is opened.
 */
#include "common/platform.h"
#include "screen/framebuffer.h"

namespace w32 {

namespace {
Framebuffer the_framebuffer;
}

Framebuffer& framebuffer() { return the_framebuffer; }

namespace screen {
bool start(const Win32HostBootOptions& options) {
  the_framebuffer.width = options.width;
  the_framebuffer.height = options.height;
  the_framebuffer.pixels.assign(static_cast<size_t>(options.width) * options.height, 0);
  return true;
}
void stop() {}
}  // namespace screen

}  // namespace w32
