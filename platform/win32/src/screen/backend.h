// Where the framebuffer goes: nowhere (headless) or an SDL window.
#pragma once

#include <memory>
#include <string>

#include "screen/framebuffer.h"
#include "win32_host.h"

namespace w32::screen {

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows what fb.damage names and clears it; takes in what the person did.
  virtual void pump(Framebuffer& fb) = 0;
  virtual bool quit_requested() const { return false; }
  // A backend with a window of its own shows the program's title on it.
  virtual bool shows_title() const { return false; }
  virtual void show_title(const std::string& /*title*/) {}
  // The zoom the screen is shown at.
  virtual int scale() const { return 1; }
};

std::unique_ptr<Backend> make_headless_backend();
// nullptr when no window can be opened.
std::unique_ptr<Backend> make_sdl_backend(const Win32HostBootOptions& options);

}  // namespace w32::screen
