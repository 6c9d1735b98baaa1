#include "user/hit_test.h"

#include <climits>

#include "common/scratch.h"
#include "user/child_index.h"
#include "user/send.h"
#include "user/window_table.h"

namespace w32::hit {
namespace {

bool inside(const RECT& r, POINT pt) { return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom; }

RECT offset(RECT r, POINT by) { return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

bool holds_points(const Window& w) {
  if (!(w.style & WS_VISIBLE)) return false;
  // Only a disabled child without WS_POPUP is passed over; a disabled top-level window stays in
  // the list so that find can report HTERROR for it.
  return !((w.style & (WS_POPUP | WS_CHILD | WS_DISABLED)) == (WS_CHILD | WS_DISABLED));
}

// The children of parent that may lie over pt, topmost first, into found;
// origin: the screen position of the parent's client (0, 0), or 0 when pt is
// in its client pixels already. Points beyond any rectangle find none.
void children_at(const Window& parent, POINT pt, POINT origin, std::vector<Window*>& found) {
  found.clear();
  const long long x = 0LL + pt.x - origin.x, y = 0LL + pt.y - origin.y;
  if (x < LONG_MIN || y < LONG_MIN || x >= LONG_MAX || y >= LONG_MAX) return;
  const LONG left = static_cast<LONG>(x), top = static_cast<LONG>(y);
  child_index::overlapping(parent, RECT{left, top, left + 1, top + 1}, found);
}

void collect(const Window& parent, POINT origin, POINT pt, std::vector<Pin>& out);

// The child w and what lies under pt within it, deepest first.
void collect_child(Window& w, POINT origin, POINT pt, std::vector<Pin>& out) {
  if (!holds_points(w) || !inside(offset(w.rect, origin), pt)) return;
  RECT client = offset(w.client, origin);
  if (!(w.style & (WS_MINIMIZE | WS_DISABLED)) && inside(client, pt)) collect(w, {client.left, client.top}, pt, out);
  out.emplace_back(&w);
}

void collect(const Window& parent, POINT origin, POINT pt, std::vector<Pin>& out) {
  // Without an index the children are walked where they are.
  if (!parent.child_index) {
    for (Window* w : parent.children) collect_child(*w, origin, pt, out);
    return;
  }
  Scratch<Window*> children;
  children_at(parent, pt, origin, *children);
  for (Window* w : *children) collect_child(*w, origin, pt, out);
}

// Each coordinate keeps its low 16 bits, so a small negative one reads back correctly as a signed
// short.
LPARAM point_lparam(POINT pt) { return MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)); }

}  // namespace

// Pinned, as each window asked may destroy any of them.
void candidates(POINT screen, std::vector<Pin>& out) { collect(*desktop_window(), {0, 0}, screen, out); }

Hit find(POINT screen) {
  Scratch<Pin> list;
  candidates(screen, *list);
  for (const Pin& w : *list) {
    if (!w.alive()) continue;
    if (w.get()->style & WS_DISABLED) return {w.get(), HTERROR};
    LRESULT code = send(w.get(), WM_NCHITTEST, 0, point_lparam(screen));
    if (code != HTTRANSPARENT && w.alive()) return {w.get(), code};
  }
  return {};
}

}  // namespace w32::hit

using namespace w32;

HWND WINAPI WindowFromPoint(POINT pt) {
  Scratch<Pin> list;
  hit::candidates(pt, *list);
  for (const Pin& w : *list) {
    if (!w.alive() || (w.get()->style & WS_DISABLED)) continue;
    LRESULT code = send(w.get(), WM_NCHITTEST, 0, hit::point_lparam(pt));
    if (code != HTTRANSPARENT && w.alive()) return w.get()->handle;
  }
  return nullptr;
}

HWND WINAPI ChildWindowFromPointEx(HWND parent_handle, POINT pt, UINT flags) {
  Window* parent = window_or_error(parent_handle);
  if (!parent) return nullptr;
  RECT client{0, 0, parent->client.right - parent->client.left, parent->client.bottom - parent->client.top};
  if (!hit::inside(client, pt)) return nullptr;
  // Children's rectangles are in the parent's client pixels already.
  Scratch<Window*> children;
  hit::children_at(*parent, pt, POINT{0, 0}, *children);
  for (Window* w : *children) {
    if ((flags & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (w->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (w->ex_style & WS_EX_TRANSPARENT)) continue;
    if (hit::inside(w->rect, pt)) return w->handle;
  }
  return parent_handle;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }
