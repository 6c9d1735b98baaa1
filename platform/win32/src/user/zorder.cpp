#include "user/zorder.h"

#include <algorithm>

#include "user/child_index.h"
#include "user/geometry_generation.h"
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

// The window's place in the list, found by its key; end() when it is not there.
List::iterator position(List& list, const Window& window) {
  auto at = std::lower_bound(list.begin(), list.end(), window.z_key,
                             [](const Window* w, uint64_t key) { return w->z_key < key; });
  return at != list.end() && *at == &window ? at : list.end();
}

// Links list[i - 1] and list[i] as neighbours, either of them past an end.
void join(List& list, size_t i) {
  Window* upper = i > 0 && i <= list.size() ? list[i - 1] : nullptr;
  Window* lower = i < list.size() ? list[i] : nullptr;
  if (upper) upper->z_below = lower;
  if (lower) lower->z_above = upper;
}

void join_all(List& list) {
  for (size_t i = 0; i <= list.size(); ++i) join(list, i);
}

void take_out(List& list, List::iterator self) {
  Window& window = **self;
  const size_t i = static_cast<size_t>(self - list.begin());
  list.erase(self);
  window.z_above = window.z_below = nullptr;
  join(list, i);
}

// Puts the window in before `at` and returns its index.
size_t put_in(List& list, List::iterator at, Window& window) {
  const auto inserted = list.insert(at, &window);
  const size_t i = static_cast<size_t>(inserted - list.begin());
  join(list, i);
  join(list, i + 1);
  return i;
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
  join_all(list);
  for (Window* w : owned) paint::took_place(*w);
  for (Window* w : owned) keep_owned_above(*w, list);
}

}  // namespace

void unlink(Window& window) {
  Window& container = *container_of(window);
  auto self = position(container.children, window);
  if (self == container.children.end()) return;
  paint::leaving_place(window);
  take_out(container.children, self);
  child_index::left(container, window);
  geometry_changed();
}

void place(Window& window, Window& container, HWND insert_after) {
  List& list = container.children;
  auto self = position(list, window);
  const bool moving = self != list.end();
  if (moving) {
    paint::leaving_place(window);
    take_out(list, self);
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
  give_key(list, put_in(list, at, window));
  if (!moving) child_index::joined(container, window);
  if (is_top_level(window)) keep_owned_above(window, list);
  geometry_changed();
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

// A window in the list has a neighbour linked unless it is alone there; out
// of it, it has none (take_out and forget_children clear them).
bool is_linked(const Window& window) {
  if (window.z_above || window.z_below) return true;
  const List& list = siblings(window);
  return list.size() == 1 && list.front() == &window;
}

void forget_children(Window& container) {
  for (Window* child : container.children) child->z_above = child->z_below = nullptr;
  container.children.clear();
  geometry_changed();
}

}  // namespace w32::zorder
