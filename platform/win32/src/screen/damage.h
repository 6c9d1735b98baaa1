// What changed on the screen since the backend last showed it: a short list of
// disjoint rectangles. A rectangle inside a pending one is dropped; two are
// merged only when their bounding box is smaller than the two apart, so the
// list stays short without presenting much that did not change.
#pragma once

#include <vector>

#include "windows.h"

namespace w32 {

class Damage {
 public:
  void add(const RECT& rect);
  void clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  const std::vector<RECT>& rects() const { return rects_; }
  RECT bounds() const;

 private:
  static constexpr size_t kMaxRects = 32;
  void insert_disjoint(const RECT& rect);
  std::vector<RECT> rects_;
  size_t last_ = 0;  // the rectangle that took in the last addition
  // The pieces insert_disjoint works on, kept so that adding allocates nothing.
  std::vector<RECT> pieces_, next_;
};

}  // namespace w32
