/*
 * Finds the windows under a point by walking the tree from the desktop and asking their
 * procedures. collect gathers the candidates geometrically, without sending anything; find and
 * WindowFromPoint then pin that list and send WM_NCHITTEST down it. ChildWindowFromPointEx looks
 * at one level of children only and sends no messages.
 */
#include "user/hit_test.h"

#include <climits>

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

// origin: the screen position of the parent's client (0, 0).
// The children of parent that may lie over pt, topmost first; origin: the
// screen position of the parent's client (0, 0), or 0 when pt is in its
// client pixels already. Points beyond any rectangle find none.
std::vector<Window*> children_at(const Window& parent, POINT pt, POINT origin = {0, 0}) {
  std::vector<Window*> found;
  // The subtraction is done in long long because a point and an origin far apart could overflow a
  // LONG.
  const long long x = 0LL + pt.x - origin.x, y = 0LL + pt.y - origin.y;
  // The upper limit itself is refused because the one-pixel query below adds 1 to each coordinate.
  if (x < LONG_MIN || y < LONG_MIN || x >= LONG_MAX || y >= LONG_MAX) return found;
  const LONG left = static_cast<LONG>(x), top = static_cast<LONG>(y);
  child_index::overlapping(parent, RECT{left, top, left + 1, top + 1}, found);
  return found;
}

void collect(const Window& parent, POINT origin, POINT pt, std::vector<Window*>& out) {
  for (Window* w : children_at(parent, pt, origin)) {
    if (!holds_points(*w) || !inside(offset(w->rect, origin), pt)) continue;
    RECT client = offset(w->client, origin);
    if (!(w->style & (WS_MINIMIZE | WS_DISABLED)) && inside(client, pt))
      collect(*w, {client.left, client.top}, pt, out);
    // Adding the window after its descendants puts the deepest first: a button in a dialog comes
    // out before the dialog. Minimised and disabled windows are still added, but their children
    // are not searched.
    out.push_back(w);
  }
}

// Each coordinate keeps its low 16 bits, so a small negative one reads back correctly as a signed
// short.
LPARAM point_lparam(POINT pt) { return MAKELPARAM(static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y)); }

}  // namespace

std::vector<Window*> candidates(POINT screen) {
  std::vector<Window*> out;
  collect(*desktop_window(), {0, 0}, screen, out);
  return out;
}

Hit find(POINT screen) {
  // A procedure may destroy any window while it answers, so the whole list is pinned before the
  // first message goes out.
  std::vector<Pin> list;
  for (Window* w : candidates(screen)) list.emplace_back(w);
  for (const Pin& w : list) {
    if (!w.alive()) continue;
    if (w.get()->style & WS_DISABLED) return {w.get(), HTERROR};
    LRESULT code = send(w.get(), WM_NCHITTEST, 0, point_lparam(screen));
    // Any code but HTTRANSPARENT ends the search, even HTNOWHERE, provided the window outlived its
    // own answer.
    if (code != HTTRANSPARENT && w.alive()) return {w.get(), code};
  }
  return {};
}

}  // namespace w32::hit

using namespace w32;

HWND WINAPI WindowFromPoint(POINT pt) {
  std::vector<Pin> list;
  for (Window* w : hit::candidates(pt)) list.emplace_back(w);
  for (const Pin& w : list) {
    // Unlike in find, a disabled window is skipped here, so an enabled one beneath it can still be
    // returned.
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
  for (Window* w : hit::children_at(*parent, pt)) {
    // Hidden, disabled and transparent children count unless their flag is given; with CWP_ALL
    // none is skipped.
    if ((flags & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (w->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (w->ex_style & WS_EX_TRANSPARENT)) continue;
    if (hit::inside(w->rect, pt)) return w->handle;
  }
  // The point is in the client area but over no eligible child, so the parent itself is the
  // answer.
  return parent_handle;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) { return ChildWindowFromPointEx(parent, pt, CWP_ALL); }
