/*
 * Moves screen pixels through a temporary copy, so overlapping areas need no particular copying
 * order, and records the written rectangles as damage.
 */
#include "screen/screen_copy.h"

#include <algorithm>
#include <vector>

#include "screen/framebuffer.h"

namespace w32::screen {

void copy_pixels(const Region& destination, POINT by) {
  Framebuffer& fb = framebuffer();
  Region part = Region(destination).intersect(fb.bounds());
  // A destination pixel counts only if its source is on the screen too: moving right by 30 on a
  // screen 100 wide writes columns 30 to 99.
  Region sources = Region(fb.bounds()).offset(by.x, by.y);
  part.intersect(sources);
  if (part.empty() || (by.x == 0 && by.y == 0)) return;
  // Every source is read before any destination is written.
  const std::vector<RECT> rects = part.rects();
  std::vector<uint32_t> saved;
  for (const RECT& r : rects)
    for (int y = r.top; y < r.bottom; ++y) {
      const uint32_t* from = fb.row(y - by.y) + (r.left - by.x);
      saved.insert(saved.end(), from, from + (r.right - r.left));
    }
  const uint32_t* next = saved.data();
  for (const RECT& r : rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      std::copy(next, next + (r.right - r.left), fb.row(y) + r.left);
      next += r.right - r.left;
    }
    fb.damage.add(r);
  }
}

}  // namespace w32::screen
