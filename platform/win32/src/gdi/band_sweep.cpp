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
bool left_of(const Box& a, const Box& b) { return a.x1 < b.x1; }

// Orders boxes that share a top by left. Those of one row of windows come in
// order, or in reverse as the z-order lists windows made in reading order.
void order_by_left(std::vector<Box>::iterator first, std::vector<Box>::iterator last) {
  if (std::is_sorted(first, last, left_of)) return;
  if (std::is_sorted(std::make_reverse_iterator(last), std::make_reverse_iterator(first), left_of))
    std::reverse(first, last);
  else
    std::sort(first, last, left_of);
}

// The rectangles ordered by top, then left: as they come where they come so;
// elsewhere in ordered. Where the tops span little beside the count, a
// counting pass puts them in place by top, keeping their order, and each row
// is then put in order by left; elsewhere they are sorted.
std::span<const Box> order_by_top_then_left(std::span<const Box> rects, std::vector<Box>& ordered) {
  if (std::is_sorted(rects.begin(), rects.end(), before)) return rects;
  const auto [top_min, top_max] = std::minmax_element(rects.begin(), rects.end(), [](const Box& a, const Box& b) {
    return a.y1 < b.y1;
  });
  if (int64_t{top_max->y1} - top_min->y1 > 4 * static_cast<int64_t>(rects.size())) {
    ordered.assign(rects.begin(), rects.end());
    std::sort(ordered.begin(), ordered.end(), before);
    return ordered;
  }
  count_into(rects, ordered, [](const Box& b) { return b.y1; }, top_min->y1, top_max->y1);
  for (auto row = ordered.begin(); row != ordered.end();) {
    const auto end = std::find_if(row, ordered.end(), [&](const Box& b) { return b.y1 != row->y1; });
    order_by_left(row, end);
    row = end;
  }
  return ordered;
}

// Appends bands to a list from top to bottom, one span at a time from left to
// right, joining spans that meet and lengthening the band above instead where
// the new one continues it with the same columns.
class BandWriter {
 public:
  explicit BandWriter(std::vector<Box>& bands) : bands_(bands) {}

  void begin(int32_t top, int32_t bottom) {
    start_ = bands_.size();
    top_ = top;
    bottom_ = bottom;
  }
  void span(int32_t left, int32_t right) {
    if (bands_.size() > start_ && left <= bands_.back().x2)
      bands_.back().x2 = std::max(bands_.back().x2, right);
    else
      bands_.push_back(Box{left, top_, right, bottom_});
  }
  void end() {
    if (bands_.size() == start_) return;
    const auto same_columns = [](const Box& a, const Box& b) { return a.x1 == b.x1 && a.x2 == b.x2; };
    const auto band = bands_.begin() + static_cast<ptrdiff_t>(start_);
    const bool continues_above = above_ < start_ && bands_[above_].y2 == top_ &&
                                 start_ - above_ == bands_.size() - start_ &&
                                 std::equal(band, bands_.end(), bands_.begin() + static_cast<ptrdiff_t>(above_),
                                            same_columns);
    if (!continues_above) {
      above_ = start_;
      return;
    }
    bands_.resize(start_);
    for (size_t i = above_; i < start_; ++i) bands_[i].y2 = bottom_;
  }

 private:
  std::vector<Box>& bands_;
  size_t start_ = 0, above_ = SIZE_MAX;
  int32_t top_ = 0, bottom_ = 0;
};

// Sweeps down rects from row from (at most the first top; INT32_MIN for that
// top): for each run of rows top..bottom that the same rectangles cross, down
// to the last bottom, calls row(those rectangles ordered by left, top, bottom).
// Runs that none crosses come with none. Gives the last bottom, or false where
// the sweep would look at too many rectangles.
template <class Row>
bool sweep(std::span<const Box> rects, int32_t from, Row row, int32_t& last_bottom) {
  thread_local std::vector<Box> scratch, active, merged;
  const std::span<const Box> ordered = order_by_top_then_left(rects, scratch);
  active.clear();
  // Each step looks at every rectangle that crosses its rows: allowed a few
  // times the count, as rectangles apart from one another need.
  const size_t allowed = 16 * rects.size() + 1024;
  size_t looked_at = 0, next = 0;
  int32_t y = from == INT32_MIN && !ordered.empty() ? ordered.front().y1 : from;
  const auto by_left = [](const Box& a, const Box& b) { return a.x1 < b.x1; };
  for (;;) {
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
    if (bottom == INT32_MAX) break;
    looked_at += active.size();
    if (looked_at > allowed) return false;
    row(std::span<const Box>(active), y, bottom);
    y = bottom;
  }
  last_bottom = y;
  return true;
}

}  // namespace

bool sweep_union(std::span<const Box> rects, std::vector<Box>& bands) {
  BandWriter out(bands);
  int32_t bottom = 0;
  return sweep(rects, INT32_MIN, [&](std::span<const Box> crossing, int32_t top, int32_t bottom_of_run) {
    out.begin(top, bottom_of_run);
    for (const Box& b : crossing) out.span(b.x1, b.x2);
    out.end();
  }, bottom);
}

bool sweep_outside(const Box& within, std::span<const Box> holes, std::vector<Box>& bands) {
  BandWriter out(bands);
  const auto row = [&](std::span<const Box> crossing, int32_t top, int32_t bottom) {
    out.begin(top, bottom);
    int32_t x = within.x1;
    for (const Box& b : crossing) {
      if (b.x1 > x) out.span(x, b.x1);
      x = std::max(x, b.x2);
    }
    if (x < within.x2) out.span(x, within.x2);
    out.end();
  };
  int32_t last = within.y1;
  if (!sweep(holes, within.y1, row, last)) return false;
  if (last < within.y2) row({}, last, within.y2);
  return true;
}

}  // namespace w32
