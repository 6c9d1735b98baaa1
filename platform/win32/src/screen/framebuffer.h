// The one screen every window paints into: 0x00RRGGBB pixels, row after row,
// and the damage that the backend has not shown yet. Rows lie `stride` pixels
// apart, a little more than the width, so that the rows of a tall narrow
// column do not crowd into a few cache sets.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/damage.h"
#include "screen/large_pages.h"
#include "windows.h"

namespace w32 {

struct Framebuffer {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<uint32_t, LargePageAllocator<uint32_t>> pixels;
  Damage damage;  // screen pixels changed since the backend last presented

  uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(stride); }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(stride); }
  RECT bounds() const { return RECT{0, 0, width, height}; }
};

// The framebuffer of the booted screen.
Framebuffer& framebuffer();

// The row stride for a screen `width` pixels wide.
int padded_stride(int width);

}  // namespace w32
