/*
 * Walks the visible top-level windows and sorts what is visible below each into grab boxes and
 * other controls, telling them apart by window class alone.
 */
#include "screen_targets.h"

#include <engine/selection/grab_boxes.h>
#include <forms/form.h>

#include <cstring>

#include "window_lists.h"

namespace fuzz {

namespace {

bool class_is(HWND window, const char* name) {
  char class_name[64] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  return std::strcmp(class_name, name) == 0;
}

}  // namespace

Targets find_targets() {
  Targets targets;
  for (HWND window : top_level_windows()) {
    if (!IsWindowVisible(window)) continue;
    targets.top_level.push_back(window);
    // With several such windows up, the last one listed is kept.
    if (!class_is(window, forms::Form::window_class)) targets.message_box = window;
    for (HWND child : windows_below(window)) {
      // IsWindowVisible also asks for visible parents, so children of a hidden panel drop out
      // here.
      if (!IsWindowVisible(child)) continue;
      if (class_is(child, m_Tolvane::GrabBoxClassName))
        targets.grab_boxes.push_back(child);
      else
        targets.controls.push_back(child);
    }
  }
  return targets;
}

RECT screen_rect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace fuzz
