#include "user/zorder.h"

#include <algorithm>

#include "user/window_table.h"

namespace w32::zorder {
namespace {

bool topmost(const Window* w) { return (w->ex_style & WS_EX_TOPMOST) && is_top_level(*w); }

// Where the window's band starts and ends in the container: topmost top-level
// windows first, then the rest.
std::vector<Window*>::iterator band_begin(std::vector<Window*>& list, const Window& window) {
  if (topmost(&window)) return list.begin();
  return std::find_if(list.begin(), list.end(), [](Window* w) { return !topmost(w); });
}
std::vector<Window*>::iterator band_end(std::vector<Window*>& list, const Window& window) {
  if (!topmost(&window)) return list.end();
  return std::find_if(list.begin(), list.end(), [](Window* w) { return !topmost(w); });
}

std::vector<Window*>& siblings(const Window& window) { return container_of(window)->children; }

// An owned window stays above its owner: the windows it owns (and theirs)
// move, in their own order, to just above it.
void keep_owned_above(Window& owner, std::vector<Window*>& list) {
  std::vector<Window*> owned;
  for (Window* w : list)
    if (w->owner == &owner) owned.push_back(w);
  if (owned.empty()) return;
  list.erase(std::remove_if(list.begin(), list.end(), [&](Window* w) { return w->owner == &owner; }), list.end());
  list.insert(std::find(list.begin(), list.end(), &owner), owned.begin(), owned.end());
  for (Window* w : owned) keep_owned_above(*w, list);
}

}  // namespace

void unlink(Window& window) {
  std::vector<Window*>& list = siblings(window);
  list.erase(std::remove(list.begin(), list.end(), &window), list.end());
}

void place(Window& window, Window& container, HWND insert_after) {
  std::vector<Window*>& list = container.children;
  list.erase(std::remove(list.begin(), list.end(), &window), list.end());
  if (insert_after == HWND_TOPMOST && is_top_level(window)) window.ex_style |= WS_EX_TOPMOST;
  if (insert_after == HWND_NOTOPMOST && is_top_level(window)) window.ex_style &= ~static_cast<DWORD>(WS_EX_TOPMOST);
  auto at = band_begin(list, window);
  if (insert_after == HWND_BOTTOM) {
    at = band_end(list, window);
  } else if (insert_after != HWND_TOP && insert_after != HWND_TOPMOST && insert_after != HWND_NOTOPMOST) {
    Window* after = window_from_handle(insert_after);
    auto found = std::find(list.begin(), list.end(), after);
    if (found != list.end()) at = std::clamp(found + 1, band_begin(list, window), band_end(list, window));
  }
  list.insert(at, &window);
  if (is_top_level(window)) keep_owned_above(window, list);
}

bool is_in_place(const Window& window, HWND insert_after) {
  std::vector<Window*>& list = siblings(window);
  auto self = std::find(list.begin(), list.end(), &window);
  if (self == list.end()) return false;
  if (insert_after == HWND_TOPMOST) return topmost(&window) && self == list.begin();
  if (insert_after == HWND_NOTOPMOST) return !topmost(&window);
  if (insert_after == HWND_TOP) return self == band_begin(list, window);
  if (insert_after == HWND_BOTTOM) return self + 1 == band_end(list, window);
  if (window_from_handle(insert_after) == &window) return true;
  return self != list.begin() && *(self - 1) == window_from_handle(insert_after);
}

Window* above(const Window& window) {
  std::vector<Window*>& list = siblings(window);
  auto self = std::find(list.begin(), list.end(), &window);
  return self == list.end() || self == list.begin() ? nullptr : *(self - 1);
}

Window* below(const Window& window) {
  std::vector<Window*>& list = siblings(window);
  auto self = std::find(list.begin(), list.end(), &window);
  return self == list.end() || self + 1 == list.end() ? nullptr : *(self + 1);
}

}  // namespace w32::zorder
