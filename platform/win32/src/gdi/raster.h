// The raster core. Every binary raster operation is D' = (D AND a) XOR x with
// a and x computed once per call from the source colour, so one row loop
// serves all sixteen ROP2 modes and those that ignore D just store x. Pattern
// brushes give each pixel of the pattern its own (a, x).
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "gdi/region.h"
#include "gdi/surface.h"

namespace w32::gdi {

struct Rop {
  uint32_t a = 0;
  uint32_t x = 0;
};

// A brush pattern: colours, or 0/1 bits of a monochrome bitmap that take the
// DC's text colour (0) and background colour (1) when drawn.
struct Pattern {
  int width = 0;
  int height = 0;
  bool mono = false;
  std::vector<uint32_t> pixels;  // pixel values, or 0/1 for mono
};

// What fills the pixels of a shape.
struct Paint {
  int mode = R2_COPYPEN;
  uint32_t color = 0;  // surface pixel value of a solid source
  std::shared_ptr<const Pattern> pattern;  // set for pattern brushes
  uint32_t fore = 0, back = 0;  // surface pixel values of mono pattern bits 0 and 1
  POINT origin{0, 0};  // surface pixel where pattern pixel (0, 0) lies
};

// The pixels a DC may touch, in surface coordinates.
struct Clip {
  Region region;
  std::vector<RECT> rects;  // region's rectangles
  RECT bounds{0, 0, 0, 0};
};

// The clip's rectangles in the rows of r: a region's rectangles lie in bands
// from top to bottom, so a small drawing in a clip of many rectangles looks
// at the few around it only.
std::span<const RECT> clip_rects_across(const Clip& clip, const RECT& r);

// Whether paint leaves every pixel of s as it is (a solid source in a mode
// that keeps the destination, as the white brush in R2_NOTXORPEN does).
bool paints_nothing(const Surface& s, const Paint& paint);
// Fills rect (surface coordinates) within clip.
void fill_rect(const Surface& s, const Clip& clip, const RECT& rect, const Paint& paint);
// Fills rects (surface coordinates, none overlapping another) within clip.
void fill_rects(const Surface& s, const Clip& clip, std::span<const RECT> rects, const Paint& paint);
// The same for rects that, moved by offset, all lie within bounds.
void fill_rects(const Surface& s, const Clip& clip, std::span<const RECT> rects, POINT offset, const RECT& bounds,
                const Paint& paint);
// Fills every pixel of shape (surface coordinates) within clip.
void fill_region(const Surface& s, const Clip& clip, const Region& shape, const Paint& paint);
// Puts color over rows of n pixels by their coverage (0 to 255, a byte a pixel),
// rounding each channel to nearest; only the bits in keep change.
void blend_rows(uint32_t* pixels, ptrdiff_t stride, const uint8_t* coverage, ptrdiff_t coverage_stride, int n,
                int rows, uint32_t color, uint32_t keep);
// Records that rect (already within the surface) changed.
void add_damage(const Surface& s, const RECT& rect);

inline RECT intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}
inline bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
// The bounding box of a and b, either of which may be empty.
RECT bounding(const RECT& a, const RECT& b);

}  // namespace w32::gdi
