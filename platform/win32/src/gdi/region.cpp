#include "gdi/region.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <span>
#include <utility>

#include "gdi/band_sweep.h"

namespace w32 {
namespace {

// pixman keeps coordinates in 32 bits but its arithmetic needs head room.
constexpr LONG kLimit = INT_MAX / 4;

// The range is symmetric, so the widest clamped rectangle measures 2 * 536870911 = 1073741822,
// which still fits an int.
LONG clamp(LONG v) { return std::clamp(v, -kLimit, kLimit); }

// The caller takes over the result and must finalise it. A rectangle wholly beyond the limit comes
// out empty: left 600000000 and right 700000000 both clamp to 536870911.
pixman_region32_t from_rect(const RECT& r) {
  pixman_region32_t out;
  LONG l = clamp(r.left), t = clamp(r.top), rt = clamp(r.right), b = clamp(r.bottom);
  // Tested before the subtraction, since a negative width cast to unsigned would become a huge
  // one.
  if (rt <= l || b <= t)
    pixman_region32_init(&out);
  else
    pixman_region32_init_rect(&out, l, t, static_cast<unsigned>(rt - l), static_cast<unsigned>(b - t));
  return out;
}

// pixman's public layout of a region's rectangles is a header of two longs
// and the rectangles after it. block holds bands, a region's own rectangles,
// after a first box left for that header: a region laid over it, copied, gives
// pixman's own copy of them without pixman sorting them again.
void adopt(pixman_region32_t& region, std::vector<pixman_box32_t>& block) {
  static_assert(sizeof(pixman_region32_data_t) == sizeof(pixman_box32_t));
  const std::span<const pixman_box32_t> bands(block.begin() + 1, block.end());
  if (bands.size() == 1) {
    pixman_region32_init_rect(&region, bands[0].x1, bands[0].y1, static_cast<unsigned>(bands[0].x2 - bands[0].x1),
                              static_cast<unsigned>(bands[0].y2 - bands[0].y1));
    return;
  }
  const auto count = static_cast<long>(bands.size());
  const pixman_region32_data_t header{count, count};
  std::memcpy(block.data(), &header, sizeof header);
  pixman_region32_t laid_over{{INT32_MAX, bands.front().y1, INT32_MIN, bands.back().y2},
                              reinterpret_cast<pixman_region32_data_t*>(block.data())};
  for (const pixman_box32_t& b : bands) {
    laid_over.extents.x1 = std::min(laid_over.extents.x1, b.x1);
    laid_over.extents.x2 = std::max(laid_over.extents.x2, b.x2);
  }
  pixman_region32_init(&region);
  pixman_region32_copy(&region, &laid_over);
}

constexpr pixman_box32_t kEverywhere{-kLimit, -kLimit, kLimit, kLimit};

// rects cut to within, the empty ones left out.
const std::vector<pixman_box32_t>& boxes_within(const std::vector<RECT>& rects, const pixman_box32_t& within) {
  thread_local std::vector<pixman_box32_t> boxes;
  boxes.resize(rects.size());
  pixman_box32_t* out = boxes.data();
  for (const RECT& r : rects) {
    const pixman_box32_t b{std::max<int32_t>(r.left, within.x1), std::max<int32_t>(r.top, within.y1),
                           std::min<int32_t>(r.right, within.x2), std::min<int32_t>(r.bottom, within.y2)};
    if (b.x2 > b.x1 && b.y2 > b.y1) *out++ = b;
  }
  boxes.resize(static_cast<size_t>(out - boxes.data()));
  return boxes;
}

// A block for adopt with no bands yet.
std::vector<pixman_box32_t>& new_block() {
  thread_local std::vector<pixman_box32_t> block;
  block.assign(1, pixman_box32_t{});
  return block;
}

}  // namespace

Region::Region() { pixman_region32_init(&region_); }
Region::Region(const RECT& rect) : region_(from_rect(rect)) {}
Region::Region(const std::vector<RECT>& rects) {
  const std::vector<pixman_box32_t>& boxes = boxes_within(rects, kEverywhere);
  std::vector<pixman_box32_t>& block = new_block();
  if (boxes.size() > 1 && sweep_union(boxes, block))
    adopt(region_, block);
  else if (boxes.empty() || !pixman_region32_init_rects(&region_, boxes.data(), static_cast<int>(boxes.size())))
    pixman_region32_init(&region_);
}
Region::Region(const Region& other) {
  pixman_region32_init(&region_);
  pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
}
// A pixman region is a plain record that owns its rectangles through a
// pointer: moving hands the pointer over and leaves other empty.
Region::Region(Region&& other) noexcept : region_(other.region_) { pixman_region32_init(&other.region_); }
Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
  return *this;
}
Region& Region::operator=(Region&& other) noexcept {
  std::swap(region_, other.region_);
  return *this;
}
Region::~Region() { pixman_region32_fini(&region_); }

