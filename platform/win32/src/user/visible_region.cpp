#include "user/visible_region.h"

#include <algorithm>
#include <vector>

#include "common/scratch.h"
#include "screen/framebuffer.h"
#include "user/child_index.h"
#include "user/geometry_generation.h"
#include "user/paint_geometry.h"
#include "user/window_table.h"
#include "user/zorder.h"

namespace w32::paint {
namespace {

// The children of container over a screen rectangle.
void children_over(const Window& container, POINT origin, const RECT& screen, std::vector<Window*>& found,
                   child_index::Order order = child_index::Order::topmost_first) {
  child_index::overlapping(container, offset_rect(screen, negated(origin)), found, order);
}

// Takes away the shown siblings that lie above window.
void subtract_siblings_above(Region& region, const Window& window) {
  if (region.empty()) return;
  const Window& container = *container_of(window);
  const POINT origin = window.parent ? client_origin_on_screen(container) : POINT{0, 0};
  const RECT bounds = region.bounds();
  // A window out of the z-order, as while it is destroyed, has every sibling above it.
  const bool linked = zorder::is_linked(window);
  Scratch<Window*> siblings;
  children_over(container, origin, bounds, *siblings);
  Scratch<RECT> above;
  for (const Window* sibling : *siblings) {
    if (linked && sibling->z_key >= window.z_key) break;
    if (!(sibling->style & WS_VISIBLE)) continue;
    const RECT rect = window_rect_on_screen(*sibling);
    if (rects_overlap(rect, bounds)) above->push_back(rect);
  }
  region.subtract(*above);
}

void subtract_children(Region& region, const Window& window) {
  const RECT bounds = region.bounds();
  const POINT origin = client_origin_on_screen(window);
  Scratch<Window*> children;
  children_over(window, origin, bounds, *children, child_index::Order::any);
  // Every one of them is over bounds already.
  Scratch<RECT> covered;
  for (const Window* child : *children)
    if (child->style & WS_VISIBLE) covered->push_back(offset_rect(child->rect, origin));
  region.subtract(*covered);
}

// Clips region to the ancestors of window and what lies above them. With
// every_level, siblings above each ancestor are taken away whatever its styles.
void clip_to_ancestors(Region& region, const Window& window, bool every_level) {
  for (const Window* a = window.parent; a && !region.empty(); a = a->parent) {
    region.intersect(client_rect_on_screen(*a));
    if (every_level || paint::is_top_level(*a) || (a->style & WS_CLIPSIBLINGS)) subtract_siblings_above(region, *a);
  }
}

RECT area_rect_on_screen(const Window& window, Area area) {
  return area == Area::client ? client_rect_on_screen(window) : window_rect_on_screen(window);
}

// Whether within holds every pixel of the area that lies on the screen.
bool holds_area(const RECT& within, const Window& window, Area area) {
  const RECT rect = area_rect_on_screen(window, area), screen = framebuffer().bounds();
  return within.left <= std::max(rect.left, screen.left) && within.top <= std::max(rect.top, screen.top) &&
         within.right >= std::min(rect.right, screen.right) && within.bottom >= std::min(rect.bottom, screen.bottom);
}

// Whether the memo holds a region for this clipping at this generation;
// when not, it takes the clipping and generation of the region about to be put in.
bool holds_fresh(PaintState::VisibleMemo& memo, bool clip_children, bool clip_siblings) {
  if (memo.generation == geometry_generation && memo.clip_children == clip_children &&
      memo.clip_siblings == clip_siblings)
    return true;
  memo.generation = geometry_generation;
  memo.clip_children = clip_children;
  memo.clip_siblings = clip_siblings;
  return false;
}

}  // namespace

Region computed_visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings,
                               const RECT& within) {
  if (!is_visible(window)) return Region();
  Region region(area_rect_on_screen(window, area));
  region.intersect(framebuffer().bounds());
  region.intersect(within);
  if (clip_siblings || paint::is_top_level(window)) subtract_siblings_above(region, window);
  clip_to_ancestors(region, window, false);
  if (clip_children && !region.empty()) subtract_children(region, window);
  return region;
}

const Region& visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings) {
  PaintState::VisibleMemo& memo = window.paint.visible[area == Area::client ? 0 : 1];
  if (!holds_fresh(memo, clip_children, clip_siblings))
    memo.region = computed_visible_region(window, area, clip_children, clip_siblings, framebuffer().bounds());
  return memo.region;
}

const Region& visible_frame_region(const Window& window, bool clip_children, bool clip_siblings) {
  PaintState::VisibleMemo& memo = window.paint.visible[2];
  if (!holds_fresh(memo, clip_children, clip_siblings)) {
    memo.region = visible_region(window, Area::window, clip_children, clip_siblings);
    memo.region.subtract(client_rect_on_screen(window));
  }
  return memo.region;
}

Region visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings, const RECT& within) {
  if (holds_area(within, window, area)) return visible_region(window, area, clip_children, clip_siblings);
  return computed_visible_region(window, area, clip_children, clip_siblings, within);
}

const Region& visible_region(const Window& window, Area area) {
  return visible_region(window, area, window.style & WS_CLIPCHILDREN, window.style & WS_CLIPSIBLINGS);
}

Region footprint(const Window& window) {
  if (!is_visible(window)) return Region();
  Region region(window_rect_on_screen(window));
  region.intersect(framebuffer().bounds());
  subtract_siblings_above(region, window);
  clip_to_ancestors(region, window, true);
  return region;
}

}  // namespace w32::paint
