#include "user/zorder.h"

#include <algorithm>

#include "user/child_index.h"
#include "user/paint_hooks.h"
#include "user/window_table.h"

namespace w32::zorder {
namespace {

// Keys start in the middle of their range and step widely, so that windows
// put on top or at the bottom again and again find room for a long while.
constexpr uint64_t kFirstKey = uint64_t{1} << 62;
constexpr uint64_t kKeyStep = uint64_t{1} << 32;

using List = Siblings;

bool topmost(const Window* w) { return (w->ex_style & WS_EX_TOPMOST) && is_top_level(*w); }

// Where the window's band starts and ends in the container: topmost top-level
// windows first, then the rest.
List::iterator band_begin(List& list, const Window& window) {
  if (topmost(&window)) return list.begin();
  return std::find_if(list.begin(), list.end(), [](Window* w) { return !topmost(w); });
}
List::iterator band_end(List& list, const Window& window) {
  if (!topmost(&window)) return list.end();
  return std::find_if(list.begin(), list.end(), [](Window* w) { return !topmost(w); });
}

List& siblings(const Window& window) { return container_of(window)->children; }

constexpr size_t kNowhere = ~size_t{0};

// The window's index in the list: where it was last, or found by its key;
// kNowhere when it is not there.
size_t index_of(const List& list, const Window& window) {
  if (window.z_place < list.size() && list[window.z_place] == &window) return window.z_place;
  auto at = std::lower_bound(list.begin(), list.end(), window.z_key,
                             [](const Window* w, uint64_t key) { return w->z_key < key; });
  if (at == list.end() || *at != &window) return kNowhere;
  window.z_place = static_cast<size_t>(at - list.begin());
  return window.z_place;
}

// The window's place in the list; end() when it is not there.
List::iterator position(List& list, const Window& window) {
  const size_t i = index_of(list, window);
  return i == kNowhere ? list.end() : list.begin() + static_cast<std::ptrdiff_t>(i);
}

// The window at index i, which the next question about its place finds there.
Window* found_at(const List& list, size_t i) {
  Window* w = list[i];
  w->z_place = i;
  return w;
}

void renumber(List& list) {
  uint64_t key = kFirstKey;
  for (Window* w : list) {
    w->z_key = key;
    key += kKeyStep;
  }
}

// Gives list[at] a key between its neighbours', or renumbers the list when
// they leave no room.
void give_key(List& list, size_t at) {
  Window& w = *list[at];
  const bool first = at == 0, last = at + 1 == list.size();
  const uint64_t above = first ? 0 : list[at - 1]->z_key, below = last ? 0 : list[at + 1]->z_key;
  if (first && last) {
    w.z_key = kFirstKey;
  } else if (first && below > kKeyStep) {
    w.z_key = below - kKeyStep;
  } else if (last && above < UINT64_MAX - kKeyStep) {
    w.z_key = above + kKeyStep;
  } else if (!first && !last && below - above >= 2) {
    w.z_key = above + (below - above) / 2;
  } else {
    renumber(list);
  }
}

// An owned window stays above its owner: the windows it owns (and theirs)
// move, in their own order, to just above it.
void keep_owned_above(Window& owner, List& list) {
  List owned;
  for (Window* w : list)
    if (w->owner == &owner) owned.push_back(w);
  if (owned.empty()) return;
  for (Window* w : owned) paint::leaving_place(*w);
  list.erase(std::remove_if(list.begin(), list.end(), [&](Window* w) { return w->owner == &owner; }), list.end());
  list.insert(std::find(list.begin(), list.end(), &owner), owned.begin(), owned.end());
  renumber(list);
  for (Window* w : owned) paint::took_place(*w);
  for (Window* w : owned) keep_owned_above(*w, list);
}

}  // namespace

void unlink(Window& window) {
  Window& container = *container_of(window);
  auto self = position(container.children, window);
  if (self == container.children.end()) return;
  paint::leaving_place(window);
  container.children.erase(self);
  child_index::left(container, window);
}

void place(Window& window, Window& container, HWND insert_after) {
  List& list = container.children;
  auto self = position(list, window);
  const bool moving = self != list.end();
  if (moving) {
    paint::leaving_place(window);
    list.erase(self);
  }
  if (insert_after == HWND_TOPMOST && is_top_level(window)) window.ex_style |= WS_EX_TOPMOST;
  if (insert_after == HWND_NOTOPMOST && is_top_level(window)) window.ex_style &= ~static_cast<DWORD>(WS_EX_TOPMOST);
  auto at = band_begin(list, window);
  if (insert_after == HWND_BOTTOM) {
    at = band_end(list, window);
  } else if (insert_after != HWND_TOP && insert_after != HWND_TOPMOST && insert_after != HWND_NOTOPMOST) {
    Window* after = window_from_handle(insert_after);
    auto found = after ? position(list, *after) : list.end();
    if (found != list.end()) at = std::clamp(found + 1, band_begin(list, window), band_end(list, window));
  }
  const auto inserted = list.insert(at, &window);
  give_key(list, static_cast<size_t>(inserted - list.begin()));
  if (!moving) child_index::joined(container, window);
  if (is_top_level(window)) keep_owned_above(window, list);
  paint::took_place(window);
}

bool is_in_place(const Window& window, HWND insert_after) {
  List& list = siblings(window);
  auto self = position(list, window);
  if (self == list.end()) return false;
  if (insert_after == HWND_TOPMOST) return topmost(&window) && self == list.begin();
  if (insert_after == HWND_NOTOPMOST) return !topmost(&window);
  if (insert_after == HWND_TOP) return self == band_begin(list, window);
  if (insert_after == HWND_BOTTOM) return self + 1 == band_end(list, window);
  if (window_from_handle(insert_after) == &window) return true;
  return self != list.begin() && *(self - 1) == window_from_handle(insert_after);
}

bool is_linked(const Window& window) {
  List& list = siblings(window);
  return position(list, window) != list.end();
}

Window* above(const Window& window) {
  const List& list = siblings(window);
  const size_t self = index_of(list, window);
  return self == kNowhere || self == 0 ? nullptr : found_at(list, self - 1);
}

Window* below(const Window& window) {
  const List& list = siblings(window);
  const size_t self = index_of(list, window);
  return self == kNowhere || self + 1 == list.size() ? nullptr : found_at(list, self + 1);
}

}  // namespace w32::zorder
