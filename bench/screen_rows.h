// The booted screen's own rows, for baselines that must write the memory the
// drawing calls write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "screen/framebuffer.h"
#include "windows.h"

namespace bench {

struct ScreenRows {
  uint32_t* base;
  ptrdiff_t stride;  // pixels from one row to the next

  uint32_t* row(int y) const { return base + y * stride; }

  // memset of the pixels of r, row by row as a fill writes them.
  void memset_rows(const RECT& r, int value) const {
    const size_t bytes = static_cast<size_t>(r.right - r.left) * sizeof(uint32_t);
    for (int y = r.top; y < r.bottom; ++y) std::memset(row(y) + r.left, value, bytes);
  }
};

inline ScreenRows screen_rows() {
  w32::Framebuffer& fb = w32::framebuffer();
  return ScreenRows{fb.row(0), fb.row(1) - fb.row(0)};
}

}  // namespace bench
