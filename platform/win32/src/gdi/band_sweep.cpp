#include "gdi/band_sweep.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>

namespace w32 {
namespace {

using Box = pixman_box32_t;

// Moves the boxes of from to to in the order of key, keeping the order of
// those with the same key: one count per value from lowest to highest.
template <class Key>
void count_into(std::span<const Box> from, std::vector<Box>& to, Key key, int32_t lowest, int32_t highest) {
  thread_local std::vector<size_t> starts;
  starts.assign(static_cast<size_t>(highest - lowest) + 2, 0);
  for (const Box& b : from) ++starts[static_cast<size_t>(key(b) - lowest) + 1];
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  to.resize(from.size());
  for (const Box& b : from) to[starts[static_cast<size_t>(key(b) - lowest)]++] = b;
}

bool before(const Box& a, const Box& b) { return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1; }

// The rectangles ordered by top, then left: as they come or reversed where
// they come so, as windows made in reading order do; elsewhere in ordered.
// Where the coordinates span little beside the count, two counting passes (by
// left, then by top) put them in place; elsewhere they are sorted.
std::span<const Box> order_by_top_then_left(std::span<const Box> rects, std::vector<Box>& ordered) {
  if (std::is_sorted(rects.begin(), rects.end(), before)) return rects;
  if (std::is_sorted(rects.rbegin(), rects.rend(), before)) {
    ordered.assign(rects.rbegin(), rects.rend());
    return ordered;
  }
  const auto [left_min, left_max] = std::minmax_element(rects.begin(), rects.end(), [](const Box& a, const Box& b) {
    return a.x1 < b.x1;
  });
  const auto [top_min, top_max] = std::minmax_element(rects.begin(), rects.end(), [](const Box& a, const Box& b) {
    return a.y1 < b.y1;
  });
  const int64_t few = 4 * static_cast<int64_t>(rects.size());
  if (int64_t{left_max->x1} - left_min->x1 > few || int64_t{top_max->y1} - top_min->y1 > few) {
    ordered.assign(rects.begin(), rects.end());
    std::sort(ordered.begin(), ordered.end(), before);
    return ordered;
  }
  thread_local std::vector<Box> by_left;
  count_into(rects, by_left, [](const Box& b) { return b.x1; }, left_min->x1, left_max->x1);
  count_into(by_left, ordered, [](const Box& b) { return b.y1; }, top_min->y1, top_max->y1);
  return ordered;
}

// Appends the band of rows top..bottom covered by active (ordered by left) to
// bands, or lengthens the band above down to bottom where it has the same
// columns and ends at top; above is where that band starts.
void add_band(const std::vector<Box>& active, int32_t top, int32_t bottom, std::vector<Box>& bands, size_t& above) {
  if (active.empty()) return;
  const size_t start = bands.size();
  Box span{active.front().x1, top, active.front().x2, bottom};
  for (const Box& b : active) {
    if (b.x1 > span.x2) {
      bands.push_back(span);
      span.x1 = b.x1;
    }
    span.x2 = std::max(span.x2, b.x2);
  }
  bands.push_back(span);
  const auto same_columns = [](const Box& a, const Box& b) { return a.x1 == b.x1 && a.x2 == b.x2; };
  const bool continues_above = above < start && bands[above].y2 == top && start - above == bands.size() - start &&
                               std::equal(bands.begin() + static_cast<ptrdiff_t>(start), bands.end(),
                                          bands.begin() + static_cast<ptrdiff_t>(above), same_columns);
  if (!continues_above) {
    above = start;
    return;
  }
  bands.resize(start);
  for (size_t i = above; i < start; ++i) bands[i].y2 = bottom;
}

}  // namespace

bool sweep_union(std::span<const Box> rects, std::vector<Box>& bands) {
  thread_local std::vector<Box> scratch, active, merged;
  const std::span<const Box> ordered = order_by_top_then_left(rects, scratch);
  active.clear();
  // Each step looks at every rectangle that crosses its row: allowed a few
  // times the count, as rectangles apart from one another need.
  const size_t allowed = 16 * rects.size() + 1024;
  size_t looked_at = 0, above = SIZE_MAX, next = 0;
  int32_t y = 0;
  const auto by_left = [](const Box& a, const Box& b) { return a.x1 < b.x1; };
  while (next < ordered.size() || !active.empty()) {
    if (active.empty()) y = ordered[next].y1;
    std::erase_if(active, [&](const Box& b) { return b.y2 <= y; });
    size_t arrived = next;
    while (arrived < ordered.size() && ordered[arrived].y1 == y) ++arrived;
    merged.clear();
    std::merge(active.begin(), active.end(), ordered.begin() + static_cast<ptrdiff_t>(next),
               ordered.begin() + static_cast<ptrdiff_t>(arrived), std::back_inserter(merged), by_left);
    active.swap(merged);
    next = arrived;
    int32_t bottom = next < ordered.size() ? ordered[next].y1 : INT32_MAX;
    for (const Box& b : active) bottom = std::min(bottom, b.y2);
    looked_at += active.size();
    if (looked_at > allowed) return false;
    add_band(active, y, bottom, bands, above);
    y = bottom;
  }
  return true;
}

}  // namespace w32
