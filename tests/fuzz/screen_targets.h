// What the generator aims at: the windows a person sees on the screen now,
// found without sending any window a message, so that looking changes nothing.
#pragma once

#include <windows.h>

#include <vector>

namespace fuzz {

struct Targets {
  std::vector<HWND> controls;    // visible windows inside visible top-level windows
  std::vector<HWND> grab_boxes;  // the engine's visible grab boxes
  std::vector<HWND> top_level;   // visible top-level windows, forms and message boxes
  HWND message_box = nullptr;    // a visible top-level window that is not a form
};

Targets find_targets();

// The window rectangle of window in screen pixels.
RECT screen_rect(HWND window);

}  // namespace fuzz
