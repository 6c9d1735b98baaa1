/*
 * Records in each window what has to be repainted, and fills bare desktop directly. redraw hands
 * an area in client pixels down the tree, to a window and the children it overlaps alike. The
 * screen functions instead start from screen pixels and go topmost first, taking away what a
 * window covers before looking beneath it. Both ways end in apply, which changes the state and
 * then calls note_paint_state so that the paint queue stays in step. No messages are sent from
 * here; painting the windows comes later.
 */
#include "user/paint_update.h"

#include <algorithm>
#include <vector>

#include "common/scratch.h"
#include "gdi/device_dc.h"
#include "screen/framebuffer.h"
#include "user/child_index.h"
#include "user/paint_geometry.h"
#include "user/visible_region.h"

namespace w32::paint {
namespace {

RECT client_box(const Window& window) { return box_of(window.client); }

// The result is in client pixels, so a frame has negative left and top. A window at (10, 10, 110,
// 90) with its client area at (14, 30, 106, 86) gives (-4, -20, 96, 60).
RECT whole_window_rect(const Window& window) {
  return offset_rect(window.rect, negated(POINT{window.client.left, window.client.top}));
}

// Whether a pixel of area lies in the window rectangle outside the client area.
bool touches_frame(const Window& window, const Region& area) {
  const RECT whole = whole_window_rect(window), client = client_box(window);
  if (area.count() == 1) {
    // One rectangle, as a whole window's invalidation is: no region arithmetic.
    const RECT a = area.bounds();
    const RECT met{std::max(whole.left, a.left), std::max(whole.top, a.top), std::min(whole.right, a.right),
                   std::min(whole.bottom, a.bottom)};
    if (met.left >= met.right || met.top >= met.bottom) return false;
    // The overlap is already cut to the window, so any side beyond the client box must lie in the
    // frame.
    return met.left < client.left || met.top < client.top || met.right > client.right || met.bottom > client.bottom;
  }
  Region frame(whole);
  frame.subtract(client);
  return !frame.empty() && !frame.intersect(area).empty();
}

// The area is in this window's client pixels. RDW_INVALIDATE wins if RDW_VALIDATE is given too.
void apply(Window& window, const Region& area, UINT flags) {
  PaintState& p = window.paint;
  if (flags & RDW_INVALIDATE) {
    Region inside = Region(area).intersect(client_box(window));
    if (!inside.empty()) {
      p.update.unite(inside);
      if (flags & RDW_ERASE) p.erase = true;
    }
    // The uncut area is tested here, as inside has lost everything beyond the client box.
    if ((flags & RDW_FRAME) && touches_frame(window, area)) p.frame = true;
  } else if (flags & RDW_VALIDATE) {
    p.update.subtract(area);
    if (flags & RDW_NOFRAME) p.frame = false;
  }
  if (flags & RDW_INTERNALPAINT) p.internal = true;
  if (flags & RDW_NOINTERNALPAINT) p.internal = false;
  // An erase is owed only for a standing update region, so validating the last of it cancels the
  // erase as well. This must precede note_paint_state, which compares the final state with what
  // the queue has counted.
  if ((flags & RDW_NOERASE) || p.update.empty()) p.erase = false;
  if (p.update.empty()) p.erase_declined = false;
  note_paint_state(window);

  if (!includes_children(window, flags)) return;
  // Whatever covers a child's frame covers the frame too.
  const UINT child_flags = (flags & RDW_INVALIDATE) ? flags | RDW_FRAME : flags;
  Scratch<Window*> children;
  child_index::overlapping(window, area.bounds(), *children);
  for (Window* child : *children) {
    // The index was asked with the bounding box alone; an area of several rectangles may still
    // miss the child, hence the exact test.
    if (!(child->style & WS_VISIBLE) || !area.overlaps(child->rect)) continue;
    // A child's rectangles are in its parent's client pixels, so subtracting the child's client
    // corner gives the child's own: with that corner at 30, 50 becomes 20.
    apply(*child, shifted(area, negated(POINT{child->client.left, child->client.top})), child_flags);
  }
}

// Invalidates part (screen pixels) in the topmost window showing each pixel,
// looking from window down.
void invalidate_topmost(Window& window, Region part) {
  part.intersect(window_rect_on_screen(window));
  if (part.empty()) return;
  const POINT origin = client_origin_on_screen(window);
  Region in_client = Region(part).intersect(client_rect_on_screen(window));
  Scratch<Window*> children;
  // Child rectangles are relative to the client area, so the screen bounds are moved back by the
  // origin for the lookup.
  child_index::overlapping(window, offset_rect(in_client.bounds(), negated(origin)), *children);
  for (Window* child : *children) {
    if (in_client.empty()) break;
    if (!(child->style & WS_VISIBLE)) continue;
    const RECT rect = offset_rect(child->rect, origin);
    if (!rects_overlap(rect, in_client.bounds())) continue;
    Region covered = Region(in_client).intersect(rect);
    if (covered.empty()) continue;
    invalidate_topmost(*child, covered);
    // Siblings further down must not be given pixels this child covers, which is why the children
    // have to come topmost first.
    in_client.subtract(rect);
    part.subtract(rect);
  }
  // RDW_NOCHILDREN keeps apply from descending again: the children have had their share in the
  // loop.
  if (!part.empty())
    apply(window, shifted(part, negated(origin)), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_NOCHILDREN);
}

void paint_desktop(const Region& screen) {
  if (screen.empty()) return;
  HDC dc = gdi::open_device_dc(nullptr, POINT{0, 0}, screen);
  if (!dc) return;
  const RECT all = framebuffer().bounds();
  // The fill names the whole screen, but the DC is clipped to the given region.
  FillRect(dc, &all, GetSysColorBrush(COLOR_DESKTOP));
  gdi::close_device_dc(dc);
}

}  // namespace

Region whole_window_area(const Window& window) { return Region(whole_window_rect(window)); }

bool includes_children(const Window& window, UINT flags) {
  // RDW_NOCHILDREN is tested first and so beats RDW_ALLCHILDREN; with neither flag,
  // WS_CLIPCHILDREN decides.
  if (flags & RDW_NOCHILDREN) return false;
  if (flags & RDW_ALLCHILDREN) return true;
  return !(window.style & WS_CLIPCHILDREN);
}

void redraw(Window& window, const Region& area, UINT flags) {
  // Hidden windows collect no update region; end_change invalidates them when they are shown.
  if (is_visible(window)) apply(window, area, flags);
}

void invalidate_screen_within(Window& root, const Region& screen) {
  // Starting from the footprint leaves out parts of root that do not show on screen.
  Region part = footprint(root);
  part.intersect(screen);
  if (!part.empty()) invalidate_topmost(root, part);
}

void invalidate_screen(const Region& screen) {
  Region rest(screen);
  rest.intersect(framebuffer().bounds());
  for (Window* top : top_level_windows()) {
    if (rest.empty()) return;
    if (!(top->style & WS_VISIBLE)) continue;
    const RECT rect = window_rect_on_screen(*top);
    if (!rects_overlap(rect, rest.bounds())) continue;
    invalidate_topmost(*top, Region(rest).intersect(rect));
    // With windows at 0..100 and, beneath, 50..150, exposing 0..150 gives the upper one 0..100 and
    // leaves 100..150 for the lower.
    rest.subtract(rect);
  }
  paint_desktop(rest);
}

void repaint_desktop(const Region& screen) {
  Region rest(screen);
  rest.intersect(framebuffer().bounds());
  // Visible windows only mask the desktop here; unlike in invalidate_screen, nothing is
  // invalidated in them.
  for (const Window* top : top_level_windows())
    if (top->style & WS_VISIBLE) rest.subtract(window_rect_on_screen(*top));
  paint_desktop(rest);
}

void drop_paint_state(Window& window) {
  PaintState& p = window.paint;
  p.update.clear();
  p.erase = p.erase_declined = p.frame = p.internal = false;
  // The flags and region are cleared first, so this takes the window off the queue's count if it
  // was pending.
  note_paint_state(window);
  for (Window* child : window.children) drop_paint_state(*child);
}

}  // namespace w32::paint
