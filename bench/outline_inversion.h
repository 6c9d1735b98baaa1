// The baseline of the tracking outline: the pixels that Rectangle(r) covers
// with a 3-pixel pen, inverted by hand on the screen itself, so that both see
// the same memory. An even number of inversions leaves the screen as it was.
#pragma once

#include <cstdint>

#include "gdi/wide_vectors.h"
#include "screen_rows.h"
#include "windows.h"

namespace bench {

inline void invert_span(uint32_t* row, int from, int to) {
  for (int x = from; x < to; ++x) row[x] ^= 0x00FFFFFFu;
}

// The band runs one pixel outside r and one inside it, without its four
// outermost corner pixels. Built as the drawing code's row loops are.
WIDE_VECTOR_CLONES inline void invert_outline(ScreenRows screen, RECT r) {
  const int left = r.left - 1, right = r.right + 1, top = r.top - 1, bottom = r.bottom + 1;
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = screen.row(y);
    const bool corner = y == top || y == bottom - 1;
    if (y < top + 3 || y >= bottom - 3) {
      invert_span(row, left + corner, right - corner);
    } else {
      invert_span(row, left, left + 3);
      invert_span(row, right - 3, right);
    }
  }
}

class OutlineInversion {
 public:
  void invert(const RECT& r) const { invert_outline(screen_, r); }

 private:
  ScreenRows screen_ = screen_rows();
};

}  // namespace bench
