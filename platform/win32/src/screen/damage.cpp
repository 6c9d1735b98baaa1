/*
 * Collects changed screen areas so that no pixel is listed twice. An added rectangle is dropped if
 * covered, otherwise merged with pending ones where that pays, and what remains is cut around the
 * rest by insert_disjoint. The index last_ is only a shortcut: clear() leaves it as it was, so add
 * checks it against the list's size before use.
 */
#include "screen/damage.h"

#include <algorithm>

namespace w32 {
namespace {

long long area(const RECT& r) {
  return static_cast<long long>(r.right - r.left) * static_cast<long long>(r.bottom - r.top);
}
bool contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap.
bool overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
RECT unite(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

RECT Damage::bounds() const {
  if (rects_.empty()) return RECT{0, 0, 0, 0};
  RECT out = rects_.front();
  for (const RECT& r : rects_) out = unite(out, r);
  return out;
}

void Damage::add(const RECT& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // Drawing goes on where it just was: a window's background, then its text.
  if (last_ < rects_.size() && contains(rects_[last_], rect)) return;
  RECT r = rect;
  for (size_t i = 0; i < rects_.size();) {
    const RECT& e = rects_[i];
    if (contains(e, r)) {
      last_ = i;
      return;
    }
    RECT both = unite(e, r);
    // For 10 by 10 squares, a shift of 8 sideways gives 180 against 200 and merges; a shift of 10
    // gives 200 against 200 and does not.
    if (contains(r, e) || area(both) < area(e) + area(r)) {
      // Alone in the list, the grown rectangle meets nothing else.
      if (rects_.size() == 1) {
        rects_[0] = both;
        last_ = 0;
        return;
      }
      r = both;
      rects_.erase(rects_.begin() + static_cast<ptrdiff_t>(i));
      i = 0;  // the grown rectangle may now swallow or touch earlier ones
      continue;
    }
    ++i;
  }
  // The index the first inserted piece will get.
  last_ = rects_.size();
  insert_disjoint(r);
  if (rects_.size() > kMaxRects) {
    RECT all = bounds();
    rects_.assign(1, all);
    last_ = 0;
  }
}

// Adds the parts of rect that no pending rectangle covers.
void Damage::insert_disjoint(const RECT& rect) {
  if (rects_.empty()) {
    rects_.push_back(rect);
    return;
  }
  pieces_.assign(1, rect);
  for (const RECT& e : rects_) {
    next_.clear();
    for (const RECT& p : pieces_) {
      if (!overlap(p, e)) {
        next_.push_back(p);
        continue;
      }
      // Full-width strips above and below e come first, then the sides within the shared rows, so
      // the up to four pieces never overlap.
      if (p.top < e.top) next_.push_back(RECT{p.left, p.top, p.right, e.top});
      if (p.bottom > e.bottom) next_.push_back(RECT{p.left, e.bottom, p.right, p.bottom});
      LONG top = std::max(p.top, e.top), bottom = std::min(p.bottom, e.bottom);
      if (p.left < e.left) next_.push_back(RECT{p.left, top, e.left, bottom});
      if (p.right > e.right) next_.push_back(RECT{e.right, top, p.right, bottom});
    }
    pieces_.swap(next_);
  }
  rects_.insert(rects_.end(), pieces_.begin(), pieces_.end());
}

}  // namespace w32
