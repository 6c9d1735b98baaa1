#include "gdi/raster.h"

#include <algorithm>

#include "screen/damage.h"

namespace w32::gdi {
namespace {

inline uint32_t all_if(int bit) { return bit ? 0xFFFFFFFFu : 0u; }

// Pattern coordinate of v for a pattern of size n starting at origin o.
inline int wrap(long long v, long long o, int n) {
  long long m = (v - o) % n;
  return static_cast<int>(m < 0 ? m + n : m);
}

void fill_solid(const Surface& s, const RECT& r, Rop rop) {
  const int n = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* p = s.row(y) + r.left;
    for (int i = 0; i < n; ++i) p[i] = (p[i] & rop.a) ^ rop.x;
  }
}

void fill_pattern(const Surface& s, const RECT& r, const Paint& paint) {
  const Pattern& pat = *paint.pattern;
  const Rop fore = rop2_for(paint.mode, paint.fore), back = rop2_for(paint.mode, paint.back);
  const uint32_t keep = s.keep;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* prow = pat.pixels.data() + static_cast<size_t>(wrap(y, paint.origin.y, pat.height)) * pat.width;
    uint32_t* p = s.row(y);
    int px = wrap(r.left, paint.origin.x, pat.width);
    for (int x = r.left; x < r.right; ++x) {
      Rop rop = pat.mono ? (prow[px] ? back : fore) : rop2_for(paint.mode, prow[px]);
      p[x] = (p[x] & (rop.a & keep)) ^ (rop.x & keep);
      if (++px == pat.width) px = 0;
    }
  }
}

void paint_rect(const Surface& s, const RECT& r, const Paint& paint) {
  if (paint.pattern) {
    fill_pattern(s, r, paint);
  } else {
    Rop rop = rop2_for(paint.mode, paint.color);
    // Keeping every bit and flipping none changes nothing: the inside of the
    // inverted tracking rectangle under its white brush, for one.
    if ((rop.a & s.keep) == s.keep && (rop.x & s.keep) == 0) return;
    fill_solid(s, r, Rop{rop.a | ~s.keep, rop.x & s.keep});
  }
  add_damage(s, r);
}

}  // namespace

Rop rop2_for(int mode, uint32_t src) {
  // Bit (2 * source bit + destination bit) of mode - 1 is the result bit.
  int table = (std::clamp(mode, R2_BLACK, R2_WHITE) - 1) & 0xF;
  uint32_t x0 = all_if(table & 1), d0 = all_if(((table >> 1) ^ table) & 1);
  uint32_t x1 = all_if((table >> 2) & 1), d1 = all_if(((table >> 3) ^ (table >> 2)) & 1);
  return Rop{(src & d1) | (~src & d0), (src & x1) | (~src & x0)};
}

RECT intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void add_damage(const Surface& s, const RECT& rect) {
  if (s.damage) s.damage->add(rect);
}

void fill_rect(const Surface& s, const Clip& clip, const RECT& rect, const Paint& paint) {
  RECT r = intersect(rect, clip.bounds);
  if (is_empty(r)) return;
  for (const RECT& c : clip.rects) {
    RECT part = intersect(r, c);
    if (!is_empty(part)) paint_rect(s, part, paint);
  }
}

void fill_region(const Surface& s, const Clip& clip, const Region& shape, const Paint& paint) {
  Region visible = shape;
  visible.intersect(clip.region);
  for (const RECT& r : visible.rects()) paint_rect(s, r, paint);
}

}  // namespace w32::gdi
