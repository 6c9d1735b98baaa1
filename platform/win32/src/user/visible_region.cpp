#include "user/visible_region.h"

#include "screen/framebuffer.h"
#include "user/paint_geometry.h"

namespace w32::paint {
namespace {

// Takes away the shown siblings that lie above window.
void subtract_siblings_above(Region& region, const Window& window) {
  const RECT bounds = region.bounds();
  for (const Window* sibling : siblings_of(window)) {
    if (sibling == &window) return;
    if (!(sibling->style & WS_VISIBLE)) continue;
    const RECT rect = window_rect_on_screen(*sibling);
    if (rects_overlap(rect, bounds)) region.subtract(rect);
  }
}

void subtract_children(Region& region, const Window& window) {
  const RECT bounds = region.bounds();
  const POINT origin = client_origin_on_screen(window);
  for (const Window* child : window.children) {
    if (!(child->style & WS_VISIBLE)) continue;
    const RECT rect = offset_rect(child->rect, origin);
    if (rects_overlap(rect, bounds)) region.subtract(rect);
  }
}

// Clips region to the ancestors of window and what lies above them. With
// every_level, siblings above each ancestor are taken away whatever its styles.
void clip_to_ancestors(Region& region, const Window& window, bool every_level) {
  for (const Window* a = window.parent; a && !region.empty(); a = a->parent) {
    region.intersect(client_rect_on_screen(*a));
    if (every_level || is_top_level(*a) || (a->style & WS_CLIPSIBLINGS)) subtract_siblings_above(region, *a);
  }
}

}  // namespace

Region visible_region(const Window& window, Area area, bool clip_children, bool clip_siblings) {
  if (!is_visible(window)) return Region();
  Region region(area == Area::client ? client_rect_on_screen(window) : window_rect_on_screen(window));
  region.intersect(framebuffer().bounds());
  if (clip_siblings || is_top_level(window)) subtract_siblings_above(region, window);
  clip_to_ancestors(region, window, false);
  if (clip_children && !region.empty()) subtract_children(region, window);
  return region;
}

Region visible_region(const Window& window, Area area) {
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