bool Region::empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&region_)); }

RECT Region::bounds() const {
  if (empty()) return RECT{0, 0, 0, 0};
  const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&region_));
  return RECT{b->x1, b->y1, b->x2, b->y2};
}

std::vector<RECT> Region::rects() const {
  std::vector<RECT> out;
  rects_into(out);
  return out;
}

void Region::rects_into(std::vector<RECT>& out) const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &n);
  out.clear();
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
}

size_t Region::count() const {
  return static_cast<size_t>(pixman_region32_n_rects(const_cast<pixman_region32_t*>(&region_)));
}

bool Region::contains(POINT p) const {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&region_), p.x, p.y, nullptr);
}

bool Region::overlaps(const RECT& rect) const {
  Region r(rect);
  // Intersecting the temporary leaves this region untouched. Right and bottom are exclusive, so a
  // rect ending at x = 10 does not overlap a region starting there.
  return !r.intersect(*this).empty();
}

// An empty region keeps the extents of what it was made from, which pixman
// compares too: every empty region is the same set of pixels.
bool Region::operator==(const Region& other) const {
  if (empty() || other.empty()) return empty() && other.empty();
  return pixman_region32_equal(const_cast<pixman_region32_t*>(&region_),
                               const_cast<pixman_region32_t*>(&other.region_));
}

void Region::clear() {
  pixman_region32_fini(&region_);
  pixman_region32_init(&region_);
}

void Region::set(const RECT& rect) {
  // Plain assignment overwrites the storage pointer, so the old rectangles must be released first.
  pixman_region32_fini(&region_);
  region_ = from_rect(rect);
}

Region& Region::unite(const Region& other) {
  pixman_region32_union(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
  return *this;
}
Region& Region::unite(const RECT& rect) { return unite(Region(rect)); }

Region& Region::intersect(const Region& other) {
  pixman_region32_intersect(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
  return *this;
}
// An empty or inverted rect empties the region here, whereas unite and subtract leave it as it
// was.
Region& Region::intersect(const RECT& rect) { return intersect(Region(rect)); }

Region& Region::subtract(const Region& other) {
  pixman_region32_subtract(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
  return *this;
}
Region& Region::subtract(const RECT& rect) { return subtract(Region(rect)); }

// A rectangle less many is swept at once; anything else takes their union away.
Region& Region::subtract(const std::vector<RECT>& rects) {
  if (rects.empty() || empty()) return *this;
  if (rects.size() == 1) return subtract(rects.front());
  if (count() != 1) return subtract(Region(rects));
  const pixman_box32_t within = *pixman_region32_extents(&region_);
  std::vector<pixman_box32_t>& block = new_block();
  if (!sweep_outside(within, boxes_within(rects, within), block)) return subtract(Region(rects));
  pixman_region32_fini(&region_);
  if (block.size() == 1) pixman_region32_init(&region_);
  else adopt(region_, block);
  return *this;
}

Region& Region::offset(int dx, int dy) {
  pixman_region32_translate(&region_, dx, dy);
  return *this;
}

}  // namespace w32
