// The baseline of the tracking outline: the pixels that Rectangle(r) covers
// with a 3-pixel pen, inverted by hand on the screen itself, so that both see
// the same memory. An even number of inversions leaves the screen as it was.
#pragma once

#include <cstdint>

#include "win32_host.h"
#include "windows.h"

namespace bench {

class OutlineInversion {
 public:
  OutlineInversion() : pixels_(const_cast<DWORD*>(Win32HostScreenPixels(&width_, nullptr))) {}

  // The band runs one pixel outside r and one inside it, without its four
  // outermost corner pixels.
  void invert(const RECT& r) {
    const int left = r.left - 1, right = r.right + 1, top = r.top - 1, bottom = r.bottom + 1;
    for (int y = top; y < bottom; ++y) {
      DWORD* row = pixels_ + static_cast<size_t>(y) * width_;
      const bool corner = y == top || y == bottom - 1;
      if (y < top + 3 || y >= bottom - 3) {
        invert_span(row, left + corner, right - corner);
      } else {
        invert_span(row, left, left + 3);
        invert_span(row, right - 3, right);
      }
    }
  }

 private:
  static void invert_span(DWORD* row, int from, int to) {
    for (int x = from; x < to; ++x) row[x] ^= 0x00FFFFFFu;
  }

  int width_ = 0;
  DWORD* pixels_;
};

}  // namespace bench
