#include "user/paint_geometry.h"

namespace w32::paint {

POINT window_origin(const Window& window) {
  const RECT rect = window_rect_on_screen(window);
  return POINT{rect.left, rect.top};
}

bool is_top_level(const Window& window) { return !window.parent; }

const std::vector<Window*>& siblings_of(const Window& window) {
  return window.parent ? window.parent->children : top_level_windows();
}

const std::vector<Window*>& top_level_windows() { return desktop_window()->children; }

RECT offset_rect(RECT rect, POINT by) {
  return RECT{rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

bool rects_overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && a.left < a.right &&
         a.top < a.bottom && b.left < b.right && b.top < b.bottom;
}

}  // namespace w32::paint
